// Stage 4: the harbour of the colossus at golden hour. Falls step down the cliffs at the left,
// a lighthouse headland at the right, the bronze statue far out, ships rocking by the quay.
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {
namespace {

// Shapes the figure in units of a hundredth of h, with its feet at (x, foot) and negative y
// pointing up. The head tops out at 96 and the torch arm at 108, so the drawing stands a little
// taller than h. For h = 230 the scale is 2.3 and the arm ends about 248 above the foot.
void Statue(cairo_t* cr, const double x, const double foot, const double h) {
    // A distant figure astride the harbour mouth, a torch raised in the right hand.
    const double s = h / 100.0;
    cairo_save(cr);
    cairo_translate(cr, x, foot);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -18, 0);
    cairo_line_to(cr, -10, -45);
    cairo_line_to(cr, -7, -72);
    cairo_line_to(cr, -14, -60);
    cairo_line_to(cr, -17, -64);
    cairo_line_to(cr, -8, -82);
    cairo_line_to(cr, -4, -86);
    // The sweep runs over the crown from lower left to lower right and stays open below. Cairo
    // joins its ends to the shoulder points, so head and body make one outline.
    cairo_arc(cr, 0, -91, 5, M_PI * 0.7, M_PI * 2.3);
    cairo_line_to(cr, 6, -84);
    cairo_line_to(cr, 10, -95);
    cairo_line_to(cr, 12, -108);
    cairo_line_to(cr, 15, -107);
    cairo_line_to(cr, 13, -92);
    cairo_line_to(cr, 9, -74);
    cairo_line_to(cr, 7, -45);
    cairo_line_to(cr, 18, 0);
    cairo_line_to(cr, 10, 0);
    cairo_line_to(cr, 1, -40);
    cairo_line_to(cr, -9, 0);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x8a6a58), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // Placed after the restore because x, foot and the scaled offsets are already canvas units;
    // inside the saved scale they would be multiplied by s twice.
    Glow(cr, x + 13.5 * s, foot - 110 * s, 26 * s, Hex(0xffd070), 0.9);
}

void Background(Canvas& c) {
    cairo_t* cr = c.cr;
    // The last two stops share a colour, so the sky stops changing at 0.78 * 768, about 599, just
    // above the sea line at 600.
    FillVGradient(cr, 0, 0, 1366, 768,
                  {{0, Hex(0x4d78b0)},
                   {0.3, Hex(0xa8b8c8)},
                   {0.58, Hex(0xf8d49a)},
                   {0.78, Hex(0xf0a868)},
                   {1, Hex(0xf0a868)}});
    Glow(cr, 860, 560, 420, Hex(0xfff0c0), 0.6);
    // The far shore with its city, and the statue over the harbour mouth.
    Ridge(cr, 0, 1366, 580, 640, {30, 220, 41, Hex(0xb89a9a), Hex(0xc8aa98), 0.15, 1.2});
    // One dice feeds the city, the sun's path and the cool glints in turn. Changing the number of
    // buildings, or the draws for one, therefore moves all the glitter that follows.
    Dice dice(401);
    for (int i = 0; i < 50; ++i) {
        const double x = dice.real(560, 1300), w = dice.real(8, 22), h = dice.real(10, 34);
        cairo_rectangle(cr, x, 600 - h, w, h);
        SetColor(cr, Mix(Hex(0xb08c88), Hex(0xe8c8a8), dice.real(0, 1)), 0.8);
        cairo_fill(cr);
    }
    // Must come before the sea: the foot lies at 606 and the sea is filled from 600 down, so the
    // water covers the last 6 units and the figure seems to stand in it.
    Statue(cr, 880, 606, 230);
    // The sea, where the sun's path glitters.
    FillVGradient(cr, 0, 600, 1366, 168, {{0, Hex(0xe8b880)}, {0.25, Hex(0x6a98b8)}, {1, Hex(0x2a5878)}});
    for (int i = 0; i < 160; ++i) {
        const double y = dice.real(604, 766);
        // The path widens towards the viewer: about 36 to either side at y = 604, about 262 at y =
        // 766. Its centre, 860, is the x of the sun's glow above.
        const double spread = (y - 600) * 1.4 + 30;
        SoftEllipse(cr, 860 + dice.real(-spread, spread), y, dice.real(8, 30), 1.4, Hex(0xfff0c8), 0.5);
    }
    for (int i = 0; i < 90; ++i)
        SoftEllipse(cr, dice.real(0, 1366), dice.real(612, 766), dice.real(20, 60), 1.2, Hex(0xa8d0e8), 0.3);
    Grain(c, 0.04, 402);
}

