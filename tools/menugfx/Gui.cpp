#include "tools/menugfx/Gui.h"

#include "tools/recipes/Lettering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace menugfx {

using m3gfx::Clamp01;
using m3gfx::Col;
using m3gfx::Mix;
using m3gfx::Over;
using m3gfx::Scale;
using m3gfx::Shade;
using m3gfx::Smooth;

const Tint Green{Col(150, 230, 90), Col(30, 120, 30)};
const Tint Blue{Col(120, 190, 255), Col(20, 70, 160)};
const Tint Red{Col(255, 130, 100), Col(160, 25, 20)};
const Tint Gold{Col(255, 225, 130), Col(185, 110, 20)};
const Tint Grey{Col(175, 175, 180), Col(85, 85, 95)};

double BoxDistance(const double x, const double y, const double halfW, const double halfH,
                   const double radius) {
    const double qx = std::abs(x) - (halfW - radius), qy = std::abs(y) - (halfH - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

namespace {

// A gold band across `width` pixels of distance, rounded like a moulding and lit from above.
Rgba GoldRim(const double depth, const double width, const double y, const double halfH) {
    const double t = Clamp01(depth / width); // 0 outer edge, 1 inner edge
    const double round = std::sin(t * std::numbers::pi);
    Rgba c = Mix(Col(110, 66, 18), Col(255, 222, 130), round);
    c = Shade(c, 1.0 - 0.25 * y / halfH);
    return Mix(c, Col(255, 250, 220), std::pow(round, 12) * 0.6);
}

::Rgba Straight(const Rgba& c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1};
}

} // namespace

Picture Window(const Fonts& fonts, const int w, const int h, const std::string& title) {
    const double hw = w / 2.0, hh = h / 2.0;
    constexpr double kRim = 9;
    Picture pic = m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            const double d = BoxDistance(x, y, hw - 0.5, hh - 0.5, 20);
            if (d > 0.5) return Rgba{};
            Rgba c;
            if (d > -kRim) {
                c = GoldRim(-d, kRim, y, hh);
            } else {
                const double v = (y + hh) / h;
                c = Mix(Col(44, 78, 140), Col(16, 26, 60), v);
                c = Mix(c, Col(70, 110, 175), m3gfx::Fractal(x / 45, y / 45, 7) * 0.3);
                // The rim's shadow on the body, and a thin gold line inside it.
                c = Mix(c, Col(6, 10, 28), Smooth(-kRim - 16, -kRim, d) * 0.55);
                c = Mix(c, Col(225, 185, 95), std::exp(-std::pow(d + kRim + 7, 2) / 0.8) * 0.55);
            }
            return Scale(c, Clamp01(0.5 - d));
        },
        3);
    if (!title.empty()) {
        const Letters gold{Col(255, 240, 170), Col(225, 145, 35), Col(60, 30, 8), 3, 2};
        const Picture word = Lettered(fonts.Serif(), title, 34, w - 80, 56, gold);
        OverlayCentred(pic, word, w / 2, 36);
    }
    return pic;
}

void Inset(Picture& pic, const int left, const int top, const int right, const int bottom,
           const double radius) {
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double hw = (right - left) / 2.0, hh = (bottom - top) / 2.0;
    for (int y = std::max(top - 2, 0); y < std::min(bottom + 2, pic.h); ++y) {
        for (int x = std::max(left - 2, 0); x < std::min(right + 2, pic.w); ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            const double d = BoxDistance(px, py, hw, hh, radius);
            if (d > 1.5) continue;
            Rgba c = Mix(Col(8, 14, 36), Col(22, 36, 72), Clamp01((py + hh) / (2 * hh)));
            // Shadow under the top edge, light on the bottom edge: the box is sunken.
            c = Mix(c, Col(0, 0, 10), Smooth(-10, 0, d) * 0.5 * Clamp01(0.5 - py / hh));
            const Rgba edge = Mix(Col(0, 0, 0), Col(120, 150, 200), Smooth(-hh * 0.4, hh * 0.7, py));
            c = Mix(c, edge, Smooth(-1.5, 0, d) * 0.8);
            pic.at(x, y) = Over(Scale(c, Clamp01(1 - d)), pic.at(x, y));
        }
    }
}

Picture Button(const Fonts& fonts, const int w, const int h, const Tint& tint, const std::string& label) {
    const double hw = w / 2.0, hh = h / 2.0;
    const double radius = std::min(hh, 26.0);
    const double rim = h >= 60 ? 5 : 3;
    Picture pic = m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            const double d = BoxDistance(x, y, hw - 0.5, hh - 0.5, radius);
            if (d > 0.5) return Rgba{};
            Rgba c;
            if (d > -rim) {
                c = GoldRim(-d, rim, y, hh);
            } else {
                const double v = (y + hh) / h;
                c = Mix(tint.light, tint.dark, Smooth(0.1, 0.95, v));
                // Light thrown back along the bottom, and a gloss over the top half.
                c = Mix(c, tint.light, Smooth(0.75, 1.0, v) * 0.35);
                const double gloss = BoxDistance(x, y + hh * 0.42, hw - rim - 4, hh * 0.42, radius * 0.8);
                c = Mix(c, Col(255, 255, 255), Smooth(1.0, -2.0, gloss) * 0.35 * (1 - v));
            }
            return Scale(c, Clamp01(0.5 - d));
        },
        3);
    if (!label.empty()) {
        const Letters white{Col(255, 255, 245), Col(255, 232, 170), Scale(tint.dark, 0.45), 2, 1};
        const Picture word = Lettered(fonts.Bold(), label, static_cast<int>(h * 0.62),
                                      w - 2 * static_cast<int>(rim) - 10, h + 6, white);
        OverlayCentred(pic, word, w / 2, h / 2);
    }
    return pic;
}

Picture Lettered(const std::string& font, const std::string& text, const int pixels, const int maxW,
                 const int maxH, const Letters& style) {
    LetteringStyle look;
    look.top = Straight(style.top);
    look.bottom = Straight(style.bottom);
    look.outline = Straight(style.outline);
    look.outlineWidth = style.outlineWidth;
    look.shadowBlur = std::max(style.shadow, 1);
    look.shadowDx = style.shadow;
    look.shadowDy = style.shadow;
    look.shadowAlpha = 0.5f;
    const ::Picture word = MakeLettering(font, text, pixels, maxW, maxH, look);
    Picture out;
    out.w = word.w;
    out.h = word.h;
    out.px.resize(word.px.size());
    for (std::size_t i = 0; i < word.px.size(); ++i) {
        const ::Rgba& p = word.px[i];
        out.px[i] = {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
    }
    return out;
}

void Overlay(Picture& dst, const Picture& src, const int x, const int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            if (x + i >= 0 && x + i < dst.w && y + j >= 0 && y + j < dst.h)
                dst.at(x + i, y + j) = Over(src.at(i, j), dst.at(x + i, y + j));
}

void OverlayCentred(Picture& dst, const Picture& src, const int cx, const int cy) {
    Overlay(dst, src, cx - src.w / 2, cy - src.h / 2);
}

Picture Greyed(const Picture& pic) {
    Picture out = pic;
    for (Rgba& p : out.px) {
        const double lum = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        p = Mix({lum * 0.75, lum * 0.75, lum * 0.8, p.a}, p, 0.12);
    }
    return out;
}

} // namespace menugfx
