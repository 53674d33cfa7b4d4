#pragma once
// A keyframe track of colours: TRGB keys at positions 0 to 1, blended straight between the two
// neighbouring keys; with preset gradients and a text file of gradients, one a line.
#include "App/values/Dim.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TGradient;
using GradientRef = std::shared_ptr<TGradient>;
using GradientArray = std::vector<GradientRef>;

// The segment the last FindTwo picked; read right after the call.
extern RGBRef GradientFindFrom;
extern RGBRef GradientFindTo;
extern float GradientFindPer;

class TGradient : public TObject {
public:
    RGBArray rgb;
    float Position = 0;

    // The keys' text forms joined by "#".
    std::string ToString() const override;
    virtual void Free();
    virtual GradientRef Copy() const;
    virtual RGBRef GetRGB(float t);
    virtual void PutToVar(int& r, int& g, int& b, float& alpha, float t);
    virtual void PutSolidToVar(int& r, int& g, int& b, float& alpha, float t);
    // A gradient without keys leaves the result as it is.
    virtual void PutRGB(TRGB& result, float t);
    // Removes that key; a gradient of one or two keys is left whole.
    virtual void DeleteRGB(const RGBRef& key);
    virtual void PutIn(const RGBRef& key);
    virtual RGBRef SplitIn(float t);
    virtual void Sort();
    static int GradientSortFunction(const TRGB& a, const TRGB& b);
    virtual void FindTwo(float t);
    virtual void FromString(std::string_view text);
};

// Holds the keys as given.
GradientRef NewGradient(RGBArray keys);
GradientRef GradientFromString(std::string_view text);
void SaveGradients(const GradientArray& gradients, std::string_view path);
GradientArray LoadGradients(std::string_view path);
// Samples both at every key position of either and blends each pair by a random weight.
GradientRef MixGradients(TGradient& a, TGradient& b);

GradientRef FadeWhiteToClear();
GradientRef WhiteToBlack();
GradientRef RedToBlue();
GradientRef FadingRainbow();
GradientRef FourColours();
GradientRef EightColours();
GradientRef RainbowLoop();
