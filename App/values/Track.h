#pragma once
// Keyframe tracks evaluated at a progress t from 0 to 1: TTrack moves and sizes along TDim keys
// (straight, quadratic or cubic segments), TTransform scales and turns along eased TTFR keys.
#include "App/values/Dim.h"

#include <memory>
#include <string>
#include <string_view>

class TTrack;
class TTransform;
using TrackRef = std::shared_ptr<TTrack>;
using TransformRef = std::shared_ptr<TTransform>;

// The segment the last FindTwo picked; read right after the call.
extern DimRef TrackFindFrom;
extern DimRef TrackFindTo;
extern float TrackFindPer;
extern TFRRef TransformFindFrom;
extern TFRRef TransformFindTo;
extern float TransformFindPer;

class TTrack : public TObject {
public:
    DimArray dim;

    // The keys' text forms joined by "|".
    std::string ToString() const override;
    virtual void Free();
    virtual TrackRef Copy() const;
    virtual DimRef GetDim(float t);
    // A track without keys leaves the result as it is.
    virtual void PutDim(TDim& result, float t);
    virtual void PutIn(const DimRef& key);
    virtual DimRef SplitIn(float t);
    virtual void RemoveDim(int index);
    virtual void Sort();
    static int TrackSortFunction(const TDim& a, const TDim& b);
    virtual void FindTwo(float t);
    virtual void FromString(std::string_view text);
};

class TTransform : public TObject {
public:
    TFRArray tfr;
    float position = 0;

    // The keys' text forms joined by "#".
    std::string ToString() const override;
    virtual void Free();
    virtual TransformRef Copy() const;
    virtual TFRRef GetTfr(float t);
    virtual void PutToVar(float& sx, float& sy, float& rotation, float t);
    virtual void PutSolidToVar(float& sx, float& sy, float& rotation, float t);
    // A transform without keys leaves the result as it is.
    virtual void PutTfr(TTFR& result, float t);
    virtual void PutIn(const TFRRef& key);
    virtual TFRRef SplitIn(float t);
    virtual void AddTFR(const TFRRef& key);
    virtual void RemoveTFR(int index);
    virtual void FindTwo(float t);
    virtual void FromString(std::string_view text);
    virtual void Sort();
    static int TFRSortFunction(const TTFR& a, const TTFR& b);
    // Developer aids: the keys' scales as a graph in the rectangle.
    virtual void DrawSolid(float x, float y, float w, float h) const;
    virtual void Draw(float x, float y, float w, float h) const;
    virtual float CountTrackX(float x, float keyPosition, float w) const;
    virtual float CountTrackY(float y, float value, float h) const;
    virtual float CountValue(float value, float h) const;
};

// Holds the keys as given; two keys with the second at 0 get it moved to 1.
TrackRef NewTrack(DimArray keys);
TransformRef NewTransform(TFRArray keys);
TransformRef DefaultTransform();
TransformRef TransformFromString(std::string_view text);
