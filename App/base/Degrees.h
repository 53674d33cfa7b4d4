#pragma once
// Angles are kept in degrees, as the data files and the pen write them.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
