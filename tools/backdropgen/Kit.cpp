/*
 * Gives the scene painters their shared tools: colour arithmetic, seeded random numbers and noise,
 * a cairo canvas, soft shapes, and passes over finished pixels. Shapes are drawn through the
 * canvas's context, whose current path and source carry over from call to call; the fill helpers
 * consume the path. The pixel passes read and write the same surface directly, so they flush cairo
 * first and mark the surface dirty afterwards. Pixels are premultiplied, with alpha in the top
 * byte, and the passes keep to that. Saving turns them into the plain channels the image writers
 * take.
 */
#include "tools/backdropgen/Kit.h"

#include "tools/JpegWrite.h"
#include "tools/PngWrite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bdgen {

Rgb Hex(const std::uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// Doesn't clamp t: values outside 0..1 run past the two colours.
Rgb Mix(const Rgb& a, const Rgb& b, const double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Below 1 the colour is scaled towards black; from 1 up it is blended towards white by k - 1,
// reaching white at 2. So 1.3 means 30 percent of the way to white, and at exactly 1 the colour is
// unchanged.
Rgb Lit(const Rgb& c, const double k) {
    if (k >= 1) return Mix(c, {1, 1, 1}, std::min(1.0, k - 1));
    return {c.r * k, c.g * k, c.b * k};
}

// Advances a linear congruential generator, then drops the low eight bits, which are the least
// random in this kind of generator. The remaining 24 bits divided by 2^24 give a fraction below 1,
// so lo can come up but hi can't.
double Dice::real(const double lo, const double hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * ((state >> 8) / 16777216.0);
}

// Both ends are included: whole(1, 6) draws from 0 up to just under 6, truncates to 0..5 and adds
// 1.
int Dice::whole(const int lo, const int hi) {
    return std::min(hi, lo + static_cast<int>(real(0, hi - lo + 1)));
}

namespace {

// Maps a lattice point and a seed to a fixed value in [0, 1). The arithmetic is unsigned, so it
// wraps harmlessly and negative coordinates work too.
double Hash1(const int x, const int seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(seed) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0;
}

// Folds the cell into one int before hashing, so coordinates must stay moderate. Grain at scale 1
// on a 1366 by 768 canvas reaches about 182 million in its finest octave, well within an int.
double Hash2(const int x, const int y, const int seed) {
    return Hash1(x * 7919 + y * 104729, seed);
}

// Flat at both 0 and 1, so neighbouring noise cells join without a crease.
double Ease(const double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

double Noise1(const double x, const int seed) {
    // Floor, not a plain cast, keeps cells even below zero: -0.3 belongs to cell -1 with fraction
    // 0.7, where a cast would give cell 0.
    const int i = static_cast<int>(std::floor(x));
    const double f = Ease(x - i);
    return Hash1(i, seed) + (Hash1(i + 1, seed) - Hash1(i, seed)) * f;
}

// Sums octaves of half the weight and twice the frequency, then divides by the total weight so the
// result stays within 0..1. With three octaves the weights are 0.5, 0.25 and 0.125, total 0.875.
// At least one octave is needed, or the division is 0 / 0. The seed shifts per octave because
// otherwise all of them would read the same lattice point at x = 0.
double Fbm1(const double x, const int seed, const int octaves) {
    double sum = 0, weight = 0.5, total = 0, freq = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * Noise1(x * freq, seed + o * 31);
        total += weight;
        weight *= 0.5;
        freq *= 2;
    }
    return sum / total;
}

double Fbm2(const double x, const double y, const int seed, const int octaves) {
    double sum = 0, weight = 0.5, total = 0, freq = 1;
    for (int o = 0; o < octaves; ++o) {
        const double px = x * freq, py = y * freq;
        const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
        const double fx = Ease(px - ix), fy = Ease(py - iy);
        const int s = seed + o * 17;
        // Blends along x on the cell's upper and lower edges, then between those two along y.
        const double top = Hash2(ix, iy, s) + (Hash2(ix + 1, iy, s) - Hash2(ix, iy, s)) * fx;
        const double bot = Hash2(ix, iy + 1, s) + (Hash2(ix + 1, iy + 1, s) - Hash2(ix, iy + 1, s)) * fx;
        sum += weight * (top + (bot - top) * fy);
        total += weight;
        weight *= 0.5;
        freq *= 2;
    }
    return sum / total;
}

Canvas::Canvas(const int width, const int height) : w(width), h(height) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Goes by the stride, since cairo may pad rows. There is no bounds check, and direct access needs
// the flush and mark-dirty calls around it.
std::uint32_t& Canvas::at(const int x, const int y) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return *reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride + x * 4);
}

bool Canvas::SavePng(const std::string& path) {
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = at(x, y);
            const unsigned a = p >> 24;
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication with rounding: alpha 128 and a stored 64 give (64 *
                // 255 + 64) / 128 = 128. Zero alpha has no colour to recover and would divide by
                // zero, so it writes 0.
                const unsigned v = (p >> (16 - 8 * c)) & 255;
                out[c] = static_cast<std::uint8_t>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return tools::WriteRgbaPng(path, rgba, w, h);
}

// Alpha is dropped, so the canvas should be painted all over: an untouched pixel comes out as dark
// grey 20, 20, 20.
bool Canvas::SaveJpeg(const std::string& path, const int quality) {
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = at(x, y);
            // The default image flags mask exact black: keep every channel well above it.
            for (int c = 0; c < 3; ++c)
                rgb[(static_cast<std::size_t>(y) * w + x) * 3 + c] =
                    static_cast<std::uint8_t>(std::max<unsigned>((p >> (16 - 8 * c)) & 255, 20));
        }
    }
    return tools::WriteRgbJpeg(path, rgb, w, h, quality);
}

