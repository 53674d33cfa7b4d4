// The eighteen gems, each with a silhouette and a hue of its own, their glint frames and
// shadows, and the three board power-ups.
#include "tools/m3gfx/Pictures.h"
#include "tools/m3gfx/Shapes.h"

#include <cmath>

namespace m3gfx {

namespace {

// Side of the square pictures in pixels, and also the scale the shapes and shading widths are
// designed at; ChipIcon maps other sizes back to it.
constexpr int kChip = 56;
constexpr double kR = 23; // the gem's outer radius

using Sdf = std::function<double(double x, double y)>;

// The shape gives a signed distance, negative inside. GemAt relies on its size for the bevel and
// rim widths and on its slope for the lighting, so a plain inside/outside test would not do.
struct Gem {
    Rgba colour;
    Sdf shape;
};

Rgba Lit(const Rgba& base, const double k) {
    // Dark keeps the hue; bright runs toward white.
    if (k <= 1) return Shade(base, k);
    // A k of 1.25 goes 0.2 of the way to white, and 2.25 or more is pure white. The white carries
    // the base's alpha, so the opacity does not change.
    return Mix(base, Col(255, 255, 255, base.a), Clamp01((k - 1) * 0.8));
}

// A cut stone: dark rim, bevel lit from the top left, a table with a soft gradient and a
// highlight; `glint` 0 is the resting look, 1-3 a shine band crossing it.
Rgba GemAt(const Gem& gem, const double x, const double y, const int glint) {
    const double d = gem.shape(x, y);
    if (d > 0) return {};
    const double e = 0.5;
    // Central differences of the distance point straight out of the shape, since it grows outward.
    // This costs four more shape calls for each sample inside the gem.
    double nx = gem.shape(x + e, y) - gem.shape(x - e, y);
    double ny = gem.shape(x, y + e) - gem.shape(x, y - e);
    const double nl = Length(nx, ny);
    // On a ridge or at a centre the differences cancel; the near-zero vector is then left as it
    // is, which makes `facing` about 0 instead of dividing by zero.
    if (nl > 1e-9) {
        nx /= nl;
        ny /= nl;
    }
    const double depth = -d;
    // Mind the sign: an edge turned to the light gives -1. The bevel factor is then 0.78 + 0.5 =
    // 1.28, and 0.28 on the opposite side.
    const double facing = -(nx * -0.6 + ny * -0.8); // edges facing the light are lit
    Rgba c;
    constexpr double kBevel = 5.5;
    if (depth < kBevel) {
        c = Lit(gem.colour, 0.78 - 0.5 * facing);
    } else {
        // The table runs from 1.18 at y = -23 down to 0.76 at y = 23.
        const double grad = 1.18 - 0.42 * Clamp01((y + kR) / (2 * kR));
        // Adds a faint light line where the table meets the bevel, gone 3 pixels further in.
        c = Lit(gem.colour, grad + 0.06 * Smooth(kBevel + 3, kBevel, depth));
    }
    c = Mix(c, Shade(gem.colour, 0.35), Smooth(1.6, 0.0, depth)); // the dark rim
    // The highlight: a soft oval on the upper left.
    const Vec h = Turn(x + kR * 0.32, y + kR * 0.42, 35);
    // Dividing by the half axes turns the oval into a unit circle: full strength within 0.2 of the
    // centre, nothing from 1 outward.
    const double spot = Smooth(1.0, 0.2, Length(h.x / (kR * 0.34), h.y / (kR * 0.17)));
    // The depth factor fades the highlight out toward the edge, so it does not wash over the dark
    // rim painted just before.
    c = Over(Col(255, 255, 255, 0.75 * spot * Smooth(0, 3, depth)), c);
    if (glint > 0) {
        // Position along the diagonal from top left to bottom right; the band lies across it.
        const double u = (x + y) / std::sqrt(2.0);
        // Frames 1, 2 and 3 put the band at -11.5, 0 and 11.5.
        const double centre = -kR + glint * kR * 0.5;
        const double band = std::exp(-std::pow((u - centre) / 3.2, 2));
        c = Over(Col(255, 255, 255, 0.7 * band * (glint == 2 ? 1 : 0.7)), c);
        if (glint == 2) {
            // A small four-point sparkle on the highlight at the brightest frame.
            const double sx = x + kR * 0.38, sy = y + kR * 0.38;
            // Each ray is thin across, through the exponential, and ends 7 pixels out, through
            // Smooth; the larger of the two forms the cross.
            const double ray = std::max(std::exp(-std::abs(sx) * 1.3) * Smooth(7, 0, std::abs(sy)),
                                        std::exp(-std::abs(sy) * 1.3) * Smooth(7, 0, std::abs(sx)));
            c = Over(Col(255, 255, 255, Clamp01(ray)), c);
        }
    }
    return c;
}

Rgba ShadowAt(const Gem& gem, const double x, const double y) {
    // Sampling at (x - 3, y - 3) moves the silhouette 3 pixels right and down. The blur straddles
    // its edge, where the opacity is half of 0.45.
    const double d = gem.shape(x - 3, y - 3);
    return Col(0, 0, 0, 0.45 * Smooth(2.5, -2.5, d));
}

// The position in this list is the gem's id less one and so decides the file names: inserting an
// entry in the middle renumbers those after it. The static outlines are built at the first call of
// their shape and shared by later lists.
std::vector<Gem> Gems() {
    const double r = kR;
    return {
        {Col(226, 38, 44), [r](double x, double y) { return Circle(x, y, r * 0.93); }},
        {Col(38, 110, 235), [r](double x, double y) { return Box(x, y, r * 0.8, r * 0.8, 4); }},
        {Col(40, 190, 70),
         [r](double x, double y) {
             return Polygon(x, y, {{0, -r}, {r * 0.8, 0}, {0, r}, {-r * 0.8, 0}});
         }},
        {Col(250, 206, 30),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Star(5, r * 1.02, r * 0.5);
             // Adding to y moves a shape up, here by 1.38 pixels; subtracting, as the triangle
             // below does, moves it down.
             return Polygon(x, y + r * 0.06, pts) + 0;
         }},
        {Col(150, 60, 215),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Regular(6, r * 0.95);
             return Polygon(x, y, pts);
         }},
        {Col(248, 132, 24),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Regular(3, r * 1.08);
             return Polygon(x, y - r * 0.16, pts);
         }},
        {Col(236, 236, 242),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Regular(8, r * 0.95, 22.5);
             return Polygon(x, y, pts);
         }},
        {Col(30, 205, 215), [r](double x, double y) { return Drop(x, y, r * 0.98); }},
        {Col(238, 80, 160), [r](double x, double y) { return Heart(x, y, r * 1.02); }},
        {Col(150, 96, 48),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Regular(5, r * 0.98);
             return Polygon(x, y + 1, pts);
         }},
        {Col(150, 225, 50),
         [r](double x, double y) {
             const Vec p = Turn(x, y, 45);
             // The larger of two distances is the overlap of the shapes: two circles set apart
             // leave a lens 0.55 r to each side of its axis, tilted by the turn above.
             return std::max(Circle(p.x - r * 0.55, p.y, r * 1.1), Circle(p.x + r * 0.55, p.y, r * 1.1));
         }},
        {Col(52, 72, 190),
         [r](double x, double y) {
             // Negating a distance swaps inside and outside, so this max cuts the second circle
             // out of the first and leaves a crescent.
             return std::max(Circle(x, y, r * 0.95), -Circle(x + r * 0.48, y - r * 0.3, r * 0.72));
         }},
        {Col(255, 112, 96),
         [r](double x, double y) {
             // The four petals are centred 0.47 r out but have a radius of 0.46 r, so they miss
             // the middle; this disc closes the gap.
             double d = Circle(x, y, r * 0.3);
             for (const auto& [cx, cy] : {std::pair{0.0, -1.0}, {1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}})
                 d = std::min(d, Circle(x - cx * r * 0.47, y - cy * r * 0.47, r * 0.46));
             return d;
         }},
        {Col(128, 132, 150),
         [r](double x, double y) {
             return std::min(Box(x, y, r * 0.36, r * 0.95, 3), Box(x, y, r * 0.95, r * 0.36, 3));
         }},
        {Col(215, 178, 80),
         [r](double x, double y) {
             return Polygon(
                 x, y,
                 {{-r * 0.55, -r * 0.72}, {r * 0.55, -r * 0.72}, {r, -r * 0.18}, {0, r}, {-r, -r * 0.18}});
         }},
        {Col(160, 30, 100),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Star(4, r * 1.05, r * 0.42);
             return Polygon(x, y, pts);
         }},
        {Col(0, 150, 110),
         [r](double x, double y) {
             static const std::vector<Vec> pts = Star(6, r * 1.0, r * 0.62);
             return Polygon(x, y, pts);
         }},
        {Col(250, 170, 215), [r](double x, double y) { return std::abs(Circle(x, y, r * 0.68)) - r * 0.28; }},
    };
}

