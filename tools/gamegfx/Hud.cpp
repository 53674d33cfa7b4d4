// The head-up panels around the board: the top bar with its counters, the power-up column, the
// time and life panels with their bars, and the bottom bar.
#include "tools/gamegfx/Icons.h"
#include "tools/gamegfx/Pictures.h"

#include <cmath>

namespace gamegfx {

namespace {

using m3gfx::Circle;

// A navy plate in a gold moulding: `d` the distance to its edge, `v` 0 at its top, 1 at its bottom.
Rgba Plate(const double x, const double y, const double d, const double v, const double rim) {
    if (d > 0.5) return {};
    const Rgba c = d > -rim ? GoldMoulding(-d, rim, 1 - 2 * v) : NavyBody(x, y, v, d, rim);
    return Scale(c, Cover(d));
}

// A small gold dome, a rivet of the mouldings.
Rgba Stud(const double x, const double y, const double r) {
    const double d = Circle(x, y, r);
    if (d > 0.5) return {};
    const double k = 1.25 - 0.6 * Clamp01((x + y + r) / (2.8 * r));
    Rgba c = Shade(Col(230, 175, 60), k);
    c = Mix(c, Col(255, 250, 220), 0.8 * Smooth(0.5, 0.0, Circle(x + r * 0.35, y + r * 0.35, r * 0.3)));
    return Scale(Mix(c, Col(90, 50, 10), Smooth(1.0, 0.0, -d)), Cover(d));
}

// A cut gem on a stud: the ornament between the counters.
Rgba Jewel(const double x, const double y, const double r, const Rgba& colour) {
    const double d = m3gfx::Polygon(x, y, {{0, -r}, {r * 1.3, 0}, {0, r}, {-r * 1.3, 0}});
    if (d > 0.5) return {};
    Rgba c = Shade(colour, x < 0 ? (y < 0 ? 1.5 : 0.9) : (y < 0 ? 1.1 : 0.6));
    c = Mix(c, Col(255, 255, 255), 0.5 * Smooth(1.2, 0.0, std::abs(x)) * Clamp01(1 - std::abs(y) / r));
    return Scale(Mix(c, Col(20, 10, 10), Smooth(1.0, 0.0, -d)), Cover(d));
}

// A groove of gold running from x0 to x1 at y, tapering at its ends, a jewel at its middle.
Rgba Filigree(const double x, const double y, const double x0, const double x1, const double cy,
              const Rgba& jewel) {
    if (x < x0 - 2 || x > x1 + 2) return {};
    const double mid = (x0 + x1) / 2, half = (x1 - x0) / 2;
    const double taper = 1 - std::pow(std::abs(x - mid) / half, 3);
    const double line = std::abs(y - cy) - 1.3 * Clamp01(taper);
    Rgba c =
        Scale(Mix(Col(255, 225, 130), Col(140, 85, 20), Clamp01((y - cy + 1.5) / 3)), 0.85 * Cover(line));
    for (const double k : {-0.5, 0.5})
        c = Over(Stud(x - (mid + k * half), y - cy, 3.2), c);
    return Over(Jewel(x - mid, y - cy, 6.5, jewel), c);
}

} // namespace

Picture TopPanel(const Fonts& fonts) {
    constexpr int kW = 1270, kH = 64;
    Picture pic = PaintTopLeft(kW, kH, [](const double x, const double y) {
        // The bar runs off the top and the right edge; its rounded end faces the left.
        Rgba c = Plate(x, y, Rect(x, y, 0.5, -30, kW + 60, 50, 22), Clamp01((y + 30) / 80), 6);
        c = Over(Filigree(x, y, 196, 458, 26, Col(220, 40, 50)), c);
        c = Over(Filigree(x, y, 662, 842, 26, Col(40, 110, 230)), c);
        c = Over(Filigree(x, y, 1120, 1250, 26, Col(40, 180, 90)), c);
        // The three plaques hang below the bar.
        struct Plaque {
            double left, right, top, bottom;
        };
        for (const Plaque& p :
             {Plaque{470, 642, 3, 63}, Plaque{858, 1001, 2, 63}, Plaque{1010, 1098, 2, 63}}) {
            const double d = Rect(x, y, p.left, p.top, p.right, p.bottom, 16);
            // A soft shadow on the bar under each plaque.
            c = Over(
                Col(0, 0, 20, 0.45 * Smooth(6, 0, Rect(x - 2, y - 3, p.left, p.top, p.right, p.bottom, 16))),
                c);
            c = Over(Plate(x, y, d, (y - p.top) / (p.bottom - p.top), 4.5), c);
        }
        // The wells the numbers stand in.
        struct WellBox {
            double left, top, right, bottom;
        };
        for (const WellBox& w :
             {WellBox{512, 11, 634, 56}, WellBox{866, 24, 993, 52}, WellBox{1016, 24, 1092, 52}}) {
            const double d = Rect(x, y, w.left, w.top, w.right, w.bottom, 9);
            if (d < 0.5) c = Over(Scale(Well((y - w.top) / (w.bottom - w.top), d), Cover(d)), c);
        }
        // The coin beside the gold counter, where the flying coins land.
        c = Over(Col(0, 0, 0, 0.4 * Smooth(3, -2, Circle(x - 493, y - 36, 15))), c);
        return Over(CoinAt(x - 491, y - 33, 15), c);
    });
    const Letters small{Col(255, 240, 180), Col(230, 160, 50), Col(30, 16, 4), 2, 1};
    OverlayCentred(pic, Lettered(fonts.Bold(), "SCORE", 16, 124, 30, small), 930, 13);
    OverlayCentred(pic, Lettered(fonts.Bold(), "LEVEL", 16, 90, 30, small), 1055, 13);
    return pic;
}

Picture LeftPanel() {
    constexpr int kW = 160, kH = 637;
    return PaintTopLeft(kW, kH, [](const double x, const double y) {
        // The frame runs off the left edge; the buttons cover its dark bed.
        Rgba c = Plate(x, y, Rect(x, y, -40, 0.5, kW - 0.5, kH - 0.5, 22), y / kH, 7);
        const double bed = Rect(x, y, -30, 4, 147, kH - 4, 14);
        if (bed < 0.5) c = Over(Scale(Well(y / kH, bed), Cover(bed)), c);
        // Rivets down the frame, between the buttons.
        for (const double ry : {20.0, 105.0, 211.0, 317.0, 423.0, 529.0, 617.0})
            c = Over(Stud(x - 153.5, y - ry, 3), c);
        return c;
    });
}

Picture BonusPanel(const Fonts& fonts, const bool life) {
    constexpr int kW = 134, kH = 400;
    Picture pic = PaintTopLeft(kW, kH, [life](const double x, const double y) {
        Rgba c = Plate(x, y, Rect(x, y, 68.5, 0.5, kW - 0.5, kH - 0.5, 22), y / kH, 6);
        // The trough the bar stands in, with a scale of ticks beside it.
        const double trough = Rect(x, y, 86, 49, 118, 361, 9);
        if (trough < 0.5) c = Over(Scale(Well((y - 49) / 312, trough), Cover(trough)), c);
        for (int i = 0; i <= 10; ++i) {
            const double ty = 357 - 30.4 * i;
            const double tick =
                std::max(std::abs(y - ty) - 0.8, std::abs(x - (i % 5 ? 80.5 : 79)) - (i % 5 ? 2.5 : 4));
            c = Over(Scale(Col(240, 200, 110), 0.9 * Cover(tick)), c);
        }
        // The emblem on top and the word plaque at the foot.
        const Rgba emblem = life ? HeartIcon((x - 102) * 1.1, (y - 27) * 1.1)
                                 : HourglassIcon((x - 102) * 1.15, (y - 27) * 1.15);
        c = Over(emblem, c);
        const double plaque = Rect(x, y, 76, 367, 128, 393, 10);
        if (plaque < 0.5) c = Over(Scale(Well((y - 367) / 26, plaque), Cover(plaque)), c);
        return c;
    });
    const Letters word{Col(255, 245, 200), Col(240, 175, 60), Col(30, 16, 4), 2, 1};
    OverlayCentred(pic, Lettered(fonts.Bold(), life ? "Life" : "Time", 16, 60, 28, word), 102, 380);
    return pic;
}

Picture BottomPanel() {
    constexpr int kW = 1366, kH = 41;
    return PaintTopLeft(kW, kH, [](const double x, const double y) {
        Rgba c = Plate(x, y, Rect(x, y, -40, 0.5, kW + 40, kH + 40, 20), y / 81, 6);
        c = Over(Filigree(x, y, 200, 620, 24, Col(40, 180, 90)), c);
        c = Over(Filigree(x, y, 746, 1166, 24, Col(150, 60, 215)), c);
        // The crest at the middle: a gold-ringed ruby.
        c = Over(Stud(x - 683, y - 24, 11), c);
        const double gem = Circle(x - 683, y - 24, 7);
        if (gem < 0.5) {
            Rgba g = Shade(Col(210, 30, 50), 1.3 - 0.7 * Clamp01((y - 17) / 14));
            g = Mix(g, Col(255, 255, 255), 0.7 * Smooth(0.5, 0, Circle(x - 680.5, y - 21, 2)));
            c = Over(Scale(g, Cover(gem)), c);
        }
        return c;
    });
}

Picture BarFill(const bool life) {
    constexpr int kW = 24, kH = 304;
    const Rgba base = life ? Col(235, 45, 55) : Col(40, 175, 255);
    return PaintTopLeft(kW, kH, [&](const double x, const double y) {
        const double s = std::abs(x - kW / 2.0);
        Rgba c = m3gfx::Tube(s, x < kW / 2.0 ? -1 : 1, 0, kW / 2.0, base, 0.9);
        if (c.a <= 0) return c;
        // Slow bands of brighter liquid, and small bubbles rising.
        const double band = 0.5 + 0.5 * std::sin(y * 0.11 + std::sin(y * 0.031) * 2);
        c = Mix(c, Shade(c, 1.25), 0.25 * band);
        const double bubble = m3gfx::Noise(x / 3.5, y / 3.5, life ? 11 : 12);
        c = Mix(c, Col(255, 255, 255, c.a), 0.35 * Smooth(0.78, 0.9, bubble) * Clamp01(1 - s / 9));
        return c;
    });
}

Picture MonsterBarFrame() {
    constexpr int kW = 300, kH = 26;
    return PaintTopLeft(kW, kH, [](const double x, const double y) {
        // A gold-rimmed trough; the fill sits in its well at (6, 6), 288 x 14.
        Rgba c = Plate(x, y, Rect(x, y, 0.5, 0.5, kW - 0.5, kH - 0.5, 12), y / kH, 4);
        const double well = Rect(x, y, 5, 5, kW - 5, kH - 5, 7);
        if (well < 0.5) c = Over(Scale(Well((y - 5) / 16, well), Cover(well)), c);
        // A skull-red gem riveted on each end cap.
        for (const double sx : {2.5, kW - 2.5})
            c = Over(Stud(x - sx, y - kH / 2.0, 2.2), c);
        return c;
    });
}

Picture MonsterBarFill() {
    constexpr int kW = 288, kH = 14;
    const Rgba base = Col(200, 30, 60);
    return PaintTopLeft(kW, kH, [&](const double x, const double y) {
        // A tube of glowing blood lying along the bar, lit from above, rounded at its ends.
        const double d = Rect(x, y, 0.5, 0.5, kW - 0.5, kH - 0.5, 6.5);
        if (d > 0.5) return Rgba{};
        const double s = std::abs(y - kH / 2.0);
        Rgba c = m3gfx::Tube(s, 0, y < kH / 2.0 ? -1 : 1, kH / 2.0 + 0.5, base, 0.9);
        const double band = 0.5 + 0.5 * std::sin(x * 0.09 + std::sin(x * 0.023) * 2);
        c = Mix(c, Shade(c, 1.3), 0.3 * band);
        const double bubble = m3gfx::Noise(x / 3, y / 3, 13);
        c = Mix(c, Col(255, 220, 200, c.a), 0.3 * Smooth(0.78, 0.9, bubble) * Clamp01(1 - s / 5));
        return Scale(c, Cover(d));
    });
}

Picture MenuButton(const Fonts& fonts) {
    // The word sits right of the middle so that it still shows where a 4:3 screen cuts the
    // button's left end off; a list glyph fills that end.
    constexpr int kW = 150, kH = 46;
    Picture pic = Button(fonts, kW, kH, Blue, "Menu", 24, 98);
    PaintOver(pic, [](const double x, const double y) {
        Rgba c;
        for (const double ly : {-8.0, 0.0, 8.0}) {
            const double bar = m3gfx::Box(x - 34, y - kH / 2.0 - ly, 11, 2.2, 2.2);
            const Rgba shadow =
                Col(10, 30, 80, 0.5 * Cover(m3gfx::Box(x - 35, y - kH / 2.0 - ly - 1.5, 11, 2.2, 2.2)));
            c = Over(Scale(Col(255, 250, 230), Cover(bar)), Over(shadow, c));
        }
        return c;
    });
    return pic;
}

Picture SmallStar() {
    return PaintTopLeft(50, 50, [](const double x, const double y) {
        const double d = StarShape(x - 25, y - 26, 23);
        if (d > 0.5) return Rgba{};
        Rgba c = Mix(Col(255, 245, 170), Col(225, 135, 20), Clamp01((y - 3) / 46));
        c = Mix(Col(110, 55, 8), c, Smooth(0, 2.5, -d));
        c = Mix(c, Col(255, 255, 240), 0.6 * Smooth(1, 0.2, m3gfx::Length((x - 19) / 7, (y - 17) / 4)));
        return Scale(c, Cover(d));
    });
}

Picture Coin(const int size) {
    return PaintTopLeft(size, size, [size](const double x, const double y) {
        return CoinAt(x - size / 2.0, y - size / 2.0, size / 2.0 - 1);
    });
}

} // namespace gamegfx
