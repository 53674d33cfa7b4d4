// The cells: floors that look older and dirtier with each age, the translucent covers, and
// the pictures their shards are cut from.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>
#include <vector>

namespace m3gfx {

namespace {

constexpr int kCell = 56;

struct Crack {
    std::vector<Vec> pts;
};

// Wandering lines from the tile's rim inward, the same on every run.
std::vector<Crack> Cracks(const int count, const std::uint32_t seed) {
    Dice dice(seed);
    std::vector<Crack> cracks;
    for (int i = 0; i < count; ++i) {
        Crack c;
        const double a = dice.real(0, 6.2832);
        Vec p{std::cos(a) * 30, std::sin(a) * 30};
        double dir = a + 3.1416 + dice.real(-0.6, 0.6);
        const int steps = 4 + static_cast<int>(dice.real(0, 4));
        c.pts.push_back(p);
        for (int s = 0; s < steps; ++s) {
            const double len = dice.real(4, 8);
            p = {p.x + std::cos(dir) * len, p.y + std::sin(dir) * len};
            c.pts.push_back(p);
            dir += dice.real(-0.9, 0.9);
        }
        cracks.push_back(c);
    }
    return cracks;
}

double CrackDistance(const std::vector<Crack>& cracks, const double x, const double y) {
    double d = 1e9;
    for (const Crack& c : cracks)
        for (std::size_t i = 1; i < c.pts.size(); ++i)
            d = std::min(d, Segment(x, y, c.pts[i - 1], c.pts[i]));
    return d;
}

struct FloorLook {
    Rgba base;
    double grain; // strength of the stone's noise
    double grime; // 0 clean .. 1 dirty
    int cracks;
    std::uint32_t seed;
};

FloorLook Look(const int age) {
    switch (age) {
    case 1:
        return {Col(168, 186, 210), 0.06, 0.0, 0, 11};
    case 2:
        return {Col(150, 136, 116), 0.10, 0.45, 3, 23};
    default:
        return {Col(108, 90, 72), 0.14, 0.9, 6, 37};
    }
}

Rgba FloorAt(const FloorLook& look, const std::vector<Crack>& cracks, const double x, const double y) {
    const double n = Fractal(x / 9 + look.seed, y / 9, static_cast<int>(look.seed));
    Rgba c = Shade(look.base, 1 + look.grain * (n - 0.5) * 2);
    // A raised slab: lit top and left rims, shaded bottom and right, a dark seam at the edge.
    const double ex = 28 - std::abs(x), ey = 28 - std::abs(y);
    const double edge = std::min(ex, ey);
    const bool litSide = (ex < ey) ? x < 0 : y < 0;
    if (edge < 3.5) c = Shade(c, litSide ? 1.16 : 0.8);
    if (edge < 1) c = Shade(look.base, 0.55);
    if (look.grime > 0) {
        const double g = Fractal(x / 7 + 40, y / 7 + look.seed, static_cast<int>(look.seed) + 5);
        const double spot = Smooth(0.62 - 0.22 * look.grime, 0.75 - 0.2 * look.grime, g);
        c = Mix(c, Shade(look.base, 0.62), spot * 0.8 * look.grime);
        // Moss in the corners of the oldest floors.
        const double moss = Smooth(0.7, 0.8, Fractal(x / 5, y / 5 + 80, 9)) * Smooth(22, 27, std::max(-x, y));
        c = Mix(c, Col(70, 100, 40), moss * 0.7 * (look.grime > 0.6));
    }
    if (!cracks.empty()) {
        const double d = CrackDistance(cracks, x, y);
        c = Mix(c, Shade(look.base, 0.4), Smooth(1.1, 0.4, d));
        const double below = CrackDistance(cracks, x, y - 1.2);
        c = Mix(c, Shade(look.base, 1.25), Smooth(0.9, 0.3, below) * Smooth(0.4, 1.0, d) * 0.7);
    }
    return c;
}

Picture Floor(const int age) {
    const FloorLook look = Look(age);
    const std::vector<Crack> cracks = Cracks(look.cracks, look.seed);
    return Paint(kCell, kCell, [&](double x, double y) { return FloorAt(look, cracks, x, y); });
}

// Ice: a frosted pane with a bright rim, streaks of light and a crack or two.
Rgba IceAt(const std::vector<Crack>& cracks, const double x, const double y) {
    const double edge = std::min(28 - std::abs(x), 28 - std::abs(y));
    const double frost = Fractal(x / 6, y / 6, 71);
    double a = 0.42 + 0.18 * frost + 0.35 * Smooth(5, 0.5, edge);
    Rgba c = Mix(Col(190, 235, 255), Col(240, 252, 255), frost);
    const double u = (x - y) / std::sqrt(2.0);
    const double streak = std::exp(-std::pow((u + 9) / 2.2, 2)) + 0.6 * std::exp(-std::pow((u + 2) / 1.2, 2));
    a += 0.3 * streak * Smooth(28, 10, Length(x, y));
    const double d = CrackDistance(cracks, x, y);
    a += 0.4 * Smooth(0.9, 0.2, d);
    if (edge < 1) c = Col(120, 190, 230);
    return Scale(Col(c.r * 255, c.g * 255, c.b * 255), Clamp01(a) * 0.95);
}

// Moss: a mat of green clumps with light tips, leaving the floor showing through in gaps.
Rgba MossAt(const double x, const double y) {
    const double n = Fractal(x / 6, y / 6, 91);
    const double edge = std::min(28 - std::abs(x), 28 - std::abs(y));
    const double cover = Smooth(0.4, 0.5, n + 0.12 * Smooth(0, 10, edge));
    const double fine = Noise(x / 1.6, y / 1.6, 93);
    Rgba c = Mix(Col(40, 95, 30), Col(120, 185, 60), Clamp01(n * 1.3 - 0.2 + 0.3 * fine));
    c = Mix(c, Col(190, 230, 110), Smooth(0.78, 0.92, fine) * 0.8);
    return Scale(c, cover * 0.82);
}

} // namespace

bool MakeTiles(const std::string& folder) {
    bool ok = true;
    for (int age = 1; age <= 3; ++age)
        ok = WritePng(folder + "/floor" + std::to_string(age) + ".png", Floor(age)) && ok;
    const std::vector<Crack> cracks = Cracks(2, 61);
    ok = WritePng(folder + "/cover-ice.png",
                  Paint(kCell, kCell, [&](double x, double y) { return IceAt(cracks, x, y); })) &&
         ok;
    ok = WritePng(folder + "/cover-moss.png", Paint(kCell, kCell, MossAt)) && ok;
    return ok;
}

bool MakeShardTiles(const std::string& folder) {
    // The floor that breaks: "Tile0" for age 2, "Tile1" for age 3.
    return WritePng(folder + "/Tile0.png", Floor(2)) && WritePng(folder + "/Tile1.png", Floor(3));
}

} // namespace m3gfx
