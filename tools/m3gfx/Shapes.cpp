/*
 * Measures how far a point lies from a shape's edge, and builds the corner lists of regular
 * figures and stars. Polygon takes its size from Segment and its sign from a crossing test. Heart
 * and Drop trace a unit outline on their first call, keep it, and measure against it through
 * Polygon. Because y grows downward, corner lists start at the top with a negated cosine.
 */
#include "tools/m3gfx/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace m3gfx {

double Length(const double x, const double y) {
    return std::sqrt(x * x + y * y);
}

double Circle(const double x, const double y, const double r) {
    return Length(x, y) - r;
}

double Box(const double x, const double y, const double hw, const double hh, const double round) {
    const double qx = std::abs(x) - hw + round;
    const double qy = std::abs(y) - hh + round;
    // The first term counts outside the rounded core, the second inside it. Box(12, 0, 10, 5, 2)
    // has qx = 4 and qy = -3, so it gives 4 + 0 - 2 = 2, the gap to the side at x = 10.
    return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - round;
}

double Polygon(const double x, const double y, const std::vector<Vec>& pts) {
    double d = 1e30;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec& a = pts[i];
        const Vec& b = pts[j];
        d = std::min(d, Segment(x, y, a, b));
        // Each edge met by a ray to the right flips the flag. The first test also rules out level
        // edges, so the division never meets b.y == a.y.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

std::vector<Vec> Regular(const int n, const double r, const double turn) {
    std::vector<Vec> pts;
    for (int i = 0; i < n; ++i) {
        const double a = (turn + 360.0 * i / n) * std::numbers::pi / 180;
        pts.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    return pts;
}

std::vector<Vec> Star(const int n, const double outer, const double inner, const double turn) {
    std::vector<Vec> pts;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = (turn + 180.0 * i / n) * std::numbers::pi / 180;
        const double r = i % 2 ? inner : outer;
        pts.push_back({r * std::sin(a), -r * std::cos(a)});
    }
    return pts;
}

double Segment(const double x, const double y, const Vec a, const Vec b) {
    const double bx = b.x - a.x, by = b.y - a.y;
    const double px = x - a.x, py = y - a.y;
    const double len = bx * bx + by * by;
    // The nearest point is held between the two ends; a segment of no length falls back to the
    // distance from a.
    const double t = len > 0 ? std::clamp((px * bx + py * by) / len, 0.0, 1.0) : 0;
    return Length(px - bx * t, py - by * t);
}

double Heart(const double x, const double y, const double size) {
    // The classic curve, traced once into a polygon.
    static std::vector<Vec> unit;
    if (unit.empty())
        for (int i = 0; i < 96; ++i) {
            const double t = 2 * std::numbers::pi * i / 96;
            const double s = std::sin(t);
            unit.push_back(
                {16 * s * s * s / 17,
                 -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)) / 17 +
                     -0.2});
        }
    // Measured at unit size and scaled back, so the result stays in pixels; size must not be zero.
    return Polygon(x / size, y / size, unit) * size;
}

double Drop(const double x, const double y, const double r) {
    // A round bottom narrowing to a point at the top.
    static std::vector<Vec> unit;
    if (unit.empty())
        for (int i = 0; i < 96; ++i) {
            const double t = 2 * std::numbers::pi * i / 96;
            unit.push_back({0.9 * std::sin(t) * std::pow(std::sin(t / 2), 1.3), -std::cos(t)});
        }
    // The outline spans -1 to 1 and is moved down by 0.08 r: with r = 50 it runs from -46 to 54.
    return Polygon(x / r, (y - r * 0.08) / r, unit) * r;
}

Vec Turn(const double x, const double y, const double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

} // namespace m3gfx
