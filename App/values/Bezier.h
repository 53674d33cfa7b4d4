#pragma once
// Straight, quadratic and cubic curves on numbers, and blends between two values of the value
// types: "into" forms write an existing result, "New" forms return a new value.
#include "App/values/Dim.h"

class TGradient;

// start + 2t(control - start) + t^2(start + end - 2 control)
float QuadBezierX(float start, float end, float control, float t);
float QuadBezierY(float start, float end, float control, float t);
float CubicBezierX(float start, float end, float control1, float control2, float t);
float CubicBezierY(float start, float end, float control1, float control2, float t);

// r, g, b truncated, alpha blended; the result's position stays.
void LerpRGB(TRGB& result, const TRGB& a, const TRGB& b, float t);
RGBRef NewLerpRGB(const TRGB& a, const TRGB& b, float t);
// x, y, w and h.
void LerpDim(TDim& result, const TDim& a, const TDim& b, float t);
DimRef NewLerpDim(const TDim& a, const TDim& b, float t);
// The curved blends move x and y only.
void QuadDimXY(TDim& result, const TDim& a, const TDim& b, float cx, float cy, float t);
void CubicDimXY(TDim& result, const TDim& a, const TDim& b, float c1x, float c1y, float c2x, float c2y,
                float t);
void QuadDim(TDim& result, const TDim& a, const TDim& b, const TDim& c, float t);
DimRef NewQuadDim(const TDim& a, const TDim& b, const TDim& c, float t);
void CubicDim(TDim& result, const TDim& a, const TDim& b, const TDim& c1, const TDim& c2, float t);
DimRef NewCubicDim(const TDim& a, const TDim& b, const TDim& c1, const TDim& c2, float t);
// sx, sy and Rotation by a's easing of t; position and easing stay.
void EaseTFR(TTFR& result, const TTFR& a, const TTFR& b, float t);
TFRRef NewEaseTFR(const TTFR& a, const TTFR& b, float t);

RGBRef GradientColourAt(TGradient& gradient, float t);
void PutGradientRGB(TRGB& result, TGradient& gradient, float t);
