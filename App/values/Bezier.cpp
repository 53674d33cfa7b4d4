/*
 * Blends numbers, colours, rectangles and transforms between a start and an end by a progress t.
 * Three private formulas do the arithmetic, and the blends apply them field by field. The forms
 * that write into a result touch only the fields they blend, and the New forms call them on a
 * default object, so the other fields hold the type's defaults. t is not clamped here, so a value
 * outside 0..1 runs past the ends.
 */
#include "App/values/Bezier.h"

#include "App/values/Gradient.h"

#include <cmath>
#include <memory>

namespace {

float Lerp(const float a, const float b, const float t) {
    return a + (b - a) * t;
}

// Both ends come first and the two controls after them, so the arguments do not follow the order
// along the curve. From 0 to 10 with controls 0 and 10, t = 0.5 gives 3.75 + 1.25 = 5.
float Cubic(const float start, const float end, const float control1, const float control2, const float t) {
    const double u = 1.0 - t;
    const double td = t;
    return static_cast<float>(std::pow(u, 3) * start + 3.0 * td * std::pow(u, 2) * control1 +
                              3.0 * std::pow(td, 2) * u * control2 + std::pow(td, 3) * end);
}

// From 0 to 10 with control 20, t = 0.5 gives 0 + 20 - 7.5 = 12.5.
float Quad(const float start, const float end, const float control, const float t) {
    return start + 2 * t * (control - start) + t * t * (start + end - 2 * control);
}

} // namespace

float QuadBezierX(const float start, const float end, const float control, const float t) {
    return Quad(start, end, control, t);
}

float QuadBezierY(const float start, const float end, const float control, const float t) {
    return Quad(start, end, control, t);
}

float CubicBezierX(const float start, const float end, const float control1, const float control2,
                   const float t) {
    return Cubic(start, end, control1, control2, t);
}

float CubicBezierY(const float start, const float end, const float control1, const float control2,
                   const float t) {
    return Cubic(start, end, control1, control2, t);
}

void LerpRGB(TRGB& result, const TRGB& a, const TRGB& b, const float t) {
    // Truncation drops the fraction: 0 to 255 at t = 0.5 is 127.5 and becomes 127. Each field is
    // read before it is written, so result may be a or b itself.
    result.r = TruncToInt(Lerp(static_cast<float>(a.r), static_cast<float>(b.r), t));
    result.g = TruncToInt(Lerp(static_cast<float>(a.g), static_cast<float>(b.g), t));
    result.b = TruncToInt(Lerp(static_cast<float>(a.b), static_cast<float>(b.b), t));
    result.a = Lerp(a.a, b.a, t);
}

RGBRef NewLerpRGB(const TRGB& a, const TRGB& b, const float t) {
    auto result = std::make_shared<TRGB>();
    LerpRGB(*result, a, b, t);
    return result;
}

void LerpDim(TDim& result, const TDim& a, const TDim& b, const float t) {
    result.x = Lerp(a.x, b.x, t);
    result.y = Lerp(a.y, b.y, t);
    result.w = Lerp(a.w, b.w, t);
    result.h = Lerp(a.h, b.h, t);
}

DimRef NewLerpDim(const TDim& a, const TDim& b, const float t) {
    auto result = std::make_shared<TDim>();
    LerpDim(*result, a, b, t);
    return result;
}

void QuadDimXY(TDim& result, const TDim& a, const TDim& b, const float cx, const float cy, const float t) {
    result.x = QuadBezierX(a.x, b.x, cx, t);
    result.y = QuadBezierY(a.y, b.y, cy, t);
}

void CubicDimXY(TDim& result, const TDim& a, const TDim& b, const float c1x, const float c1y, const float c2x,
                const float c2y, const float t) {
    result.x = CubicBezierX(a.x, b.x, c1x, c2x, t);
    result.y = CubicBezierY(a.y, b.y, c1y, c2y, t);
}

void QuadDim(TDim& result, const TDim& a, const TDim& b, const TDim& c, const float t) {
    QuadDimXY(result, a, b, c.x, c.y, t);
}

DimRef NewQuadDim(const TDim& a, const TDim& b, const TDim& c, const float t) {
    auto result = std::make_shared<TDim>();
    QuadDim(*result, a, b, c, t);
    return result;
}

void CubicDim(TDim& result, const TDim& a, const TDim& b, const TDim& c1, const TDim& c2, const float t) {
    CubicDimXY(result, a, b, c1.x, c1.y, c2.x, c2.y, t);
}

DimRef NewCubicDim(const TDim& a, const TDim& b, const TDim& c1, const TDim& c2, const float t) {
    auto result = std::make_shared<TDim>();
    CubicDim(*result, a, b, c1, c2, t);
    return result;
}

void EaseTFR(TTFR& result, const TTFR& a, const TTFR& b, const float t) {
    // The easing comes from a alone and can leave 0..1: kind 3 at t = 0.75 gives -1, so a scale
    // going from 1 to 2 becomes 0.
    const float eased = a.GetSplatPer(t);
    result.sx = Lerp(a.sx, b.sx, eased);
    result.sy = Lerp(a.sy, b.sy, eased);
    result.Rotation = Lerp(a.Rotation, b.Rotation, eased);
}

TFRRef NewEaseTFR(const TTFR& a, const TTFR& b, const float t) {
    auto result = std::make_shared<TTFR>();
    EaseTFR(*result, a, b, t);
    return result;
}

RGBRef GradientColourAt(TGradient& gradient, const float t) {
    // A gradient without keys writes nothing, so the caller then gets the default colour, black
    // with alpha 1.
    auto result = std::make_shared<TRGB>();
    gradient.PutRGB(*result, t);
    return result;
}

void PutGradientRGB(TRGB& result, TGradient& gradient, const float t) {
    gradient.PutRGB(result, t);
}
