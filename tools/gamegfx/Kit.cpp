/*
 * Paints the plates, ribbons and buttons shared by the level screen's pictures, and supplies the
 * helpers that combine and recolour them. The painters work pixel by pixel from a signed distance,
 * negative inside: it picks moulding or body, and the result is scaled by its coverage for a soft
 * edge. Window and Button measure from the picture's centre, while Ribbon, Rect and PaintTopLeft
 * count from the top-left corner, so the two kinds of coordinates must not be mixed. Overlays
 * change the destination in place; Greyed and Brightened return a changed copy.
 */
#include "tools/gamegfx/Kit.h"

#include <algorithm>
#include <cmath>

namespace gamegfx {

// The extern declarations in the header make these constants visible to other files; a const at
// namespace scope would otherwise be local to this one.
const Tint Navy{Col(70, 110, 190), Col(14, 26, 70)};

const Letters GoldLetters{Col(255, 242, 170), Col(225, 140, 30), Col(60, 28, 6), 3, 2};
const Letters WhiteLetters{Col(255, 255, 250), Col(250, 228, 170), Col(20, 24, 60), 2, 2};

// The result has no coverage applied, so the caller does the clipping. The shadow reaches 8 units
// in from the edge and fades out by mid-height: at v = 0.25 it has half its full strength.
Rgba Well(const double v, const double d) {
    Rgba c = Mix(Col(6, 10, 30), Col(22, 34, 70), Clamp01(v));
    // Shadow under the top edge, light on the bottom edge: the well is sunken.
    c = Mix(c, Col(0, 0, 8), Smooth(-8, 0, d) * 0.55 * Clamp01(1 - 2 * v));
    const Rgba edge = Mix(Col(0, 0, 0), Col(120, 150, 205), Smooth(0.25, 0.9, v));
    return Mix(c, edge, Smooth(-1.6, 0, d) * 0.8);
}

Rgba Ribbon(const double x, const double y, const double left, const double top, const double right,
            const double bottom) {
    // All proportions follow the height, which must be above zero: 40 gives tails 30 long, hanging
    // 11.2 lower than the band.
    const double h = bottom - top, tail = h * 0.75, drop = h * 0.28;
    Rgba c;
    // The tails: lower and darker, notched at their outer ends.
    for (const int side : {-1, 1}) {
        const double inner = side < 0 ? left + tail : right - tail;
        const double outer = side < 0 ? left : right;
        const double u = side < 0 ? x - outer : outer - x; // 0 at the notch's tips
        const double ty = top + drop, by = bottom + drop;
        const double mid = (ty + by) / 2;
        // The notch is deepest, 0.3 h, at the tail's mid-height and shrinks to nothing at its top
        // and bottom, which leaves two points.
        const double notch = h * 0.3 * (1 - std::abs(y - mid) / ((by - ty) / 2));
        // The largest of the four distances keeps only what lies inside every edge. The tail runs
        // 6 past its length while the band starts 4 before it, so 10 pixels are tucked under the
        // band painted afterwards.
        const double d = std::max({-u + notch, u - (tail + 6), ty - y, y - by});
        if (d < 0.5) {
            Rgba t = Mix(Col(170, 30, 40), Col(90, 10, 20), Clamp01((y - ty) / (by - ty)));
            t = Mix(t, Col(50, 5, 10), Smooth(tail - 8, tail + 6, u) * 0.6); // into the fold's shade
            c = Over(Scale(t, Cover(d)), c);
        }
        (void)inner;
    }
    const double d =
        m3gfx::Box(x - (left + right) / 2, y - (top + bottom) / 2, (right - left) / 2 - tail + 4, h / 2, 3);
    if (d < 0.5) {
        const double v = Clamp01((y - top) / h);
        Rgba b = Mix(Col(235, 70, 70), Col(140, 20, 30), Smooth(0.05, 1.0, v));
        b = Mix(b, Col(255, 170, 150), 0.35 * std::exp(-std::pow((v - 0.22) / 0.12, 2)));
        // Fine gold lines along both edges.
        const double edge = std::min(std::abs(y - top - 4), std::abs(bottom - 4 - y));
        b = Mix(b, Col(250, 210, 110), 0.9 * Smooth(1.2, 0.3, edge));
        c = Over(Scale(b, Cover(d)), c);
    }
    return c;
}

Picture Window(const int w, const int h, const double radius, const double rim) {
    const double hw = w / 2.0, hh = h / 2.0;
    return m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            // The half pixel taken off each side leaves room for the soft edge inside the picture.
            const double d = m3gfx::Box(x, y, hw - 0.5, hh - 0.5, radius);
            if (d > 0.5) return Rgba{};
            const Rgba c = d > -rim ? GoldMoulding(-d, rim, -y / hh) : NavyBody(x, y, (y + hh) / h, d, rim);
            return Scale(c, Cover(d));
        },
        3);
}