// Local coordinates: the picture lands 92 units lower.
void MidLayer(Canvas& c) {
    cairo_t* cr = c.cr;
    // Three terraces stepping down to the sea, a fall over each lip.
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, 62, 56);
    cairo_curve_to(cr, 70, 90, 80, 104, 120, 110);
    cairo_line_to(cr, 314, 112);
    cairo_curve_to(cr, 320, 160, 340, 196, 400, 204);
    cairo_line_to(cr, 558, 206);
    cairo_curve_to(cr, 580, 300, 600, 420, 660, 520);
    cairo_line_to(cr, 0, 520);
    cairo_close_path(cr);
    // No fill here: the outline just built is left as the current path for the rock painter. The
    // four numbers repeat its extent, so they have to follow when the terraces are reshaped.
    PaintRock(cr, 0, 20, 660, 520, Hex(0xd0a884), Hex(0x5a4048), 411);
    // Grass runs 2 units above the ledges. At a width of 8 the stroke straddles the rock's edge
    // and hides it; the three separate pieces share one stroke call.
    cairo_move_to(cr, 0, 18);
    cairo_line_to(cr, 62, 54);
    cairo_move_to(cr, 120, 108);
    cairo_line_to(cr, 314, 110);
    cairo_move_to(cr, 400, 202);
    cairo_line_to(cr, 558, 204);
    SetColor(cr, Hex(0x7a9a4a));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The falls start at the terrace lips, near x = 62, 314 and 558, and go on after the grass so
    // that water crosses it. The pools below have their own x values; move a fall and its pool
    // together.
    PaintFall(cr, 60, 58, 230, 16, 4, 0.85);
    PaintFall(cr, 312, 114, 210, 14, 4, 0.85);
    PaintFall(cr, 556, 208, 140, 12, 3, 0.8);
    // A pool at the foot of every fall, spilling into the sea.
    for (const double x : {64.0, 316.0, 559.0})
        SoftEllipse(cr, x, 510, 60, 10, {1, 1, 1}, 0.55);
    // The lighthouse headland at the right.
    cairo_move_to(cr, 1366, 250);
    cairo_curve_to(cr, 1280, 260, 1180, 330, 1120, 420);
    cairo_curve_to(cr, 1090, 470, 1060, 500, 1040, 520);
    cairo_line_to(cr, 1366, 520);
    cairo_close_path(cr);
    PaintRock(cr, 1040, 250, 1366, 520, Hex(0xc89c80), Hex(0x4a3840), 412);
    cairo_move_to(cr, 1160, 390);
    cairo_line_to(cr, 1172, 240);
    cairo_line_to(cr, 1200, 240);
    cairo_line_to(cr, 1212, 388);
    cairo_close_path(cr);
    // Both gradient points have y = 0, so the colour varies across the tower only: bright on the
    // left, the side of the low sun, and dark on the right.
    FillLinear(cr, 1160, 0, 1212, 0, {0.98, 0.92, 0.82}, {0.62, 0.52, 0.50});
    for (const double y : {270.0, 320.0, 365.0}) {
        cairo_rectangle(cr, 1164, y + 0.0, 44, 8);
        SetColor(cr, Hex(0xa84838));
        cairo_fill(cr);
    }
    // The lamp room rests on the tower's top at 240 and overhangs it by 4 on both sides. The glow
    // is painted afterwards, over the dark box, at its middle x of 1186.
    cairo_rectangle(cr, 1168, 216, 36, 24);
    SetColor(cr, Hex(0x5a4a48));
    cairo_fill(cr);
    Glow(cr, 1186, 226, 46, Hex(0xfff0a0), 0.9);
    Dice dice(413);
    for (int i = 0; i < 9; ++i) {
        // Houses step 14 right and 6 down, less than their 20 by 22 size, so they overlap and
        // later ones stand in front. Jitter aside, the last is at (1342, 468).
        const double x = 1230 + i * 14 + dice.real(-4, 4), y = 420 + i * 6 + dice.real(-6, 6);
        cairo_rectangle(cr, x, y, 20, 22);
        SetColor(cr, Hex(0xf0e0c8));
        cairo_fill(cr);
        cairo_move_to(cr, x - 3, y);
        cairo_line_to(cr, x + 10, y - 12);
        cairo_line_to(cr, x + 23, y);
        SetColor(cr, Hex(0xb85a3a));
        cairo_fill(cr);
    }
    Grain(c, 0.05, 414);
}

