#pragma once
// Pictures painted from functions of the position, supersampled, and written as PNG.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace m3gfx {

// Premultiplied colour, 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// A colour from 0..255 channels at an opacity.
Rgba Col(double r, double g, double b, double a = 1);
Rgba Scale(const Rgba& c, double k); // fades, keeping the premultiplication
Rgba Over(const Rgba& top, const Rgba& under);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
// The colour made brighter (k > 1) or darker, clamped; alpha kept.
Rgba Shade(const Rgba& c, double k);

double Clamp01(double v);
double Smooth(double e0, double e1, double v);

// x, y in pixels from the picture's centre, y downward.
using Painter = std::function<Rgba(double x, double y)>;

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// Every pixel the mean of n x n samples of the painter.
Picture Paint(int w, int h, const Painter& painter, int n = 4);
// The picture pasted with its top-left corner at (x, y).
void Paste(Picture& dst, const Picture& src, int x, int y);

// The folder made as needed; false when the file cannot be written.
bool WritePng(const std::string& path, const Picture& pic);

// A fixed sequence of numbers, the same on every run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed ? seed : 1) {}
    double real(double lo, double hi); // [lo, hi)
private:
    std::uint32_t state;
};

// Smooth lattice noise, 0..1.
double Noise(double x, double y, int seed);
double Fractal(double x, double y, int seed);

} // namespace m3gfx

namespace m3gfx {

// A round bar lit from the top left: `s` the distance from its middle line, (nx, ny) the unit
// direction away from that line, `half` its half width; transparent outside.
Rgba Tube(double s, double nx, double ny, double half, const Rgba& base, double shine = 0.8);

} // namespace m3gfx
