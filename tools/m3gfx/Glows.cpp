// The chip light, the hint arrow, the coin and the shield bomb.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>

namespace m3gfx {

bool MakeChipLight(const std::string& path) {
    // White, so a tint colours it; the alpha falls off smoothly for the light blend.
    return WritePng(path, Paint(96, 96, [](double x, double y) {
                        // Ends at 47 of the 48 pixels to the border, so the light is fully clear
                        // before the picture stops.
                        const double r = Length(x, y) / 47;
                        // Testing r first matters: beyond the radius 1 - r is negative, and pow
                        // with a fractional exponent would give NaN. At the centre the parts add
                        // up to 0.85 + 0.15 = 1; at r = 0.5 just the power term is left, about
                        // 0.18.
                        const double a = r >= 1 ? 0 : std::pow(1 - r, 2.2) * 0.85 + 0.15 * Smooth(0.35, 0, r);
                        return Col(255, 255, 255, Clamp01(a));
                    }));
}

bool MakeHintArrow(const std::string& path) {
    // Points to the right: the arrow is turned toward the other chip.
    return WritePng(
        path, Paint(48, 40, [](double x, double y) {
            // The shaft spans x from -19 to 1 and the head starts at 1, so their union has no gap.
            const double d = std::min(Box(x + 9, y, 10, 5.5, 2), Polygon(x, y, {{1, -15}, {20, 0}, {1, 15}}));
            // The halo reaches 4 pixels out, which from the tip at x = 20 is exactly the picture's
            // half width of 24; a longer arrow or wider halo would be cut off.
            Rgba c = Col(255, 240, 150, 0.5 * Smooth(4, 0, d));
            if (d < 0) {
                Rgba body = Mix(Col(255, 255, 235), Col(255, 200, 40), Clamp01((y + 12) / 24));
                // The outermost 0.6 pixels are solid brown, blending into the body by 1.8 pixels
                // deep.
                body = Mix(body, Col(150, 80, 10), Smooth(1.8, 0.6, -d));
                c = Over(body, c);
            }
            return c;
        }));
}

bool MakeCoin(const std::string& path) {
    return WritePng(path, Paint(30, 30, [](double x, double y) {
                        const double d = Circle(x, y, 13.5);
                        Rgba c = Col(0, 0, 0, 0.3 * Smooth(1.5, -1, Circle(x - 1, y - 1.5, 13.5)));
                        // Outside the disc just the shadow is left; from here on depth is
                        // positive.
                        if (d >= 0) return c;
                        const double depth = -d;
                        Rgba gold = Shade(Col(245, 190, 50), 1.25 - 0.5 * Clamp01((y + 13) / 26));
                        // The rim replaces the face colour and is lit along the diagonal: 0.9 from
                        // the middle to the lower right, up to 1.25 at the upper left.
                        if (depth < 2.6) gold = Shade(Col(220, 160, 35), 0.9 + 0.35 * Clamp01((-x - y) / 18));
                        static const std::vector<Vec> star = Star(5, 7.5, 3.2);
                        const double s = Polygon(x, y + 0.5, star);
                        if (s < 0) gold = Shade(Col(250, 205, 70), 1.15 - 0.45 * Clamp01((y + 7) / 14));
                        // Darkens whatever lies within 0.8 pixels on either side of the star's
                        // outline, so it must follow both the face and the star fill.
                        if (std::abs(s) < 0.8) gold = Shade(gold, 0.72);
                        const Vec h = Turn(x + 5, y + 6, 35);
                        gold =
                            Over(Col(255, 255, 240, 0.6 * Smooth(1, 0.2, Length(h.x / 5, h.y / 2.5))), gold);
                        // Comes after the highlight, so the dark edge stays unbroken.
                        gold = Mix(gold, Col(120, 70, 10), Smooth(1.1, 0, depth));
                        return Over(gold, c);
                    }));
}

bool MakeShieldPower(const std::string& path) {
    // A steel ball with a blue shield on its face and a lit fuse on top; it falls onto a cell.
    return WritePng(path, Paint(40, 40, [](double x, double y) {
                        const double ball = Circle(x, y - 3, 15);
                        Rgba c = Col(0, 0, 0, 0.3 * Smooth(1.5, -1, Circle(x - 1, y - 1.5, 15)));
                        const double cap = Box(x, y + 16, 4, 3, 1);
                        if (cap < 0) c = Over(Shade(Col(120, 120, 135), 1.2 - 0.4 * Clamp01((x + 4) / 8)), c);
                        const double spark = Circle(x, y + 19.5, 2.5);
                        c = Over(Col(255, 220, 90, Smooth(2, -1, spark)), c);
                        // Cap and spark are already in c, so they show outside the ball, while the
                        // opaque steel covers them inside it.
                        if (ball >= 0) return c;
                        Rgba steel = Shade(Col(70, 78, 96), 1.3 - 0.6 * Clamp01((x + y + 12) / 30));
                        // Shifted 2 pixels down, the shield spans y from -6 to 11; the gradient
                        // below starts at that top edge.
                        const double shield = Polygon(x, y - 2, {{-8, -8}, {8, -8}, {8, 0}, {0, 9}, {-8, 0}});
                        if (shield < 0)
                            steel = Mix(Col(60, 140, 235), Col(25, 70, 170), Clamp01((y + 6) / 14));
                        // A pale border straddling the shield's outline, painted over both the
                        // blue and the steel next to it.
                        if (std::abs(shield) < 0.9) steel = Col(225, 235, 250);
                        const Vec h = Turn(x + 6, y + 7, 35);
                        steel = Over(Col(255, 255, 255, 0.55 * Smooth(1, 0.2, Length(h.x / 5, h.y / 2.5))),
                                     steel);
                        steel = Mix(steel, Col(20, 22, 30), Smooth(1.2, 0, -ball));
                        return Over(steel, c);
                    }));
}

} // namespace m3gfx