void SetColor(cairo_t* cr, const Rgb& c, const double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Fills whatever path is current and clears it. Beyond the two points the end colours simply
// continue.
void FillLinear(cairo_t* cr, const double x0, const double y0, const double x1, const double y1,
                const Rgb& from, const Rgb& to) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(pat, 0, from.r, from.g, from.b);
    cairo_pattern_add_color_stop_rgb(pat, 1, to.r, to.g, to.b);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

// Stops are fractions of h from the top. The rectangle is added to any path already pending, and
// both are filled.
void FillVGradient(cairo_t* cr, const double x, const double y, const double w, const double h,
                   const Stops& stops, const double alpha) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& [t, c] : stops)
        cairo_pattern_add_color_stop_rgba(pat, t, c.r, c.g, c.b, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void Glow(cairo_t* cr, const double cx, const double cy, const double r, const Rgb& c, const double alpha) {
    SoftEllipse(cr, cx, cy, r, r, c, alpha);
}

void SoftEllipse(cairo_t* cr, const double cx, const double cy, const double rx, const double ry,
                 const Rgb& c, const double alpha) {
    // A zero radius would give cairo a scale it can't invert and leave the context in an error
    // state, after which nothing more would be drawn.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Draws a unit circle under a stretched scale, so one radial gradient serves any proportions.
    // Alpha falls to 70 percent at 0.45 of the radius and to nothing at the rim, which leaves no
    // hard edge.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* pat = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pat, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(pat, 0.45, c.r, c.g, c.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(pat, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, pat);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    cairo_restore(cr);
}

void PuffCloud(cairo_t* cr, const double cx, const double cy, const double w, const double h, const Rgb& lit,
               const Rgb& shade, const double alpha, Dice& dice) {
    // The body: wide shaded blobs low, then brighter crowns higher up, each a soft ball.
    const int puffs = std::max(6, static_cast<int>(w / (h * 0.35)));
    // Later passes are smaller, brighter and higher, so they must paint over the earlier ones.
    // Mid-cloud with h = 100 and no jitter, the first pass sits at cy + 20 with radius 50, the
    // third at cy - 48 with radius 32.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < puffs; ++i) {
            const double u = (i + dice.real(0.1, 0.9)) / puffs; // 0..1 across
            const double bulge = std::sin(u * M_PI);            // taller in the middle
            const double r = h * (0.22 + 0.28 * bulge) * dice.real(0.8, 1.15) * (1 - pass * 0.18);
            const double x = cx - w / 2 + w * (0.12 + 0.76 * u);
            const double y =
                cy + h * 0.2 - bulge * h * 0.3 * pass - pass * h * 0.04 + dice.real(-0.05, 0.05) * h;
            const Rgb c = Mix(shade, lit, 0.25 + pass * 0.35);
            SoftEllipse(cr, x, y, r * 1.25, r, c, alpha * (pass == 0 ? 0.85 : 0.75));
        }
    }
    // Sunlit rims on the crowns.
    for (int i = 0; i < puffs / 2; ++i) {
        const double u = dice.real(0.2, 0.8);
        const double x = cx - w / 2 + w * u;
        const double y = cy - h * 0.18 * std::sin(u * M_PI) - h * 0.05;
        SoftEllipse(cr, x, y, h * 0.22, h * 0.14, Lit(lit, 1.3), alpha * 0.5);
    }
}

