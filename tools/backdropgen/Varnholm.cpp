// Stage 5: varnholm, the northern fortress above its fjord at dusk, the northern lights over the
// snowy peaks and mist drifting low over the water.
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {
namespace {

// Four overlapping triangles, the lower ones wider, lighter and painted over the upper. The point
// (x, y) is not the foot: at h = 100 the tip is 100 above y and the lowest tier ends 31 below it.
void Pine(cairo_t* cr, const double x, const double y, const double h, const Rgb& c) {
    for (int k = 0; k < 4; ++k) {
        const double top = y - h + k * h * 0.2, base = y - h * 0.25 + k * h * 0.22 - h * 0.1;
        const double half = h * (0.12 + k * 0.06);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, base);
        cairo_line_to(cr, x - half, base);
        cairo_close_path(cr);
        SetColor(cr, Lit(c, 0.85 + k * 0.08));
        cairo_fill(cr);
    }
}

// (x, y) is the left foot of the curtain wall, which is 300 wide and 60 high. The towers are
// measured up from the same y.
void Fortress(cairo_t* cr, const double x, const double y) {
    const Rgb stone = Hex(0x5a5a78), lit = Hex(0x8a86a0);
    auto tower = [&](const double tx, const double w, const double h) {
        cairo_rectangle(cr, tx, y - h, w, h);
        // The gradient runs sideways only, so its y values can stay 0 for a tower of whatever
        // height.
        FillLinear(cr, tx, 0, tx + w, 0, lit, {stone.r * 0.7, stone.g * 0.7, stone.b * 0.7});
        // A pointed roof with a dusting of snow.
        cairo_move_to(cr, tx - 4, y - h);
        cairo_line_to(cr, tx + w / 2, y - h - w * 1.1);
        cairo_line_to(cr, tx + w + 4, y - h);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x3a3450));
        cairo_fill(cr);
        cairo_move_to(cr, tx + w * 0.1, y - h - w * 0.5);
        cairo_line_to(cr, tx + w / 2, y - h - w * 1.1);
        cairo_line_to(cr, tx + w * 0.6, y - h - w * 0.7);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xe8eef8), 0.85);
        cairo_fill(cr);
        // Windows start 14 below the tower's top and repeat every 22. A tower 190 high gets eight;
        // the limit of y - 10 keeps a window 9 high from reaching the foot.
        for (double wy = y - h + 14; wy < y - 10; wy += 22) {
            cairo_rectangle(cr, tx + w / 2 - 3, wy, 6, 9);
            SetColor(cr, Hex(0xffd070));
            cairo_fill(cr);
            Glow(cr, tx + w / 2, wy + 4, 12, Hex(0xffc060), 0.4);
        }
    };
    // The curtain wall with its merlons, then the towers.
    cairo_rectangle(cr, x, y - 60, 300, 60);
    SetColor(cr, stone);
    cairo_fill(cr);
    // The merlons reuse the stone colour still set on the context. At a pitch of 16 there are 19,
    // the last ending at x + 297, inside the wall.
    for (double mx = x; mx < x + 300; mx += 16) {
        cairo_rectangle(cr, mx, y - 70, 9, 10);
        cairo_fill(cr);
    }
    FillVGradient(cr, x, y - 62, 300, 6, {{0, Hex(0xdde6f4)}, {1, Hex(0x9aa0c0)}});
    tower(x - 20, 44, 120);
    tower(x + 110, 60, 190);
    tower(x + 200, 36, 100);
    tower(x + 290, 40, 140);
}

