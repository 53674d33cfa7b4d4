// Stage 1: a green valley under a morning sky, a fall from the left cliff, a lake at the right
// foot, and rocks with a banner in front.
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {
namespace {

void Background(Canvas& c) {
    cairo_t* cr = c.cr;
    FillVGradient(cr, 0, 0, 1366, 768,
                  {{0, Hex(0x5d93cc)}, {0.35, Hex(0xa9cde6)}, {0.55, Hex(0xf1e4c6)}, {1, Hex(0xf1e4c6)}});
    Glow(cr, 330, 150, 380, Hex(0xfff2cf), 0.55);
    // Far ranges in the haze, then nearer ones, darker and greener.
    Ridge(cr, 0, 1366, 420, 768, {70, 260, 11, Hex(0x9db4cf), Hex(0xc9d6df), 0.25, 1.6});
    Ridge(cr, 0, 1366, 460, 768, {55, 200, 12, Hex(0x7d9bb1), Hex(0xa7b9b8), 0.3, 1.4});
    Ridge(cr, 0, 1366, 500, 768, {40, 160, 13, Hex(0x6f9474), Hex(0x8fae7a), 0.3, 1.1});
    // The valley floor.
    cairo_move_to(cr, 0, 520);
    for (int x = 0; x <= 1366; x += 8)
        cairo_line_to(cr, x, 512 + 14 * std::sin(x / 170.0) + 10 * Fbm1(x / 90.0, 14));
    cairo_line_to(cr, 1366, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    FillLinear(cr, 0, 505, 0, 768, {0.55, 0.70, 0.36}, {0.30, 0.50, 0.22});
    Dice dice(101);
    for (int i = 0; i < 60; ++i)
        SoftEllipse(cr, dice.real(0, 1366), dice.real(530, 760), dice.real(40, 140), dice.real(6, 16),
                    dice.real(0, 1) < 0.5 ? Hex(0xa9c46a) : Hex(0x3f6a2c), 0.35);
    // The lake at the right foot, where the water sparkles.
    cairo_move_to(cr, 800, 768);
    cairo_curve_to(cr, 820, 700, 900, 664, 1030, 662);
    cairo_curve_to(cr, 1180, 660, 1300, 650, 1366, 655);
    cairo_line_to(cr, 1366, 768);
    cairo_close_path(cr);
    FillLinear(cr, 0, 650, 0, 768, {0.62, 0.80, 0.90}, {0.20, 0.42, 0.62});
    for (int i = 0; i < 40; ++i)
        SoftEllipse(cr, dice.real(860, 1366), dice.real(675, 765), dice.real(20, 70), 1.5, {1, 1, 1}, 0.35);
    // The river from the foot of the fall to the lake.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Banks, water, then the light on it.
    const struct {
        double width, alpha;
        std::uint32_t colour;
    } river[] = {{26, 0.5, 0x6f8f4a}, {16, 0.95, 0x7fb4d0}, {8, 0.8, 0xa8d4e8}, {2.5, 0.6, 0xf0fbff}};
    for (const auto& band : river) {
        cairo_move_to(cr, 395, 445);
        cairo_curve_to(cr, 470, 560, 640, 600, 760, 660);
        cairo_curve_to(cr, 820, 690, 860, 700, 900, 705);
        SetColor(cr, Hex(band.colour), band.alpha);
        cairo_set_line_width(cr, band.width);
        cairo_stroke(cr);
    }
    // The left cliff the fall pours from: its lip at (380, 336).
    cairo_move_to(cr, 0, 250);
    cairo_curve_to(cr, 120, 230, 260, 300, 384, 334);
    cairo_curve_to(cr, 400, 380, 392, 420, 420, 470);
    cairo_curve_to(cr, 450, 540, 430, 600, 470, 640);
    cairo_line_to(cr, 0, 680);
    cairo_close_path(cr);
    PaintRock(cr, 0, 240, 480, 680, Hex(0xa39a8a), Hex(0x4b4a52), 15);
    // Moss on the cliff top.
    cairo_move_to(cr, 0, 246);
    cairo_curve_to(cr, 120, 226, 260, 296, 386, 332);
    SetColor(cr, Hex(0x6f9a4a), 0.9);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    PaintFall(cr, 380, 336, 100, 16, 30, 0.9);
    PaintFall(cr, 412, 436, 40, 22, 4, 0.7);
    // Trees on the far meadow, kept small away from the middle.
    for (const double tx : {150.0, 215.0, 1010.0, 1290.0, 1330.0}) {
        Dice tree(static_cast<std::uint32_t>(tx));
        PaintTree(cr, tx, tx < 400 ? 300 : 540, tx < 400 ? 60 : 90, Hex(0x4f7f3a), tree);
    }
    // A morning haze lying in the valley.
    for (int i = 0; i < 8; ++i)
        SoftEllipse(cr, 100 + i * 180, 490 + dice.real(-15, 15), 260, 50, Hex(0xf6f0e0), 0.22);
    Grain(c, 0.06, 17);
}

void FirstPlan(Canvas& c) {
    cairo_t* cr = c.cr;
    // Rocks rising at the left, where the banner's pole stands.
    cairo_move_to(cr, 0, 380);
    cairo_curve_to(cr, 80, 370, 180, 420, 240, 470);
    cairo_curve_to(cr, 300, 520, 320, 600, 390, 660);
    cairo_curve_to(cr, 430, 700, 520, 720, 600, 740);
    cairo_line_to(cr, 640, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    PaintRock(cr, 0, 370, 640, 768, Hex(0x7d7468), Hex(0x2f2c33), 21);
    Dice dice(23);
    PaintGrass(cr, 0, 250, 392, 22, Hex(0x5c8a3a), dice);
    PaintGrass(cr, 300, 600, 742, 26, Hex(0x4f7d32), dice);
    // The banner's pole: its top at (267, 428).
    cairo_rectangle(cr, 262, 424, 9, 120);
    FillLinear(cr, 262, 0, 271, 0, {0.55, 0.38, 0.22}, {0.28, 0.17, 0.10});
    cairo_arc(cr, 266.5, 424, 7, 0, 2 * M_PI);
    SetColor(cr, Hex(0xd8b04a));
    cairo_fill(cr);
    // Leaves hanging into the top-left corner, framing the view.
    for (int i = 0; i < 26; ++i) {
        const double x = dice.real(-20, 260), y = dice.real(-20, 120 - x * 0.3);
        SoftEllipse(cr, x, y, dice.real(30, 55), dice.real(18, 30),
                    dice.real(0, 1) < 0.5 ? Hex(0x2f5a2a) : Hex(0x4d7f38), 0.95);
    }
    // Bushes at the right bottom corner, clear of the lake's sparkle.
    for (int i = 0; i < 12; ++i)
        SoftEllipse(cr, dice.real(1300, 1380), dice.real(560, 660), dice.real(30, 50), dice.real(25, 40),
                    Hex(0x36602c), 0.9);
    Grain(c, 0.07, 24);
}

void Cloth(Canvas& c) {
    cairo_t* cr = c.cr;
    // The rod across the top, then the cloth hanging in folds with a forked hem.
    cairo_move_to(cr, 8, 6);
    cairo_line_to(cr, 124, 6);
    cairo_curve_to(cr, 126, 60, 120, 120, 124, 158);
    cairo_line_to(cr, 66, 132);
    cairo_line_to(cr, 8, 158);
    cairo_curve_to(cr, 12, 120, 6, 60, 8, 6);
    cairo_close_path(cr);
    cairo_pattern_t* folds = cairo_pattern_create_linear(8, 0, 124, 0);
    for (int i = 0; i <= 6; ++i) {
        const double k = i % 2 ? 0.75 : 1.0;
        cairo_pattern_add_color_stop_rgb(folds, i / 6.0, 0.72 * k, 0.12 * k, 0.14 * k);
    }
    cairo_set_source(cr, folds);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(folds);
    SetColor(cr, Hex(0xe0b64e));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A golden sun in the middle: the same either way round.
    cairo_arc(cr, 66, 62, 18, 0, 2 * M_PI);
    SetColor(cr, Hex(0xf0c75a));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, 66 + std::cos(a) * 22, 62 + std::sin(a) * 22);
        cairo_line_to(cr, 66 + std::cos(a) * 31, 62 + std::sin(a) * 31);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2, 2, 128, 8);
    SetColor(cr, Hex(0x5a3a1e));
    cairo_fill(cr);
    Grain(c, 0.05, 25, 2);
}

} // namespace

bool PaintGiants(const std::string& game) {
    const std::string dir = game + "gfx/backgrounds/Giants/";
    Canvas back(1366, 768), front(1366, 768), cloth(132, 168);
    Background(back);
    FirstPlan(front);
    Cloth(cloth);
    return back.SaveJpeg(dir + "Background.jpg") && front.SavePng(dir + "FirstPlan.png") &&
           cloth.SavePng(dir + "Cloth.png") &&
           SaveCloud(dir + "Cloud-0.png", 420, 190, {1, 1, 1}, Hex(0xb9c8dc), 0.95, 31) &&
           SaveCloud(dir + "Cloud-1.png", 340, 160, {1, 1, 1}, Hex(0xc3cfe0), 0.9, 32);
}

} // namespace bdgen