std::vector<double> RidgeLine(const double x0, const double x1, const double baseY, const RidgeStyle& s) {
    std::vector<double> ys;
    // Samples lie 2 units apart, and Ridge relies on that step. The extra 1 in the limit makes
    // sure the right end is reached.
    for (double x = x0; x <= x1 + 1; x += 2) {
        double n = Fbm1(x / s.scale, s.seed, 5);
        // Noise is within 0..1, so the line stays between baseY and 2 * amp above it. A power over
        // 1 pushes middling heights down and leaves the peaks standing: 0.5 becomes about 0.38 at
        // 1.4.
        n = std::pow(n, s.sharp);
        ys.push_back(baseY - s.amp * n * 2);
    }
    return ys;
}

void Ridge(cairo_t* cr, const double x0, const double x1, const double baseY, const double bottomY,
           const RidgeStyle& s) {
    const std::vector<double> ys = RidgeLine(x0, x1, baseY, s);
    double top = bottomY;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bottomY);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        cairo_line_to(cr, x0 + 2.0 * i, ys[i]);
        top = std::min(top, ys[i]);
    }
    cairo_line_to(cr, x1, bottomY);
    cairo_close_path(cr);
    cairo_save(cr);
    // The flank faces below are loose shapes that overrun the outline; the clip confines them, and
    // the gradient rectangle, to the mountain.
    cairo_clip_preserve(cr);
    FillVGradient(cr, x0, top, x1 - x0, bottomY - top, {{0, s.top}, {1, s.bottom}});
    // Light from the left: every peak casts its right flank into shade, a face running from the
    // peak down to the foot of the next valley, and its left flank catches a soft light.
    const std::size_t n = ys.size();
    // Peaks must be the highest point within win samples on either side, so small bumps cast no
    // shade. A scale of 220 gives 27 samples, or 54 units.
    const std::size_t win = static_cast<std::size_t>(std::max(6.0, s.scale / 8));
    const double depth = s.amp * 2.2 + 60;
    auto isPeak = [&](const std::size_t i) {
        for (std::size_t j = i >= win ? i - win : 0; j < std::min(n, i + win + 1); ++j)
            if (ys[j] < ys[i]) return false;
        return true;
    };
    for (std::size_t m = 1; m + 1 < n; ++m) {
        if (!isPeak(m)) continue;
        std::size_t v = m + 1;
        // Walks downhill to the next valley. The 0.5 tolerance steps over slight rises that would
        // otherwise cut the face short.
        while (v + 1 < n && ys[v + 1] >= ys[v] - 0.5)
            ++v;
        const double xm = x0 + 2.0 * m, xv = x0 + 2.0 * v;
        cairo_move_to(cr, xm, ys[m]);
        for (std::size_t j = m; j <= v; ++j)
            cairo_line_to(cr, x0 + 2.0 * j, ys[j]);
        // The shaded face leans right, as a shadow under light from the upper left.
        cairo_line_to(cr, xv + depth * 0.6, ys[m] + depth);
        cairo_line_to(cr, xm + depth * 0.45, ys[m] + depth);
        cairo_close_path(cr);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, ys[m], 0, ys[m] + depth);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0.06, 0.06, 0.16, s.light * 0.9);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.06, 0.06, 0.16, 0);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        // The lit rim just left of the crest.
        std::size_t u = m;
        // The same walk to the left, but limited to 4 * win samples so that a long gentle slope
        // isn't lit along its whole length.
        while (u > 1 && ys[u - 1] >= ys[u] - 0.5 && m - u < 4 * win)
            --u;
        cairo_move_to(cr, xm, ys[m]);
        // The test comes before the decrement, so j runs from m - 1 down to u without the unsigned
        // index passing below zero.
        for (std::size_t j = m; j-- > u;)
            cairo_line_to(cr, x0 + 2.0 * j, ys[j]);
        cairo_line_to(cr, x0 + 2.0 * u + 20, ys[m] + depth * 0.5);
        cairo_line_to(cr, xm, ys[m] + depth * 0.3);
        cairo_close_path(cr);
        cairo_pattern_t* light = cairo_pattern_create_linear(0, ys[m], 0, ys[m] + depth * 0.5);
        cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.97, 0.9, s.light * 0.6);
        cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.97, 0.9, 0);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void Grain(Canvas& canvas, const double amount, const int seed, const double scale) {
    cairo_surface_flush(canvas.surface);
    for (int y = 0; y < canvas.h; ++y) {
        for (int x = 0; x < canvas.w; ++x) {
            std::uint32_t& p = canvas.at(x, y);
            const unsigned a = p >> 24;
            // Fully clear pixels are left alone, so cut-out layers keep their transparent parts.
            if (!a) continue;
            // Fine canvas tooth, plus broad soft blotches like layered paint.
            const double fine = Fbm2(x / scale, y / scale, seed, 2) - 0.5;
            const double broad = Fbm2(x / (scale * 18), y / (scale * 12), seed + 5, 3) - 0.5;
            // Both noises lie within half a unit of zero, so k stays within 1.4 * amount of 1: an
            // amount of 0.05 gives 0.93 to 1.07. One factor for all three channels changes
            // brightness, not hue.
            const double k = 1 + amount * (1.2 * fine + 1.6 * broad);
            std::uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                // The product is clamped to alpha rather than 255, because a premultiplied channel
                // may not exceed it.
                const double v = ((p >> (16 - 8 * c)) & 255) * k;
                out |= static_cast<std::uint32_t>(std::clamp(v, 0.0, static_cast<double>(a))) << (16 - 8 * c);
            }
            p = out;
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
}

void FeatherEdges(Canvas& canvas, const int margin) {
    cairo_surface_flush(canvas.surface);
    for (int y = 0; y < canvas.h; ++y) {
        for (int x = 0; x < canvas.w; ++x) {
            const int d = std::min({x, y, canvas.w - 1 - x, canvas.h - 1 - y});
            if (d >= margin) continue;
            // The outermost pixels get 0 and the fade is complete at margin; halfway in, the
            // factor is 0.5. Colour is scaled along with alpha because it is premultiplied.
            const double k = Ease(std::max(0.0, d / static_cast<double>(margin)));
            std::uint32_t& p = canvas.at(x, y);
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= static_cast<std::uint32_t>(((p >> (8 * c)) & 255) * k) << (8 * c);
            p = out;
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
}

void Blur(Canvas& canvas, const int r) {
    if (r <= 0) return;
    cairo_surface_flush(canvas.surface);
    const int w = canvas.w, h = canvas.h;
    std::vector<double> buf(static_cast<std::size_t>(w) * h * 4), tmp(buf.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                buf[(static_cast<std::size_t>(y) * w + x) * 4 + c] = (canvas.at(x, y) >> (8 * c)) & 255;
    // A box average along one axis. The running sum adds the sample entering the window and drops
    // the one leaving, so the cost doesn't grow with r. Indices are clamped, which repeats the
    // edge pixels. Source and target must differ, as samples are still needed after their position
    // has been written.
    auto pass = [&](std::vector<double>& src, std::vector<double>& dst, const bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            for (int c = 0; c < 4; ++c) {
                auto idx = [&](int i) {
                    i = std::clamp(i, 0, n - 1);
                    return horizontal ? (static_cast<std::size_t>(l) * w + i) * 4 + c
                                      : (static_cast<std::size_t>(i) * w + l) * 4 + c;
                };
                double sum = 0;
                for (int i = -r; i <= r; ++i)
                    sum += src[idx(i)];
                for (int i = 0; i < n; ++i) {
                    dst[idx(i)] = sum / (2 * r + 1);
                    sum += src[idx(i + r + 1)] - src[idx(i - r)];
                }
            }
        }
    };
    // Two rounds soften the box into a tent: with r = 1, a row 0 0 9 0 0 becomes 0 3 3 3 0, then 1
    // 2 3 2 1. The vertical pass writes back to buf, where the loop below reads the result.
    for (int k = 0; k < 2; ++k) {
        pass(buf, tmp, true);
        pass(tmp, buf, false);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The half is added after clamping, so the cast rounds to nearest and 255.5 still ends
            // as 255.
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c)
                out |= static_cast<std::uint32_t>(
                           std::clamp(buf[(static_cast<std::size_t>(y) * w + x) * 4 + c], 0.0, 255.0) + 0.5)
                       << (8 * c);
            canvas.at(x, y) = out;
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
}

} // namespace bdgen
