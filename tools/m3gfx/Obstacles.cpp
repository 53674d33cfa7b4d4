// Chains of steel links, a wooden chest bound in gold, and the pieces they break into.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>

namespace m3gfx {

namespace {

constexpr int kCell = 56;

// Distance to a link's middle line: a stadium ring seen from the front.
double RingLine(const double x, const double y) {
    const double qx = std::max(std::abs(x) - 4.5, 0.0);
    return std::abs(Length(qx, y) - 4.2);
}

// A steel link at (cx, cy) along `angle`: face-on rings alternate with links seen edge-on.
Rgba LinkAt(const double x, const double y, const double cx, const double cy, const double angle,
            const bool face) {
    const Vec p = Turn(x - cx, y - cy, -angle);
    const Rgba steel = Col(176, 184, 198);
    if (face) {
        const double s = RingLine(p.x, p.y);
        const double e = 0.3;
        double nx = RingLine(p.x + e, p.y) - RingLine(p.x - e, p.y);
        double ny = RingLine(p.x, p.y + e) - RingLine(p.x, p.y - e);
        const double l = Length(nx, ny);
        if (l > 1e-9) nx /= l, ny /= l;
        const Vec n = Turn(nx, ny, angle);
        Rgba c = Tube(s, n.x, n.y, 2.1, steel);
        if (s < 2.1) c = Mix(c, Col(40, 44, 56), Smooth(1.5, 2.1, s));
        return c;
    }
    // Edge-on: a flat bar with rounded ends.
    const double d = Box(p.x, p.y, 8.2, 1.9, 1.9);
    if (d >= 0) return {};
    const double s = std::abs(p.y);
    const Vec n = Turn(0, p.y < 0 ? -1 : 1, angle);
    Rgba c = Tube(s, n.x, n.y, 1.95, Shade(steel, 0.92));
    return Mix(c, Col(40, 44, 56), Smooth(-0.8, 0, d));
}

// Seven links from the bottom-left corner to the top-right one; `mirror` runs top-left to
// bottom-right.
Rgba ChainAt(const double x, const double y, const bool mirror) {
    const double angle = mirror ? 45 : -45;
    const double ux = std::cos(angle * 3.14159265 / 180), uy = std::sin(angle * 3.14159265 / 180);
    Rgba c;
    // Shadow first, then edge-on links under the face-on rings.
    for (int pass = 0; pass < 3; ++pass)
        for (int k = -3; k <= 3; ++k) {
            const bool face = (k + 3) % 2 == 0;
            if ((pass == 1 && face) || (pass == 2 && !face)) continue;
            const double cx = ux * k * 10.5, cy = uy * k * 10.5;
            if (pass == 0) {
                const Rgba l = LinkAt(x - 2, y - 2.5, cx, cy, angle, face);
                c = Over(Col(0, 0, 0, 0.35 * l.a), c);
            } else {
                c = Over(LinkAt(x, y, cx, cy, angle, face), c);
            }
        }
    return c;
}

const Rgba kGold = Col(236, 184, 58);

Rgba Gold(const double y, const double top, const double bottom) {
    return Shade(kGold, 1.2 - 0.45 * Clamp01((y - top) / (bottom - top)));
}

// The chest, centred: a rounded lid over a planked body, gold corners, bands and lock.
Rgba ChestAt(const double x, const double y) {
    const double lid = Box(x, y + 12, 23, 9, 5);
    const double body = Box(x, y - 8, 23, 13, 2);
    const double all = std::min(lid, body);
    Rgba c = Col(0, 0, 0, 0.35 * Smooth(2, -1, Box(x - 2, y - 2.5, 23, 22, 4)));
    if (all >= 0) return c;
    const bool onLid = y < -3;
    const double grain = Fractal(x / 14, y / 2.2, onLid ? 5 : 6);
    Rgba wood = Shade(Col(150, 88, 44), 0.85 + 0.3 * grain);
    if (onLid) wood = Shade(wood, 1.12 - 0.25 * Clamp01((y + 21) / 18));
    if (!onLid && std::fmod(y + 100 - 2, 6.5) < 0.9) wood = Shade(wood, 0.62); // planks
    Rgba out = wood;
    const double edge = -all;
    if (edge < 2.6) out = Gold(y, -21, 21);                       // the rim
    if (std::abs(std::abs(x) - 15) < 2.2) out = Gold(y, -21, 21); // the straps
    if (std::abs(y + 3) < 1.8) out = Gold(y + 20, -21, 21);       // the seam
    const double plate = Box(x, y - 1, 5.5, 6.5, 1.5);
    if (plate < 0) {
        out = Shade(Gold(y, -8, 6), 1.08);
        const double hole = std::min(Circle(x, y + 1.5, 1.8), Box(x, y - 1.8, 0.8, 2.4));
        if (hole < 0) out = Col(40, 22, 8);
        out = Mix(out, Col(110, 70, 20), Smooth(0.9, 0, -plate));
    }
    out = Mix(out, Col(60, 32, 12), Smooth(0.9, 0, edge));
    return Over(out, c);
}

Picture Crop(const Painter& painter, const int w, const int h, const double cx, const double cy,
             const std::function<bool(double, double)>& keep) {
    return Paint(w, h, [&](double x, double y) {
        const double ox = x + cx, oy = y + cy;
        return keep(ox, oy) ? painter(ox, oy) : Rgba{};
    });
}

} // namespace

bool MakeObstacles(const std::string& folder) {
    bool ok = WritePng(folder + "/chain.png",
                       Paint(kCell, kCell, [](double x, double y) { return ChainAt(x, y, false); }));
    ok =
        WritePng(folder + "/chain-double.png",
                 Paint(kCell, kCell,
                       [](double x, double y) { return Over(ChainAt(x, y, true), ChainAt(x, y, false)); })) &&
        ok;
    ok = WritePng(folder + "/chest.png", Paint(kCell, kCell, ChestAt)) && ok;
    return ok;
}

bool MakeDebris(const std::string& folder) {
    // "board-0" the lid, "board-1" and "board-2" the two halves of the body.
    bool ok = WritePng(folder + "/board-0.png",
                       Crop(ChestAt, 50, 22, 0, -12, [](double, double y) { return y < -3; }));
    ok = WritePng(folder + "/board-1.png",
                  Crop(ChestAt, 28, 30, -12, 8, [](double x, double y) { return y >= -3 && x < 0; })) &&
         ok;
    ok = WritePng(folder + "/board-2.png",
                  Crop(ChestAt, 28, 30, 12, 8, [](double x, double y) { return y >= -3 && x >= 0; })) &&
         ok;
    const double angles[4] = {-45, 45, 0, 90};
    for (int k = 0; k < 4; ++k)
        ok = WritePng(folder + "/chain-" + std::to_string(k) + ".png",
                      Paint(22, 22,
                            [&](double x, double y) { return LinkAt(x, y, 0, 0, angles[k], k % 2 == 0); })) &&
             ok;
    return ok;
}

} // namespace m3gfx