// Local coordinates: the picture lands 36 units lower.
void FirstPlan(Canvas& c) {
    cairo_t* cr = c.cr;
    // Ruined columns framing both edges.
    for (const double x : {-6.0, 1306.0}) {
        const double top = x < 100 ? 140 : 80;
        cairo_rectangle(cr, x, top, 56, 732 - top);
        // Built per column, since the gradient's ends are canvas positions and must follow x.
        cairo_pattern_t* col = cairo_pattern_create_linear(x, 0, x + 56, 0);
        cairo_pattern_add_color_stop_rgb(col, 0, 0.95, 0.86, 0.72);
        cairo_pattern_add_color_stop_rgb(col, 0.4, 0.85, 0.74, 0.62);
        cairo_pattern_add_color_stop_rgb(col, 1, 0.45, 0.36, 0.36);
        cairo_set_source(cr, col);
        cairo_fill(cr);
        cairo_pattern_destroy(col);
        for (int f = 1; f < 5; ++f) {
            cairo_move_to(cr, x + f * 11, top);
            cairo_line_to(cr, x + f * 11, 732);
        }
        SetColor(cr, Hex(0x5a4a48), 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The capital juts out 10 on both sides and reaches 2 below the shaft's top, so no gap
        // shows between them.
        cairo_rectangle(cr, x - 10, top - 22, 76, 24);
        SetColor(cr, Hex(0xd8c4a8));
        cairo_fill(cr);
    }
    // Rocks at the foot of each column.
    cairo_move_to(cr, 0, 560);
    cairo_curve_to(cr, 60, 540, 140, 580, 180, 640);
    cairo_line_to(cr, 200, 732);
    cairo_line_to(cr, 0, 732);
    cairo_close_path(cr);
    PaintRock(cr, 0, 540, 200, 732, Hex(0xb08870), Hex(0x3a2c30), 421);
    cairo_move_to(cr, 1366, 520);
    cairo_curve_to(cr, 1300, 520, 1220, 580, 1190, 640);
    cairo_line_to(cr, 1180, 732);
    cairo_line_to(cr, 1366, 732);
    cairo_close_path(cr);
    PaintRock(cr, 1180, 520, 1366, 732, Hex(0xb08870), Hex(0x3a2c30), 422);
    Dice dice(423);
    for (int i = 0; i < 16; ++i) {
        const bool left = i % 2 == 0;
        SoftEllipse(cr, left ? dice.real(0, 160) : dice.real(1200, 1366), dice.real(520, 600),
                    dice.real(20, 40), dice.real(14, 26),
                    dice.real(0, 1) < 0.5 ? Hex(0x5a7a3a) : Hex(0x88a050), 0.9);
    }
    Grain(c, 0.05, 424);
}

void Down(Canvas& c) {
    cairo_t* cr = c.cr;
    // The quay wall in front of the moored ships: dressed stone with a lit top.
    cairo_rectangle(cr, 0, 14, c.w, c.h - 14);
    PaintRock(cr, 0, 14, c.w, c.h, Hex(0xc8a888), Hex(0x5a4440), 431);
    for (int row = 0; row < 4; ++row) {
        // Courses start at 14, 38, 62 and 86, which carries the joints past the canvas bottom at
        // 108. Odd rows shift by 40, half a block, so upright joints don't line up from one row to
        // the next.
        const double y = 14 + row * 24;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, c.w, y);
        for (double x = (row % 2) * 40; x < c.w; x += 80) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 24);
        }
    }
    SetColor(cr, Hex(0x4a3430), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Painted after the joints: the slab spans 8 to 20 and covers the topmost joint line at 14.
    FillVGradient(cr, 0, 8, c.w, 12, {{0, Hex(0xf8e0b8)}, {1, Hex(0xb89878)}});
    for (double x = 60; x < c.w; x += 180) {
        cairo_rectangle(cr, x, 0, 16, 14);
        SetColor(cr, Hex(0x3a3030));
        cairo_fill(cr);
        cairo_rectangle(cr, x - 3, 0, 22, 4);
        cairo_fill(cr);
    }
    Grain(c, 0.05, 432);
}