// The board power-ups: a gold four-way arrow, a bolt in a blue orb, a bomb with a lit fuse.
Rgba CrossAt(const double x, const double y) {
    const double halo = Smooth(27, 8, Length(x, y));
    Rgba c = Col(255, 230, 140, 0.45 * halo);
    double d = std::min(Box(x, y, 4.5, 15, 1.5), Box(x, y, 15, 4.5, 1.5));
    for (int k = 0; k < 4; ++k) {
        // Turning the sample instead of the shape lets one arrowhead serve all four directions.
        const Vec p = Turn(x, y, 90.0 * k);
        d = std::min(d, Polygon(p.x, p.y, {{0, -26}, {10, -14}, {-10, -14}}));
    }
    if (d < 0) {
        const double depth = -d;
        const double k = 1.25 - 0.5 * Clamp01((y + 26) / 52) + 0.2 * Smooth(2.5, 0, depth);
        Rgba body = Lit(Col(245, 180, 40), k);
        // Goes on after the edge brightening in k, so the brown covers the outermost part and a
        // lighter line stays visible inside it.
        body = Mix(body, Col(120, 60, 10), Smooth(1.4, 0, depth));
        c = Over(body, c);
    }
    return c;
}

Rgba LightningAt(const double x, const double y) {
    Rgba c;
    const double d = Circle(x, y, 24);
    if (d < 0) {
        const double depth = -d;
        Rgba orb = Lit(Col(50, 90, 220), 1.25 - 0.6 * Clamp01((y + 24) / 48));
        orb = Mix(orb, Col(15, 25, 90), Smooth(2, 0, depth));
        const Vec h = Turn(x + 8, y + 11, 30);
        orb = Over(Col(255, 255, 255, 0.55 * Smooth(1, 0.2, Length(h.x / 9, h.y / 4.5))), orb);
        c = orb;
    }
    const double bolt = Polygon(x, y, {{4, -21}, {-10, 2}, {-1, 2}, {-5, 21}, {11, -4}, {2, -4}, {7, -21}});
    // Smooth is already 1 for negative distances, so the glow also lies under the bolt and reaches
    // 5 pixels beyond it.
    c = Over(Col(255, 250, 180, 0.6 * Smooth(5, 0, bolt)), c);
    if (bolt < 0) c = Over(Mix(Col(255, 236, 80), Col(255, 255, 235), Smooth(0, 3, -bolt)), c);
    return c;
}

