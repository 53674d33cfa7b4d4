#pragma once
// The small value types carried through the whole program: a rectangle or point with curve
// control points (TDim), a colour with alpha (TRGB) and a scale-rotation transform (TTFR), each
// with a comma-separated text form; a value chasing a target (TPer) and boxed numbers.
#include "App/base/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDim;
class TRGB;
class TTFR;
class TPer;
class TFloatObj;
class TIntObj;
using DimRef = std::shared_ptr<TDim>;
using RGBRef = std::shared_ptr<TRGB>;
using TFRRef = std::shared_ptr<TTFR>;
using PerRef = std::shared_ptr<TPer>;
using FloatObjRef = std::shared_ptr<TFloatObj>;
using IntObjRef = std::shared_ptr<TIntObj>;
using DimArray = std::vector<DimRef>;
using RGBArray = std::vector<RGBRef>;
using TFRArray = std::vector<TFRRef>;

// The integer part of a real, saturated at the int range; NaN gives 0.
int TruncToInt(double value);

class TDim : public TObject {
public:
    float x = 0, y = 0;
    float w = 0, h = 0;
    float cx = 0, cy = 0;
    // Curve control points of a track segment, or the corners counted by CountCorners.
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    float position = 0;
    int isBezier = 0; // 0 straight, 1 quadratic through (x1, y1), 2 cubic through both points
    int isSplaszczenie = 0;
    ObjectRef o;

    std::string ToString() const override;
    // x, y, w, h and position only.
    virtual DimRef Copy() const;
    // Everything but cx, cy, isSplaszczenie and o.
    virtual void SetDataFromOtherDim(const TDim& other);
    virtual void SetData(float nx, float ny, float nw, float nh);
    virtual void DrawDimRect();
    virtual void CountCorners();
    virtual void FromString(std::string_view text);
};

class TRGB : public TObject {
public:
    int r = 0, g = 0, b = 0;
    float a = 1;
    float position = 1;

    std::string ToString() const override;
    // A colour near this one: each channel moved by up to `spread` either way, kept in 0..255.
    virtual RGBRef GetClose(int spread) const;
    virtual RGBRef Copy() const;
    virtual void SetData(int nr, int ng, int nb, float na, float nposition);
    virtual void SetDataFromOtherRGB(const TRGB& other);
    virtual void FromString(std::string_view text);
};

class TTFR : public TObject {
public:
    float sx = 1, sy = 1;
    float Rotation = 0; // degrees
    float Position = 0;
    int isSplaszczenie = 0; // easing kind 0..6

    std::string ToString() const override;
    // Scale, rotation and position; the easing is not copied.
    virtual TFRRef Copy() const;
    virtual void SetData(float nsx, float nsy, float nrotation, float nposition);
    virtual void SetDataFromOtherTFR(const TTFR& other);
    // Eased progress of p (0..1) by this key's easing kind.
    virtual float GetSplatPer(float p) const;
    virtual void FromString(std::string_view text);
};

class TPer : public TObject {
public:
    std::string name;
    float p = 0;
    float dp = 0;
    float speed = 0;
    int Typ = 0; // 0 stop at the target, 1 bounce between 0 and 1, 2 bounce between dp and -dp

    std::string ToString() const override;
    virtual void GO(float target);
    virtual void Set(float value);
    virtual void Start(float value, float target);
    virtual float Value() const;
    virtual float ValueSin() const;
    virtual float ValueCos() const;
    virtual void Update();
};

class TFloatObj : public TObject {
public:
    float v = 0;

    std::string ToString() const override;
    virtual int ToInt() const;
    virtual IntObjRef ToIntObj() const;
};

class TIntObj : public TObject {
public:
    int v = 0;

    std::string ToString() const override;
    virtual float ToFloat() const;
    virtual FloatObjRef ToFloatOjb() const;
};

// Larger value first: (b - a) times 100000, kept within the int range.
int CompareFloatObj(const TFloatObj& a, const TFloatObj& b);

DimRef NewDim(float x, float y, float w, float h, float position = 0, float x1 = 0, float y1 = 0,
              float x2 = 0, float y2 = 0);
DimRef NewDimPos(float x, float y, float position);
RGBRef NewRGB(int r, int g, int b, float alpha = 1, float position = 1);
TFRRef NewTFR(float sx, float sy, float rotation, float position);
DimRef NewDimFromString(std::string_view text);
RGBRef NewRGBFromString(std::string_view text);
TFRRef NewTFRFromString(std::string_view text);
PerRef NewPer(std::string_view name, float speed, int type);
IntObjRef NewIntObj(int value);
FloatObjRef NewFloatObj(float value);
