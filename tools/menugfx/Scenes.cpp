/*
 * Paints the three full-screen scenes. MakeTown lays out the houses once per scene, and TownAt
 * then looks up what building, if any, a pixel falls on. Scene works from back to front for each
 * pixel: sky, mountains, hills, town, flag, woods and near ground, with later layers replacing
 * earlier ones. A single flag switches the colours between day and night, so the menu and the
 * credits show the same landscape. The splash card shares none of that and is a plain glow with
 * lettering.
 */
#include "tools/menugfx/Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace menugfx {

using m3gfx::Fractal;
using m3gfx::Noise;

namespace {

// A house of the town: wall from x0 to x1 standing on `base`, a roof up to `roofTop`.
struct House {
    // y grows downward, so roofTop <= wallTop < base; equal tops mark a flat roof with
    // battlements.
    double x0, x1, base, wallTop, roofTop;
    Rgba wall, roof;
};

double HillY(double x) {
    // The hilltop is at y = 540 in the middle of the picture and falls to about 727 at the sides.
    return 540 + 0.0004 * (x - 683) * (x - 683);
}
double NearY(double x) {
    // Two smooth mounds, 150 px high around x = 120 and 130 px high around x = 1270, leave the
    // middle open for the town.
    return 700 - 150 * std::exp(-std::pow((x - 120) / 260, 2)) -
           130 * std::exp(-std::pow((x - 1270) / 230, 2)) + 14 * Fractal(x / 90, 2.5, 71);
}
double FarY(double x) {
    return 440 - 110 * Fractal(x / 230, 0.3, 51) - 25 * std::sin(x / 170);
}
double MidY(double x) {
    return 500 - 40 * Fractal(x / 150, 1.3, 61);
}

std::vector<House> MakeTown() {
    std::vector<House> town;
    // The fixed seed gives the same town on each run and in both scenes. The houses depend on the
    // order of the draws, so adding or moving one rearranges those after it.
    m3gfx::Dice dice(20261219);
    const Rgba walls[] = {Col(235, 222, 190), Col(220, 200, 160), Col(240, 232, 214), Col(205, 190, 170)};
    const Rgba roofs[] = {Col(190, 60, 45), Col(170, 80, 40), Col(60, 90, 170), Col(150, 50, 60)};
    // The keep and its towers first, so the houses in front hide their feet.
    const Rgba stone = Col(205, 200, 190), slate = Col(55, 85, 165);
    town.push_back({628, 738, 560, 450, 450, stone, stone});
    town.push_back({606, 640, 560, 420, 370, stone, slate});
    town.push_back({726, 760, 560, 420, 370, stone, slate});
    town.push_back({666, 700, 560, 390, 318, stone, slate});
    for (int i = 0; i < 34; ++i) {
        const double cx = dice.real(380, 990);
        const double w = dice.real(30, 56);
        // The foot is set at least 14 px below the hill line at the house's middle, so the slope
        // leaves no gap under its walls.
        const double base = HillY(cx) + 14 + dice.real(0, 30);
        const double wall = dice.real(26, 40), roof = dice.real(18, 30);
        // One index picks both wall and roof, so the colours come in four fixed pairs.
        const int kind = static_cast<int>(dice.real(0, 4));
        town.push_back(
            {cx - w / 2, cx + w / 2, base, base - wall, base - wall - roof, walls[kind], roofs[kind]});
    }
    // Nearer houses stand lower on the slope and are drawn later.
    std::stable_sort(town.begin() + 4, town.end(),
                     [](const House& a, const House& b) { return a.base < b.base; });
    return town;
}

enum Hit { None, Building, Window };

// The colour of the town at a pixel, lit by day or by its windows at night.
Hit TownAt(const std::vector<House>& town, double x, double y, bool night, Rgba& out) {
    // The list runs from back to front and a later hit overwrites an earlier one, so the whole
    // list is walked. When nothing is hit, out stays as it was.
    Hit hit = None;
    for (const House& h : town) {
        // The 4 px allowance at each side is for the eaves; walls are tested again at their true
        // width below.
        if (x < h.x0 - 4 || x > h.x1 + 4 || y < h.roofTop || y > h.base) continue;
        const double mid = (h.x0 + h.x1) / 2, half = (h.x1 - h.x0) / 2 + 4;
        // The towers' roofs are 50 and 72 px tall and the houses' 18 to 30, so 40 tells them
        // apart.
        const bool tower = h.roofTop < h.wallTop - 40;
        if (y < h.wallTop) {
            // A pointed roof for the towers, a gable for the houses.
            const double t = (y - h.roofTop) / (h.wallTop - h.roofTop);
            if (std::abs(x - mid) > half * t) continue;
            Rgba roof = h.roof;
            roof = m3gfx::Shade(roof, x < mid ? 1.15 : 0.8);
            // The comparison counts as 1 or 0 and darkens the first 1.2 px of each 6 px row,
            // drawing courses of tiles on houses only.
            if (!tower) roof = Mix(roof, Col(0, 0, 0), (std::fmod(y - h.roofTop, 6.0) < 1.2) * 0.15);
            out = roof;
            hit = Building;
            continue;
        }
        if (x < h.x0 || x > h.x1) continue;
        Rgba wall = m3gfx::Shade(h.wall, x < mid ? 1.05 : 0.82);
        if (h.roofTop == h.wallTop) {
            // The keep's battlements.
            if (y < h.wallTop + 8 && std::fmod(x - h.x0, 16.0) > 10) continue;
        }
        // Windows repeat every 14 px across and 16 px down from the wall's top left, each about 5
        // x 7, and stop 6 px above the foot.
        const double wx = std::fmod(x - h.x0 + 2, 14.0), wy = std::fmod(y - h.wallTop, 16.0);
        const bool window = wx > 6 && wx < 11 && wy > 6 && wy < 13 && y < h.base - 6;
        if (window) wall = night ? Col(255, 210, 110) : Col(70, 80, 110);
        out = wall;
        hit = window ? Window : Building;
    }
    return hit;
}

Picture Scene(const bool night) {
    const std::vector<House> town = MakeTown();
    return m3gfx::Paint(
        1366, 768,
        [&](double px, double py) {
            // Back to pixels from the top left, the system in which the hills and the town are
            // given.
            const double x = px + 683, y = py + 384;
            const double dark = night ? 1.0 : 0.0;
            // The sky, the sun or the moon, and clouds.
            Rgba c = night ? Mix(Col(8, 12, 38), Col(48, 40, 92), Smooth(0, 520, y))
                           : Mix(Col(60, 120, 205), Col(200, 230, 245), Smooth(0, 470, y));
            const double sun = std::hypot(x - 1120, y - 120);
            if (night) {
                // One noise value for each 7 px cell decides whether it holds a star; the dot
                // itself is drawn round the cell's middle.
                const double star = Noise(std::floor(x / 7), std::floor(y / 7), 11);
                const double twinkle =
                    Clamp01(1.6 - std::hypot(std::fmod(x, 7.0) - 3.5, std::fmod(y, 7.0) - 3.5));
                // Brightness grows from nothing at the threshold: a value of 0.98 gives 0.64 at
                // the dot's centre.
                if (star > 0.94 && y < 460) c = Mix(c, Col(255, 255, 235), twinkle * (star - 0.94) * 16);
                c = Mix(c, Col(120, 130, 200), std::exp(-sun / 120) * 0.5);
                c = Mix(c, Col(250, 245, 220), Clamp01(46 - sun));
            } else {
                c = Mix(c, Col(255, 245, 200), std::exp(-sun / 170) * 0.75);
                c = Mix(c, Col(255, 255, 235), Clamp01(50 - sun));
            }
            // The first factor keeps only the denser parts of the noise as clouds, and the second
            // thins them out between y = 300 and 470, toward the horizon.
            const double cloud = Smooth(0.56, 0.78, Fractal(x / 260, y / 80, 41)) * Smooth(470, 300, y);
            const Rgba cloudColour =
                night ? Col(70, 70, 120)
                      : Mix(Col(255, 255, 255), Col(190, 200, 220), Noise(x / 40, y / 25, 43));
            c = Mix(c, cloudColour, cloud * (night ? 0.5 : 0.9));
            // Far mountains with snow, then hazy hills.
            const double far = FarY(x);
            if (y > far) {
                Rgba m = night ? Col(34, 36, 80)
                               : Mix(Col(130, 160, 205), Col(160, 185, 215), Smooth(far, far + 120, y));
                // The cap depends on how high the ridge is: full where it reaches y = 350 or
                // above, none where it stays at 410 or below.
                const double snow = (18 + 10 * Noise(x / 20, 0, 52)) * Smooth(410, 350, far);
                if (y < far + snow) m = Mix(m, night ? Col(120, 120, 170) : Col(250, 252, 255), 0.85);
                c = m;
            }
            if (y > MidY(x))
                c = night ? Col(24, 30, 62)
                          : Mix(Col(120, 170, 130), Col(150, 190, 160), Noise(x / 30, y / 30, 62) * 0.5);
            // The town's hill, its houses and keep.
            if (y > HillY(x)) {
                c = night ? Col(22, 40, 50)
                          : Mix(Col(110, 175, 80), Col(80, 150, 60), Fractal(x / 60, y / 20, 63));
                // Slanted light stripes, one every 44 units of the mixed coordinate, suggest
                // fields on the daylight slope.
                if (!night && std::fmod(x * 0.7 + y * 1.6, 44.0) < 2.5) c = Mix(c, Col(150, 200, 90), 0.5);
            }
            Rgba house;
            const Hit hit = TownAt(town, x, y, night, house);
            // At night walls and roofs sink 72 per cent into dark blue, but windows keep their
            // full colour and seem lit.
            if (hit != None) c = night && hit == Building ? Mix(house, Col(20, 24, 60), 0.72) : house;
            // The flag on the tall tower.
            if (x > 682 && x < 684 && y > 290 && y < 318) c = Col(90, 60, 40);
            // The free edge sways by 4 px with the row, which gives the cloth its wave.
            if (x > 684 && x < 712 + 4 * std::sin(y / 4) && y > 290 && y < 306)
                c = night ? Col(80, 30, 40) : Col(210, 40, 40);
            // Near hills with their wood, framing the menu's panels.
            const double near = NearY(x);
            // Noise at two widths, 14 and 55 px, varies single crowns and whole groups of trees.
            // The row is fixed, so the line depends on x alone.
            const double treeline = near - 22 - 30 * Noise(x / 14, 3, 72) - 20 * Noise(x / 55, 4, 73);
            if (y > treeline) {
                Rgba wood =
                    night ? Col(10, 24, 26) : Mix(Col(40, 110, 45), Col(20, 70, 35), Noise(x / 9, y / 9, 74));
                wood = Mix(wood, night ? Col(30, 50, 60) : Col(120, 190, 80),
                           Smooth(treeline + 8, treeline, y) * 0.6);
                c = wood;
            }
            // Drawn after the wood, so the trees show only between their tops and the ground line.
            if (y > near) {
                c = night ? Col(12, 26, 30) : Mix(Col(90, 165, 60), Col(40, 100, 40), Smooth(near, 768, y));
                c = Mix(c, night ? Col(20, 36, 40) : Col(130, 190, 80), Fractal(x / 25, y / 12, 75) * 0.3);
            }
            // A soft darkening toward the corners.
            const double vignette = std::hypot((x - 683) / 683, (y - 384) / 384);
            // The measure is 0 in the centre, 1 at the middle of each side and about 1.41 in the
            // corners, so darkening begins shortly before the edges. Its strength is 0.35 by day
            // and 0.65 at night.
            return Mix(c, Col(0, 0, 15), Smooth(0.8, 1.5, vignette) * (0.35 + 0.3 * dark));
        },
        2);
}

} // namespace

