// The chip light, the hint arrow and the coin.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>

namespace m3gfx {

bool MakeChipLight(const std::string& path) {
    // White, so a tint colours it; the alpha falls off smoothly for the light blend.
    return WritePng(path, Paint(96, 96, [](double x, double y) {
                        const double r = Length(x, y) / 47;
                        const double a = r >= 1 ? 0 : std::pow(1 - r, 2.2) * 0.85 + 0.15 * Smooth(0.35, 0, r);
                        return Col(255, 255, 255, Clamp01(a));
                    }));
}

bool MakeHintArrow(const std::string& path) {
    // Points to the right: the arrow is turned toward the other chip.
    return WritePng(
        path, Paint(48, 40, [](double x, double y) {
            const double d = std::min(Box(x + 9, y, 10, 5.5, 2), Polygon(x, y, {{1, -15}, {20, 0}, {1, 15}}));
            Rgba c = Col(255, 240, 150, 0.5 * Smooth(4, 0, d));
            if (d < 0) {
                Rgba body = Mix(Col(255, 255, 235), Col(255, 200, 40), Clamp01((y + 12) / 24));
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
                        if (d >= 0) return c;
                        const double depth = -d;
                        Rgba gold = Shade(Col(245, 190, 50), 1.25 - 0.5 * Clamp01((y + 13) / 26));
                        if (depth < 2.6) gold = Shade(Col(220, 160, 35), 0.9 + 0.35 * Clamp01((-x - y) / 18));
                        static const std::vector<Vec> star = Star(5, 7.5, 3.2);
                        const double s = Polygon(x, y + 0.5, star);
                        if (s < 0) gold = Shade(Col(250, 205, 70), 1.15 - 0.45 * Clamp01((y + 7) / 14));
                        if (std::abs(s) < 0.8) gold = Shade(gold, 0.72);
                        const Vec h = Turn(x + 5, y + 6, 35);
                        gold =
                            Over(Col(255, 255, 240, 0.6 * Smooth(1, 0.2, Length(h.x / 5, h.y / 2.5))), gold);
                        gold = Mix(gold, Col(120, 70, 10), Smooth(1.1, 0, depth));
                        return Over(gold, c);
                    }));
}

} // namespace m3gfx