Rgba BombAt(const double x, const double y) {
    // The parts are painted back to front. Fuse, cap and ball are opaque and simply replace what
    // is there, so the ball hides the lower end of the cap.
    Rgba c;
    // Fuse, cap, spark.
    const double fuse =
        std::min(Segment(x, y, {6, -14}, {11, -21}), Segment(x, y, {11, -21}, {17, -22})) - 1.6;
    if (fuse < 0) c = Col(150, 120, 80);
    const Vec capP = Turn(x - 6, y + 12, -35);
    const double capD = Box(capP.x, capP.y, 5.5, 3.5, 1);
    if (capD < 0) c = Lit(Col(120, 120, 130), 1.1 - 0.3 * Clamp01((capP.y + 3.5) / 7));
    const double d = Circle(x + 1, y - 4, 19);
    if (d < 0) {
        const double depth = -d;
        Rgba ball = Lit(Col(60, 60, 75), 1.1 - 0.55 * Clamp01((y + 15) / 38));
        ball = Mix(ball, Col(10, 10, 16), Smooth(2, 0, depth));
        const Vec h = Turn(x + 7, y + 4, 35);
        ball = Over(Col(255, 255, 255, 0.6 * Smooth(1, 0.2, Length(h.x / 7, h.y / 3.5))), ball);
        c = ball;
    }
    // The spark is centred at (18, -22), one pixel past the end of the fuse.
    const double sx = x - 18, sy = y + 22;
    const double spark = std::max(std::exp(-Length(sx, sy) / 2.5),
                                  0.8 * std::max(std::exp(-std::abs(sx) * 1.2) * Smooth(6, 0, std::abs(sy)),
                                                 std::exp(-std::abs(sy) * 1.2) * Smooth(6, 0, std::abs(sx))));
    c = Over(Col(255, 200, 60, Clamp01(spark * 1.2)), c);
    // A tighter, paler core over the orange glow: it must come second or the orange would cover
    // it.
    c = Over(Col(255, 255, 220, Clamp01(std::exp(-Length(sx, sy) / 1.2))), c);
    return c;
}

} // namespace