// A ship seen from the side, its keel at (kx, ky), a mast rising from it.
bool Ship(const std::string& path, const int w, const int h, const double kx, const double ky,
          const int seed) {
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // Offsets below are in units of a ship 112 tall. The masthead is 104 units above the keel, so
    // ky must be at least 104 * s: with h = 112 and ky = 107 the mast starts at y = 3.
    const double s = h / 112.0;
    // Hull.
    cairo_move_to(cr, kx - 30 * s, ky - 22 * s);
    cairo_line_to(cr, kx + 36 * s, ky - 24 * s);
    cairo_curve_to(cr, kx + 30 * s, ky - 8 * s, kx + 20 * s, ky, kx, ky);
    cairo_curve_to(cr, kx - 16 * s, ky, kx - 26 * s, ky - 8 * s, kx - 30 * s, ky - 22 * s);
    cairo_close_path(cr);
    FillLinear(cr, 0, ky - 24 * s, 0, ky, {0.62, 0.38, 0.22}, {0.30, 0.16, 0.10});
    cairo_move_to(cr, kx - 29 * s, ky - 18 * s);
    cairo_line_to(cr, kx + 34 * s, ky - 20 * s);
    SetColor(cr, Hex(0xe0c070));
    cairo_set_line_width(cr, 2 * s);
    cairo_stroke(cr);
    // Mast and sails, lit by the low sun.
    cairo_rectangle(cr, kx - 1.5 * s, ky - 104 * s, 3 * s, 82 * s);
    SetColor(cr, Hex(0x4a2c1c));
    cairo_fill(cr);
    // Both side edges bow to the right, so the sail looks filled by wind from the left. It is
    // opaque and hides the mast between 92 and 32 units up.
    cairo_move_to(cr, kx - 24 * s, ky - 92 * s);
    cairo_curve_to(cr, kx - 14 * s, ky - 70 * s, kx - 14 * s, ky - 50 * s, kx - 24 * s, ky - 32 * s);
    cairo_line_to(cr, kx + 26 * s, ky - 32 * s);
    cairo_curve_to(cr, kx + 32 * s, ky - 50 * s, kx + 32 * s, ky - 70 * s, kx + 26 * s, ky - 92 * s);
    cairo_close_path(cr);
    FillLinear(cr, kx - 24 * s, 0, kx + 30 * s, 0, {0.86, 0.80, 0.70}, {1.0, 0.96, 0.88});
    // The seed has no other use here: odd puts a red wedge on the sail, even leaves it plain.
    if (seed % 2) {
        cairo_move_to(cr, kx - 8 * s, ky - 88 * s);
        cairo_line_to(cr, kx + 12 * s, ky - 88 * s);
        cairo_line_to(cr, kx + 2 * s, ky - 36 * s);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xb84838), 0.8);
        cairo_fill(cr);
    }
    cairo_move_to(cr, kx, ky - 104 * s);
    cairo_line_to(cr, kx + 10 * s, ky - 100 * s);
    cairo_line_to(cr, kx, ky - 96 * s);
    SetColor(cr, Hex(0xc83a30));
    cairo_fill(cr);
    return c.SavePng(path);
}

} // namespace

// The game path is joined as it is, so it must end with a separator. All four layers are painted
// before the first save; from then on the first failure skips the remaining files and the result
// is false.
bool PaintColosus(const std::string& game) {
    const std::string dir = game + "gfx/backgrounds/Colosus/";
    // The two shorter layers make up for their lower placing: 676 + 92 and 732 + 36 both give 768,
    // so their bottoms meet the background's.
    Canvas back(1366, 768), mid(1366, 676), front(1366, 732), down(1088, 108);
    Background(back);
    MidLayer(mid);
    FirstPlan(front);
    Down(down);
    bool ok = back.SaveJpeg(dir + "Background.jpg") && mid.SavePng(dir + "MidLayer.png") &&
              front.SavePng(dir + "FirstPlan.png") && down.SavePng(dir + "Down.png");
    ok = ok && Ship(dir + "ship1.png", 72, 112, 33, 107, 1) && Ship(dir + "ship0.png", 40, 70, 13, 66, 2);
    for (int i = 0; i < 3; ++i)
        ok = ok && SaveCloud(dir + "Cloud-" + std::to_string(i) + ".png", 380 - i * 40, 160 - i * 10,
                             Hex(0xfff4e0), Hex(0xd8a890), 0.9, 440 + i);
    return ok;
}

} // namespace bdgen