Picture Button(const Fonts& fonts, const int w, const int h, const Tint& tint, const std::string& label,
               const int pixels, const int labelX) {
    const double hw = w / 2.0, hh = h / 2.0;
    // Up to a height of 48 the ends are full half circles; taller buttons keep corners of 24.
    const double radius = std::min(hh, 24.0);
    const double rim = h >= 60 ? 5 : 3;
    Picture pic = m3gfx::Paint(
        w, h,
        [&](const double x, const double y) {
            const double d = m3gfx::Box(x, y, hw - 0.5, hh - 0.5, radius);
            if (d > 0.5) return Rgba{};
            const double v = (y + hh) / h;
            // The gloss covers the upper part only, from 0.84 of the half-height above the centre
            // down to the centre line.
            const double gloss = m3gfx::Box(x, y + hh * 0.42, hw - rim - 4, hh * 0.42, radius * 0.8);
            const Rgba c = d > -rim ? GoldMoulding(-d, rim, -y / hh) : GlossyBody(tint, v, gloss);
            return Scale(c, Cover(d));
        },
        3);
    if (!label.empty()) {
        const Letters white{Col(255, 255, 245), Col(255, 232, 170), Scale(tint.dark, 0.45), 2, 1};
        const int cx = labelX ? labelX : w / 2;
        // The word is centred on cx, so its room is twice the distance to the nearer side, less
        // both rims and 8 pixels of air. A 146 x 52 button has 146 - 6 - 8 = 132.
        const int room = 2 * std::min(cx, w - cx) - 2 * static_cast<int>(rim) - 8;
        const Picture word = Lettered(fonts.Bold(), label, pixels ? pixels : h / 2, room, h, white);
        OverlayCentred(pic, word, cx, h / 2);
    }
    return pic;
}

void OverlayRight(Picture& dst, const Picture& src, const int right, const int cy) {
    Overlay(dst, src, right - src.w, cy - src.h / 2);
}

Picture PaintTopLeft(const int w, const int h, const m3gfx::Painter& painter, const int n) {
    return m3gfx::Paint(
        w, h, [&](const double x, const double y) { return painter(x + w * 0.5, y + h * 0.5); }, n);
}

void PaintOver(Picture& dst, const m3gfx::Painter& painter, const int n) {
    // The painter runs over the whole of dst, so it has to return transparent pixels wherever dst
    // should stay visible.
    Overlay(dst, PaintTopLeft(dst.w, dst.h, painter, n), 0, 0);
}

Picture Greyed(const Picture& pic, const double darkness) {
    Picture out = pic;
    for (Rgba& p : out.px) {
        // The channels are already multiplied by alpha, so the brightness is too and grey needs no
        // division. The tone leans to blue and keeps 15% of the old colour; with darkness near 1
        // blue could pass alpha, hence the limits below.
        const double lum = 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        const Rgba grey{lum * darkness * 0.95, lum * darkness * 0.97, lum * darkness * 1.08, p.a};
        p = Mix(grey, Rgba{p.r * darkness, p.g * darkness, p.b * darkness, p.a}, 0.15);
        p.r = std::min(p.r, p.a);
        p.g = std::min(p.g, p.a);
        p.b = std::min(p.b, p.a);
    }
    return out;
}

Picture Brightened(const Picture& pic, const double k) {
    Picture out = pic;
    for (Rgba& p : out.px)
        p = Mix(p, Col(255, 255, 255, p.a), k);
    return out;
}

double Rect(const double x, const double y, const double left, const double top, const double right,
            const double bottom, const double radius) {
    return m3gfx::Box(x - (left + right) / 2, y - (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2,
                      radius);
}

// One unit star, built on first use, serves every size: the point is scaled down by r and the
// distance back up, so it stays in pixels. r must not be zero.
double StarShape(const double x, const double y, const double r) {
    static const std::vector<m3gfx::Vec> unit = m3gfx::Star(5, 1.0, 0.45);
    return m3gfx::Polygon(x / r, y / r, unit) * r;
}

} // namespace gamegfx