// Painted strictly from back to front, since each layer hides part of the one before. One Dice
// serves the lights, stars, glints and pines, so an extra draw early on changes everything random
// after it, apart from the ridges and rocks with their own seeds.
void Background(Canvas& c) {
    cairo_t* cr = c.cr;
    FillVGradient(cr, 0, 0, 1366, 768,
                  {{0, Hex(0x1c2350)},
                   {0.3, Hex(0x35507e)},
                   {0.52, Hex(0xc4a0a8)},
                   {0.6, Hex(0xf0c89a)},
                   {1, Hex(0xf0c89a)}});
    // The northern lights: soft green curtains, painted apart and blurred.
    Dice dice(501);
    // A separate surface is needed because Blur works on a whole canvas and would smear the sky
    // too. The strands begin between y 20 and 160 and end by 290, which leaves the blur room above
    // the lower edge of 360.
    Canvas lights(1366, 360);
    for (int i = 0; i < 70; ++i) {
        const double x = i * 20.0 + dice.real(-8, 8);
        const double y = 90 + 50 * std::sin(x / 230.0) + 20 * std::sin(x / 71.0);
        cairo_t* lc = lights.cr;
        cairo_move_to(lc, x, y);
        cairo_line_to(lc, x + 6, y + 130);
        // The gradient follows each strand's own y and is clear at both ends, so the stroke ends
        // don't show.
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, y, 0, y + 130);
        cairo_pattern_add_color_stop_rgba(pat, 0, 0.5, 1, 0.7, 0);
        cairo_pattern_add_color_stop_rgba(pat, 0.3, 0.45, 1, 0.65, 0.22);
        cairo_pattern_add_color_stop_rgba(pat, 1, 0.3, 0.8, 0.7, 0);
        cairo_set_source(lc, pat);
        cairo_set_line_width(lc, 26);
        cairo_stroke(lc);
        cairo_pattern_destroy(pat);
    }
    Blur(lights, 7);
    cairo_set_source_surface(cr, lights.surface, 0, 0);
    cairo_paint(cr);
    for (int i = 0; i < 90; ++i)
        Glow(cr, dice.real(0, 1366), dice.real(0, 250), dice.real(1, 2.4), {1, 1, 1}, dice.real(0.5, 0.9));
    // Snowy peaks, then darker forested hills.
    Ridge(cr, 0, 1366, 420, 768, {120, 150, 51, Hex(0xe6ecf6), Hex(0x6a74a0), 0.6, 1.8});
    Ridge(cr, 0, 1366, 490, 768, {50, 160, 52, Hex(0x4a5878), Hex(0x34405e), 0.2, 1.3});
    // The fortress hill at the right.
    cairo_move_to(cr, 900, 560);
    cairo_curve_to(cr, 1000, 460, 1100, 420, 1250, 420);
    cairo_curve_to(cr, 1320, 420, 1366, 440, 1366, 450);
    cairo_line_to(cr, 1366, 560);
    cairo_close_path(cr);
    PaintRock(cr, 900, 410, 1366, 560, Hex(0x6a6a88), Hex(0x2a2c44), 53);
    Fortress(cr, 1040, 430);
    // The fjord, mirroring the sky.
    FillVGradient(cr, 0, 540, 1366, 228, {{0, Hex(0xd8b8a8)}, {0.2, Hex(0x6a7aa0)}, {1, Hex(0x1e2a4c)}});
    for (int i = 0; i < 120; ++i)
        SoftEllipse(cr, dice.real(0, 1366), dice.real(548, 766), dice.real(20, 80), 1.3, Hex(0xf0d8c0), 0.3);
    // Reflections of the fortress lamps, stepping right and down from (1100, 600) to (1250, 660).
    for (int i = 0; i < 6; ++i)
        SoftEllipse(cr, 1100 + i * 30, 600 + i * 12, 8, 30, Hex(0xffc060), 0.25);
    // The near shore at the left with its pines.
    cairo_move_to(cr, 0, 470);
    cairo_curve_to(cr, 100, 470, 220, 520, 300, 580);
    cairo_curve_to(cr, 340, 620, 360, 700, 380, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    PaintRock(cr, 0, 460, 380, 768, Hex(0x5a6a7a), Hex(0x1e2438), 54);
    for (int i = 0; i < 14; ++i) {
        const double x = dice.real(0, 300);
        // The pines follow the falling shore: at x = 0 their y lies between 500 and 540, at x =
        // 300 between 605 and 645.
        Pine(cr, x, 500 + x * 0.35 + dice.real(0, 40), dice.real(60, 110), Hex(0x27404a));
    }
    for (int i = 0; i < 12; ++i)
        Pine(cr, dice.real(1280, 1366), dice.real(470, 540), dice.real(50, 80), Hex(0x2a3c4a));
    // Grain goes last so that it covers every layer alike.
    Grain(c, 0.045, 55);
}

} // namespace

bool PaintVarnholm(const std::string& game) {
    const std::string dir = game + "gfx/backgrounds/varnholm/";
    Canvas back(1366, 768);
    Background(back);
    bool ok = back.SaveJpeg(dir + "Background.jpg");
    // Clouds shrink from 380 by 110 to 290 by 86, each with its own seed. Once a save fails, the
    // && skips the remaining clouds.
    for (int i = 0; i < 4; ++i)
        ok = ok && SaveCloud(dir + "Cloud-" + std::to_string(i) + ".png", 380 - i * 30, 110 - i * 8,
                             Hex(0xf4ecf0), Hex(0x98a0c0), 0.26, 560 + i);
    return ok;
}

} // namespace bdgen
