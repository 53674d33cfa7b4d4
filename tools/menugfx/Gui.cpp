/*
 * Builds the menus' windows and buttons from one measure: BoxDistance tells how deep a pixel lies
 * in the rounded outline, and that depth chooses between transparent, gold rim and body. Lettering
 * is made as a separate picture and laid over the finished one. Inset and Greyed start from an
 * existing picture: the first paints into the one passed in, the second returns a changed copy.
 */
#include "tools/menugfx/Gui.h"

#include <algorithm>
#include <cmath>

namespace menugfx {

const Tint Grey{Col(175, 175, 180), Col(85, 85, 95)};

double BoxDistance(const double x, const double y, const double halfW, const double halfH,
                   const double radius) {
    // Folding by abs lets one corner stand for four. The radius comes off the half sizes here and
    // off the result at the end, which rounds the corners without growing the box; it should not
    // exceed either half size.
    const double qx = std::abs(x) - (halfW - radius), qy = std::abs(y) - (halfH - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

namespace {

// The menus' moulding is lit a little more strongly, its crest a little warmer.
Rgba GoldRim(const double depth, const double width, const double y, const double halfH) {
    // y is negated, so the moulding receives 1 at the top edge and -1 at the bottom.
    return toolkit::GoldMoulding(depth, width, -y / halfH, 0.25, Col(255, 250, 220));
}

} // namespace

Picture Window(const Fonts& fonts, const int w, const int h, const std::string& title) {
    const double hw = w / 2.0, hh = h / 2.0;
    constexpr double kRim = 9;
    Picture pic = m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            // The box is half a pixel smaller than the canvas on each side, leaving room for the
            // soft edge that ends at d = 0.5.
            const double d = BoxDistance(x, y, hw - 0.5, hh - 0.5, 20);
            if (d > 0.5) return Rgba{};
            const Rgba c =
                d > -kRim ? GoldRim(-d, kRim, y, hh) : toolkit::NavyBody(x, y, (y + hh) / h, d, kRim);
            return Scale(c, toolkit::Cover(d));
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
    // bottom must be greater than top, because the shading below divides by hh.
    const double hw = (right - left) / 2.0, hh = (bottom - top) / 2.0;
    // The loop runs 2 px past the box for its soft edge, and is clamped so that a box hanging over
    // the picture's border is clipped.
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
            // Opaque up to the outline, then fading to nothing 1 px beyond it.
            pic.at(x, y) = Over(Scale(c, Clamp01(1 - d)), pic.at(x, y));
        }
    }
}

Picture Button(const Fonts& fonts, const int w, const int h, const Tint& tint, const std::string& label) {
    const double hw = w / 2.0, hh = h / 2.0;
    // Low buttons get half-round ends while tall ones stop at 26: a height of 40 gives 20, a
    // height of 100 gives 26.
    const double radius = std::min(hh, 26.0);
    const double rim = h >= 60 ? 5 : 3;
    Picture pic = m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            const double d = BoxDistance(x, y, hw - 0.5, hh - 0.5, radius);
            if (d > 0.5) return Rgba{};
            const double v = (y + hh) / h;
            // The gloss box is centred 0.42 hh above the middle and reaches 0.42 hh each way, so
            // it ends on the middle line.
            const double gloss = BoxDistance(x, y + hh * 0.42, hw - rim - 4, hh * 0.42, radius * 0.8);
            const Rgba c = d > -rim ? GoldRim(-d, rim, y, hh) : toolkit::GlossyBody(tint, v, gloss, 0.35);
            return Scale(c, toolkit::Cover(d));
        },
        3);
    if (!label.empty()) {
        const Letters white{Col(255, 255, 245), Col(255, 232, 170), Scale(tint.dark, 0.45), 2, 1};
        // The letter size follows the height and the width limit follows the rim: a 112 x 40
        // button passes 24 and 96.
        const Picture word = Lettered(fonts.Bold(), label, static_cast<int>(h * 0.62),
                                      w - 2 * static_cast<int>(rim) - 10, h + 6, white);
        OverlayCentred(pic, word, w / 2, h / 2);
    }
    return pic;
}

Picture Greyed(const Picture& pic) {
    Picture out = pic;
    for (Rgba& p : out.px) {
        // Green weighs most in the brightness. The pixel keeps its alpha and 12 per cent of its
        // own colour, and the grey leans slightly to blue.
        const double lum = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        p = Mix({lum * 0.75, lum * 0.75, lum * 0.8, p.a}, p, 0.12);
    }
    return out;
}

} // namespace menugfx
