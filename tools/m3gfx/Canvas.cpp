/*
 * Does the colour arithmetic, sampling, PNG output and repeatable noise. Paint turns a function of
 * position into a Picture by averaging samples, and WritePng divides the opacity back out and
 * rounds to bytes. Colours stay premultiplied in between, which lets samples be averaged and
 * layers stacked by plain sums. Noise depends on its arguments alone, while Dice carries state
 * from call to call, so the order of its calls matters.
 */
#include "tools/m3gfx/Canvas.h"
#include "tools/PngWrite.h"

#include <algorithm>
#include <cmath>

namespace m3gfx {

Rgba Col(const double r, const double g, const double b, const double a) {
    return {r / 255 * a, g / 255 * a, b / 255 * a, a};
}

Rgba Scale(const Rgba& c, const double k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// The top colour is already weighted by its alpha, so just the under layer is scaled, by what the
// top lets through.
Rgba Over(const Rgba& top, const Rgba& under) {
    const double k = 1 - top.a;
    return {top.r + under.r * k, top.g + under.g * k, top.b + under.b * k, top.a + under.a * k};
}

Rgba Mix(const Rgba& a, const Rgba& b, const double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& c, const double k) {
    // The cap is the alpha, not 1, because a premultiplied channel may not exceed its own opacity.
    return {std::min(c.r * k, c.a), std::min(c.g * k, c.a), std::min(c.b * k, c.a), c.a};
}

double Clamp01(const double v) {
    return std::clamp(v, 0.0, 1.0);
}

// The edges may run downward for a falling ramp: Smooth(1.6, 0, 0.4) has t = 0.75 and gives 0.84.
// Equal edges would divide by zero.
double Smooth(const double e0, const double e1, const double v) {
    const double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Picture Paint(const int w, const int h, const Painter& painter, const int n) {
    Picture pic;
    pic.w = w;
    pic.h = h;
    pic.px.resize(static_cast<std::size_t>(w) * h);
    const double inv = 1.0 / (n * n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba sum;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit in the middle of their subcells: with w = 56 and n = 4 the first
                    // x is 0.125 - 28 = -27.875.
                    const Rgba c = painter(x + (sx + 0.5) / n - w * 0.5, y + (sy + 0.5) / n - h * 0.5);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            pic.at(x, y) = Scale(sum, inv);
        }
    return pic;
}

// Replaces the target pixels, alpha included, instead of blending; whatever falls outside dst is
// skipped.
void Paste(Picture& dst, const Picture& src, const int x, const int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            if (x + i >= 0 && x + i < dst.w && y + j >= 0 && y + j < dst.h)
                dst.at(x + i, y + j) = src.at(i, j);
}

namespace {

std::uint8_t Byte(const double v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

} // namespace

bool WritePng(const std::string& path, const Picture& pic) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pic.w) * pic.h * 4);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const Rgba& c = pic.at(x, y);
            const double a = Clamp01(c.a);
            // Straight colour for the file; a transparent pixel keeps black.
            const double k = a > 1e-6 ? 1 / a : 0;
            std::uint8_t* const p = &rgba[(static_cast<std::size_t>(y) * pic.w + x) * 4];
            p[0] = Byte(c.r * k);
            p[1] = Byte(c.g * k);
            p[2] = Byte(c.b * k);
            p[3] = Byte(a);
        }
    }
    return tools::WriteRgbaPng(path, rgba, pic.w, pic.h);
}

double Dice::real(const double lo, const double hi) {
    // This xorshift step never leads from a non-zero state to zero, where it would stick; hence
    // the constructor swaps a zero seed for 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return lo + (hi - lo) * (static_cast<double>(state >> 8) / 16777216.0);
}

namespace {

double Hash(const int x, const int y, const int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}

} // namespace

double Noise(const double x, const double y, const int seed) {
    // floor, not a plain cast, keeps the fraction in 0..1 left of zero: x = -0.25 gives cell -1
    // and fx = 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix;
    const double fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double Fractal(const double x, const double y, const int seed) {
    // The weights add up to 1, so the sum keeps Noise's 0..1 range.
    return 0.5 * Noise(x, y, seed) + 0.3 * Noise(x * 2, y * 2, seed + 1) +
           0.2 * Noise(x * 4, y * 4, seed + 2);
}

} // namespace m3gfx

namespace m3gfx {

Rgba Tube(const double s, const double nx, const double ny, const double half, const Rgba& base,
          const double shine) {
    if (s >= half) return {};
    const double f = s / half;
    // Height of the round surface: 1 on the middle line, 0 at the side, so that (px, py, nz) is a
    // unit normal.
    const double nz = std::sqrt(std::max(0.0, 1 - f * f));
    const double lx = -0.45, ly = -0.6, lz = 0.66; // toward the light
    const double px = nx * f, py = ny * f;
    const double diffuse = std::max(0.0, px * lx + py * ly + nz * lz);
    const double rz = 2 * diffuse * nz - lz; // the reflection toward the eye
    const double spec = std::pow(std::max(0.0, rz), 18) * shine;
    Rgba c = Shade(base, 0.3 + 0.95 * diffuse);
    c = Mix(c, Col(255, 250, 235), Clamp01(spec));
    return c;
}

} // namespace m3gfx