Picture ChipIcon(const int id, const int size) {
    const std::vector<Gem> gems = Gems();
    // Ids start at 1 and are not checked: anything outside 1..18 indexes past the list.
    const Gem& gem = gems[static_cast<std::size_t>(id - 1)];
    // Picture pixels to design units: at size 112 this is 0.5, so an x of -56 lands on -28, the
    // edge of the design square.
    const double k = static_cast<double>(kChip) / size;
    return Paint(size, size, [&](double x, double y) {
        return Over(GemAt(gem, x * k, y * k, 0), ShadowAt(gem, x * k, y * k));
    });
}

bool MakeChips(const std::string& folder) {
    const std::vector<Gem> gems = Gems();
    bool ok = true;
    for (int id = 1; id <= static_cast<int>(gems.size()); ++id) {
        const Gem& gem = gems[static_cast<std::size_t>(id - 1)];
        // File frames 1-4 are glints 0-3, so frame 1 is the resting look. The shadow ignores the
        // glint and comes out the same for all four.
        for (int f = 1; f <= 4; ++f) {
            const std::string base = folder + "/chip" + std::to_string(id);
            // The write stands left of && so that it still runs after an earlier failure; with ok
            // first, one failed file would skip all the later ones.
            ok = WritePng(base + "-" + std::to_string(f) + ".png",
                          Paint(kChip, kChip, [&](double x, double y) { return GemAt(gem, x, y, f - 1); })) &&
                 ok;
            ok = WritePng(base + "-shadow-" + std::to_string(f) + ".png",
                          Paint(kChip, kChip, [&](double x, double y) { return ShadowAt(gem, x, y); })) &&
                 ok;
        }
    }
    ok = WritePng(folder + "/cross.png", Paint(kChip, kChip, CrossAt)) && ok;
    ok = WritePng(folder + "/lightning.png", Paint(kChip, kChip, LightningAt)) && ok;
    ok = WritePng(folder + "/bomb.png", Paint(kChip, kChip, BombAt)) && ok;
    return ok;
}

} // namespace m3gfx
