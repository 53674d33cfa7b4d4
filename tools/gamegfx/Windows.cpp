// The windows of the level summary, the lose popup and the in-game menu, laid out for the
// widgets that stand on them.
#include "tools/gamegfx/Icons.h"
#include "tools/gamegfx/Pictures.h"

#include <cmath>

namespace gamegfx {

namespace {

using m3gfx::Circle;

Rgba WellAt(const double x, const double y, const double left, const double top, const double right,
            const double bottom, const double radius) {
    const double d = Rect(x, y, left, top, right, bottom, radius);
    if (d > 0.5) return {};
    return Scale(Well((y - top) / (bottom - top), d), Cover(d));
}

// A sunken star the summary's star lands in.
Rgba StarSocket(const double x, const double y, const double r) {
    const double d = StarShape(x, y, r);
    if (d > 2) return {};
    Rgba c = Mix(Col(8, 12, 34), Col(30, 44, 86), Clamp01((y + r) / (2 * r)));
    c = Mix(c, Col(230, 185, 95), 0.8 * Smooth(-1.8, 0, d)); // a thin gold edge
    return Scale(c, Cover(d - 1));
}

// A glossy plate behind a text button: a raised bar in a fine gold line.
Rgba TextPlate(const double x, const double y, const double left, const double top, const double right,
               const double bottom) {
    const double d = Rect(x, y, left, top, right, bottom, (bottom - top) / 2);
    if (d > 0.5) return {};
    const double v = (y - top) / (bottom - top);
    const double gloss = Rect(x, y, left + 10, top + 3, right - 10, top + (bottom - top) * 0.45, 10);
    const Rgba c = d > -3 ? GoldMoulding(-d, 3, 1 - 2 * v) : GlossyBody(Navy, v, gloss);
    return Scale(c, Cover(d));
}

// A round gold-rimmed medallion of radius r holding a glyph.
Rgba Medallion(const double x, const double y, const double r, const int glyph) {
    const double d = Circle(x, y, r);
    if (d > 0.5) return {};
    const Rgba c = d > -3.5 ? GoldMoulding(-d, 3.5, -y / r) : Well((y + r) / (2 * r), d + 3.5);
    return Over(MenuGlyph(glyph, x, y), Scale(c, Cover(d)));
}

} // namespace

Picture SummaryWindow(const Fonts& fonts) {
    constexpr int kW = 406, kH = 444;
    Picture pic = Window(kW, kH);
    PaintOver(pic, [](const double x, const double y) {
        Rgba c = Ribbon(x, y, 18, 22, 388, 76);
        // The sockets of the three stars, the middle one higher.
        c = Over(StarSocket(x - 139, y - 140, 31), c);
        c = Over(StarSocket(x - 206, y - 131, 34), c);
        c = Over(StarSocket(x - 272, y - 140, 31), c);
        // The table of the four numbers; the total's row stands out.
        c = Over(WellAt(x, y, 36, 192, 370, 372, 14), c);
        for (const double sy : {242.0, 283.0, 324.0}) {
            const double line = std::max(std::abs(y - sy) - 0.6, std::abs(x - 203) - 150);
            c = Over(Scale(Col(120, 150, 205), 0.45 * Cover(line)), c);
        }
        // The total's row framed in a fine gold line.
        const double total = Rect(x, y, 44, 327, 362, 366, 10);
        c = Over(Scale(Col(235, 190, 95), 0.85 * Cover(std::abs(total) - 0.7)), c);
        return c;
    });
    OverlayCentred(pic, Lettered(fonts.Serif(), "Level Complete!", 32, kW - 110, 58, GoldLetters), kW / 2,
                   48);
    const Letters label{Col(255, 240, 190), Col(235, 180, 80), Col(24, 14, 4), 2, 1};
    const char* const labels[] = {"Time", "Score", "Coins", "Total"};
    const int rows[] = {222, 262, 304, 346};
    for (int i = 0; i < 4; ++i)
        OverlayRight(pic, Lettered(fonts.Bold(), labels[i], i == 3 ? 24 : 21, 200, 36, label), 262, rows[i]);
    // A coin beside the coins and the total.
    Picture coin = Coin(26);
    Overlay(pic, coin, 52, 304 - 13);
    Overlay(pic, coin, 52, 346 - 13);
    return pic;
}

Picture LoseWindow() {
    constexpr int kW = 424, kH = 382;
    Picture pic = Window(kW, kH);
    PaintOver(pic, [](const double x, const double y) {
        // A cracked heart over the reason, the reason's band, the plates of the two buttons.
        Rgba c = WellAt(x, y, 40, 106, 360, 164, 16);
        const double hx = (x - 200) * 0.55, hy = (y - 56) * 0.55;
        Rgba heart = HeartIcon(hx, hy);
        const double crack = std::abs(hx - 3 * std::sin(hy * 0.45) - hy * 0.12) - 1.2;
        if (heart.a > 0) heart = Mix(heart, Col(40, 5, 10, heart.a), Cover(crack) * 0.9);
        c = Over(Col(0, 0, 0, 0.35 * HeartIcon(hx - 2, hy - 2.5).a), c);
        c = Over(heart, c);
        c = Over(TextPlate(x, y, 56, 214, 344, 258), c);
        c = Over(TextPlate(x, y, 56, 294, 344, 338), c);
        return c;
    });
    return pic;
}

Picture InGameMenuWindow(const Fonts& fonts) {
    constexpr int kW = 256, kH = 448;
    Picture pic = Window(kW, kH);
    PaintOver(pic, [](const double x, const double y) {
        Rgba c = Ribbon(x, y, 14, 32, 242, 84);
        const double rows[] = {143, 208, 271, 338};
        for (int i = 0; i < 4; ++i)
            c = Over(Medallion(x - 48, y - rows[i], 21, i), c);
        // A jewel in the foot of the window.
        const double gem = m3gfx::Polygon(x - 128, y - 404, {{0, -12}, {16, 0}, {0, 12}, {-16, 0}});
        if (gem < 0.5) {
            const Rgba g = Shade(Col(40, 110, 230), x < 128 ? (y < 404 ? 1.5 : 0.9) : (y < 404 ? 1.1 : 0.6));
            c = Over(Scale(Mix(g, Col(10, 20, 50), Smooth(1.0, 0, -gem)), Cover(gem)), c);
        }
        const double line = std::max(std::abs(y - 404) - 0.8, std::abs(x - 128) - 90);
        if (std::abs(x - 128) > 18) c = Over(Scale(Col(230, 185, 95), 0.7 * Cover(line)), c);
        return c;
    });
    OverlayCentred(pic, Lettered(fonts.Serif(), "Paused", 32, kW - 100, 60, GoldLetters), kW / 2, 57);
    return pic;
}

Picture InGameMenuButton(const Fonts& fonts, const std::string& label, const Tint& tint) {
    return Button(fonts, 146, 52, tint, label, 20);
}

} // namespace gamegfx
