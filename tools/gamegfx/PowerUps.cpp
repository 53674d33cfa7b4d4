// The power-up buttons in their three looks, the disk and the lock on them, the glow of a charge
// and the pointers of the target modes.
#include "tools/gamegfx/Icons.h"
#include "tools/gamegfx/Pictures.h"

#include <cmath>
#include <numbers>

namespace gamegfx {

namespace {

using m3gfx::Box;
using m3gfx::Circle;
using m3gfx::Length;

constexpr int kButtonW = 140, kButtonH = 104;
// The emblem sits up and to the left, clear of the disk at (90, 75).
constexpr double kIconX = 56, kIconY = 47, kIconScale = 1.15;

// The plate colour of each power-up.
const Tint& PlateTint(const int index) {
    // Index must be 0 to 5, in the same order as PowerUpIcon, as the table is read without a
    // check. Being static, it outlives the reference returned.
    static const Tint tints[6] = {
        {Col(240, 160, 90), Col(120, 50, 20)},  // hammer: copper
        {Col(130, 225, 110), Col(20, 95, 40)},  // potion: green
        {Col(255, 120, 140), Col(120, 20, 50)}, // amulet: crimson
        {Col(110, 170, 255), Col(20, 45, 140)}, // shield: blue
        {Col(110, 235, 230), Col(10, 95, 120)}, // crystal: teal
        {Col(200, 130, 250), Col(70, 25, 120)}, // book: violet
    };
    return tints[index];
}

Rgba ButtonAt(const int index, const double x, const double y, const bool over) {
    // x and y count from the top-left corner, as the emblem's position does; the plate's box and
    // gloss need them from the centre.
    const double cx = x - kButtonW / 2.0, cy = y - kButtonH / 2.0;
    const double d = Box(cx, cy, kButtonW / 2.0 - 2.5, kButtonH / 2.0 - 1.5, 18);
    // This return comes before the emblem is painted, so emblem and shadow are also cut off at the
    // plate's outline.
    if (d > 0.5) return {};
    constexpr double kRim = 4.5;
    Rgba c;
    if (d > -kRim) {
        c = GoldMoulding(-d, kRim, -cy / (kButtonH / 2.0));
    } else {
        const Tint& tint = PlateTint(index);
        // A radial sheen behind the emblem, darker toward the rim.
        const double r = Length((x - kIconX) / 70, (y - kIconY) / 56);
        c = Mix(tint.light, tint.dark, Smooth(0.05, 1.05, r));
        // Darkens the last 10 pixels before the moulding, by up to 60%, so the plate seems to lie
        // deeper than its rim.
        c = Mix(c, Shade(tint.dark, 0.5), Smooth(-kRim - 10, -kRim, d) * 0.6);
        const double gloss = Box(cx, cy + 24, 60, 22, 16);
        c = Mix(c, Col(255, 255, 255), Smooth(1.0, -2.0, gloss) * 0.22);
        if (over) c = Mix(c, Col(255, 250, 220), 0.5 * Smooth(-kRim - 7, -kRim, d)); // a lit inner edge
    }
    c = Scale(c, Cover(d));
    // The emblem with its shadow.
    const double ix = (x - kIconX) / kIconScale, iy = (y - kIconY) / kIconScale;
    // Sampling 3 left and 4 up moves the shadow right and down, about 3.5 and 4.6 pixels after
    // scaling. Only its alpha is used, so each emblem casts its own outline.
    const Rgba shadow = PowerUpIcon(index, ix - 3, iy - 4);
    c = Over(Col(0, 0, 0, 0.4 * shadow.a), c);
    return Over(PowerUpIcon(index, ix, iy), c);
}

} // namespace

Picture PowerUpButton(const int index, const Look look) {
    // All three looks start from this one painting and differ only in colour, which keeps them
    // aligned. Over gets its lit inner edge here and is brightened as a whole afterwards.
    Picture normal = PaintTopLeft(
        kButtonW, kButtonH, [&](double x, double y) { return ButtonAt(index, x, y, look == Look::Over); }, 4);
    switch (look) {
    case Look::Over:
        return Brightened(normal, 0.12);
    case Look::Disabled:
        return Greyed(normal, 0.6);
    default:
        return normal;
    }
}

Picture ResourceDisk() {
    return PaintTopLeft(44, 44, [](const double x, const double y) {
        const double d = Circle(x - 22, y - 22, 21);
        if (d > 0.5) return Rgba{};
        constexpr double kRim = 4;
        // Adding the rim makes the well's distance zero at the moulding's inner edge, radius 17.
        // Its height fraction runs over the same circle, from y = 5 to 39.
        const Rgba c = d > -kRim ? GoldMoulding(-d, kRim, (22 - y) / 22) : Well((y - 5) / 34, d + kRim);
        return Scale(c, Cover(d));
    });
}

Picture Lock() {
    return PaintTopLeft(40, 50, [](const double x, const double y) {
        const double cx = x - 20, cy = y - 25;
        // The shackle: a steel arch over the body.
        const double arch = std::abs(Circle(cx, cy + 6, 10.5)) - 3;
        // Above cy = -6 the shackle is half a ring, below it two straight legs at 10.5 to either
        // side. Both formulas agree on that line, so there is no step. The legs end at cy = 6,
        // behind the body that starts at -2.5.
        const double shackle = cy < -6 ? arch : std::max(std::abs(std::abs(cx) - 10.5) - 3, cy - 6);
        Rgba c;
        if (shackle < 0.5) {
            const double k = 1.2 - 0.5 * Clamp01((cx + 13) / 26);
            c = Scale(Mix(Shade(Col(170, 175, 190), k), Col(50, 50, 60), Smooth(1.2, 0, -shackle)),
                      Cover(shackle));
        }
        const double body = Box(cx, cy - 10, 16, 12.5, 4);
        if (body < 0.5) {
            Rgba b = Mix(Col(255, 220, 110), Col(175, 105, 20), Clamp01((cy + 3) / 26));
            b = Mix(b, Col(90, 50, 8), Smooth(1.5, 0, -body));
            b = Mix(b, Col(255, 250, 220), 0.5 * Smooth(1.0, -1.0, Box(cx, cy + 0.5, 12, 2, 1)));
            // A round hole joined to a narrow slot that starts inside it makes the keyhole.
            const double hole = std::min(Circle(cx, cy - 8, 3.2), Box(cx, cy - 13, 1.4, 4, 0.5));
            b = Mix(b, Col(40, 20, 4), Cover(hole));
            c = Over(Scale(b, Cover(body)), c);
        }
        return c;
    });
}

Picture ChargeLight() {
    constexpr int kSize = 192;
    return PaintTopLeft(kSize, kSize, [](const double x, const double y) {
        const double cx = x - kSize / 2.0, cy = y - kSize / 2.0;
        const double r = Length(cx, cy), a = std::atan2(cy, cx);
        // Six broad rays stand 60 degrees apart, with six thinner, weaker ones halfway between.
        // The negative half of the cosine is cut off first, because an even power would turn it
        // into further rays.
        const double rays = std::pow(std::max(0.0, std::cos(6 * a)), 6) * 0.8 +
                            0.4 * std::pow(std::max(0.0, std::cos(6 * a + std::numbers::pi)), 16);
        // The rays reach zero at radius 96, the middle of each side, so the square picture shows
        // no border. The bright core is added separately and is down to about a third at radius
        // 30.
        const double fade = Clamp01(1 - r / (kSize / 2.0));
        const double alpha = Clamp01(rays * fade * fade + 0.9 * std::exp(-std::pow(r / 30, 2)));
        return Col(255, 255, 255, alpha);
    });
}

Picture ModeCursor(const int index) {
    return PaintTopLeft(56, 56, [index](const double x, const double y) {
        // The emblem trails the pointer; the arrow's tip is the picture's corner.
        Rgba c = PowerUpIcon(index, (x - 34) / 0.6, (y - 34) / 0.6);
        static const std::vector<m3gfx::Vec> arrow{{0.5, 0.5}, {0.5, 22},  {6, 16.5}, {10.5, 26},
                                                   {15, 24},   {10.5, 15}, {18, 15}};
        // The arrow is painted 1.2 pixels larger than its polygon and stays dark to 1.2 inside it,
        // an outline 2.4 wide that keeps the pale fill readable on light ground. It goes over the
        // emblem, so the tip is not hidden.
        const double d = m3gfx::Polygon(x, y, arrow);
        if (d < 2) {
            const Rgba fill = Mix(Col(255, 255, 255), Col(200, 210, 230), Clamp01(y / 26));
            const Rgba arrowColour = d < -1.2 ? fill : Col(20, 20, 40);
            c = Over(Scale(arrowColour, Cover(d - 1.2)), c);
        }
        return c;
    });
}

} // namespace gamegfx
