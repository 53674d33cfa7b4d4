#pragma once
// Signed distances in pixels: negative inside, positive outside.
#include <vector>

namespace m3gfx {

struct Vec {
    double x = 0, y = 0;
};

double Length(double x, double y);
double Circle(double x, double y, double r);
double Box(double x, double y, double hw, double hh, double round = 0);
// A closed polygon, points in order.
double Polygon(double x, double y, const std::vector<Vec>& pts);
// n corners on a circle of radius r, the first straight up, turned by `turn` degrees.
std::vector<Vec> Regular(int n, double r, double turn = 0);
// n points between radii outer and inner.
std::vector<Vec> Star(int n, double outer, double inner, double turn = 0);
double Segment(double x, double y, Vec a, Vec b);
double Heart(double x, double y, double size);
double Drop(double x, double y, double r);

// The point turned by degrees about the origin (clockwise on screen).
Vec Turn(double x, double y, double degrees);

} // namespace m3gfx