Picture TownBackdrop() {
    return Scene(false);
}

Picture CreditsBack() {
    Picture pic = Scene(true);
    // The middle, where the lines scroll, a little darker still.
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x)
            pic.at(x, y) = Mix(pic.at(x, y), Col(5, 8, 25), Smooth(420, 120, std::abs(x - 683.0)) * 0.35);
    return pic;
}

Picture SplashCard(const Fonts& fonts) {
    Picture pic = m3gfx::Paint(
        1366, 768,
        [](double x, double y) {
            const double r = std::hypot(x / 683, y / 384);
            Rgba c = Mix(Col(40, 60, 120), Col(8, 10, 30), Smooth(0, 1.3, r));
            // The cloudy light is strongest at the centre and ends at r = 0.7, well before the
            // borders.
            return Mix(c, Col(90, 120, 200), Smooth(0.7, 0.0, r) * Fractal(x / 160, y / 160, 81) * 0.3);
        },
        1);
    const Letters gold{Col(255, 240, 170), Col(225, 140, 30), Col(50, 24, 6), 6, 4};
    // The title's centre lies 44 px above the picture's middle and the line below it 86 px under,
    // which keeps the two apart.
    OverlayCentred(pic, Lettered(fonts.Serif(), "Quorvane II", 120, 1000, 220, gold), 683, 340);
    const Letters pale{Col(235, 240, 255), Col(170, 190, 230), Col(10, 16, 40), 3, 2};
    OverlayCentred(pic, Lettered(fonts.SerifItalic(), "Match the gems, save the town", 40, 900, 80, pale),
                   683, 470);
    return pic;
}

} // namespace menugfx
