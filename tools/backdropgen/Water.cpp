// Stage 2: under the sea. Light from the surface, reef rocks at the sides, swaying plants, light
// shafts, and the fish that cross it.
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {
namespace {

// Layers go from the far water to the near floor. Ripples, rays and bubbles share one Dice, so
// their order fixes the picture; the reefs and the sand use seeds of their own.
void Background(Canvas& c) {
    cairo_t* cr = c.cr;
    FillVGradient(cr, 0, 0, 1366, 768,
                  {{0, Hex(0x5fd0d8)}, {0.18, Hex(0x2b9cbc)}, {0.6, Hex(0x17628f)}, {1, Hex(0x0e3b5c)}});
    // The bright surface with its ripples.
    Dice dice(201);
    for (int i = 0; i < 120; ++i)
        SoftEllipse(cr, dice.real(0, 1366), dice.real(0, 70), dice.real(30, 90), dice.real(2, 5), {0.9, 1, 1},
                    0.35);
    // Faint rays, the shafts drawn over them move.
    for (int i = 0; i < 7; ++i) {
        // Each ray is 60 wide at the surface and 140 at the bottom, where its middle has moved 90
        // to the right. The gradient reaches zero at 700 and stays clear below that.
        const double x = 80 + i * 200 + dice.real(-40, 40);
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x + 160, 768);
        cairo_line_to(cr, x + 20, 768);
        cairo_close_path(cr);
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, 0, 0, 700);
        cairo_pattern_add_color_stop_rgba(pat, 0, 0.8, 1, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(pat, 1, 0.8, 1, 1, 0);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
    }
    // Far reefs in the blue haze.
    Ridge(cr, 0, 1366, 640, 768, {70, 180, 21, Hex(0x2a6f93), Hex(0x1d567a), 0.12, 1.3});
    Ridge(cr, 0, 1366, 690, 768, {45, 140, 22, Hex(0x235f80), Hex(0x1a4a6a), 0.12, 1.2});
    // The sandy floor.
    cairo_move_to(cr, 0, 712);
    // Dividing by 120 stretches the noise, so the dunes are much longer than the 8 pixel step and
    // the line looks smooth.
    for (int x = 0; x <= 1366; x += 8)
        cairo_line_to(cr, x, 708 + 10 * Fbm1(x / 120.0, 23));
    cairo_line_to(cr, 1366, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    FillLinear(cr, 0, 700, 0, 768, {0.55, 0.62, 0.55}, {0.36, 0.42, 0.42});
    // The two radii are rolled separately, so the specks are mostly slightly oval. They stay above
    // y 500, clear of the floor.
    for (int i = 0; i < 50; ++i)
        SoftEllipse(cr, dice.real(0, 1366), dice.real(40, 500), dice.real(2, 6), dice.real(2, 6), {0.8, 1, 1},
                    0.25);
    Grain(c, 0.04, 27);
}

// A coral: a branching stroke tree.
void Coral(cairo_t* cr, const double x, const double y, const double len, const double angle, const int depth,
           const Rgb& col, Dice& dice) {
    // Each call draws one branch and then two shorter ones from its end. Starting at depth 3 gives
    // 1 + 2 + 4 + 8 = 15 strokes, their widths falling from 7.4 to 2.
    const double ex = x + std::cos(angle) * len, ey = y + std::sin(angle) * len;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    SetColor(cr, Lit(col, 0.8 + 0.1 * depth), 1);
    cairo_set_line_width(cr, 2 + depth * 1.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The recursion stops only at exactly 0, so the starting depth must not be negative. The last
    // twigs end in a bright dot.
    if (depth == 0) {
        cairo_arc(cr, ex, ey, 3, 0, 2 * M_PI);
        SetColor(cr, Lit(col, 1.3));
        cairo_fill(cr);
        return;
    }
    // The first branch turns one way and the second the other, by 0.25 to 0.6 radians. The first
    // is finished with all its twigs before the second starts, and both draw from the same Dice.
    for (int k = 0; k < 2; ++k)
        Coral(cr, ex, ey, len * dice.real(0.6, 0.8), angle + (k ? 1 : -1) * dice.real(0.25, 0.6), depth - 1,
              col, dice);
}

void ReefRock(cairo_t* cr, const double x, const double y, const double w, const double h, const int seed) {
    cairo_move_to(cr, x, y + h);
    Dice dice(static_cast<std::uint32_t>(seed));
    const int n = 9;
    // The outline is a sine hump roughened by the dice. It starts and ends at the foot, where the
    // sine is 0, and is highest at i = 4 and 5: with h = 420 those points lie between about 6 and
    // 110 below y.
    for (int i = 0; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        const double top = y + h * (1 - std::sin(u * M_PI) * dice.real(0.75, 1));
        cairo_line_to(cr, x + w * u, top);
    }
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    // PaintRock needs the closed path just built. It starts a Dice of its own from the same seed,
    // so the number of outline points doesn't affect the cracks.
    PaintRock(cr, x, y, x + w, y + h, Hex(0x4d7f8a), Hex(0x183a4c), seed);
}

void Layer(Canvas& c) {
    cairo_t* cr = c.cr;
    // Used only for the corals and floor growth; the rocks have their own seeds and can change
    // without moving these.
    Dice dice(211);
    // Reef walls at both sides and a rocky floor, the middle left open.
    ReefRock(cr, -80, 380, 420, 420, 212);
    ReefRock(cr, 120, 600, 300, 200, 213);
    ReefRock(cr, 1080, 340, 380, 460, 214);
    ReefRock(cr, 980, 610, 220, 190, 215);
    cairo_rectangle(cr, 0, 735, 1366, 40);
    PaintRock(cr, 0, 735, 1366, 768, Hex(0x3d6b73), Hex(0x163142), 216);
    const Rgb corals[] = {Hex(0xe8705f), Hex(0xf0a24a), Hex(0xc25ba8), Hex(0xeedf8a)};
    // Sides alternate with i while the colour follows i % 4, so the left gets the first and third
    // colours and the right the second and fourth.
    for (int i = 0; i < 14; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? dice.real(20, 320) : dice.real(1080, 1340);
        const double y = left ? dice.real(470, 740) : dice.real(430, 740);
        // Minus half pi points up, because y grows downward; the trunk then tilts by up to 0.3
        // radians.
        Coral(cr, x, y, dice.real(14, 24), -M_PI / 2 + dice.real(-0.3, 0.3), 3, corals[i % 4], dice);
    }
    for (int i = 0; i < 24; ++i) {
        const double x = dice.real(0, 1366), y = dice.real(738, 766);
        SoftEllipse(cr, x, y, dice.real(10, 22), dice.real(6, 10), corals[i % 4], 0.8);
        cairo_arc(cr, x - 3, y - 3, 3, 0, 2 * M_PI);
        SetColor(cr, {1, 1, 1}, 0.25);
        cairo_fill(cr);
    }
    // Only painted pixels take grain, so the open middle stays transparent and the background
    // shows through.
    Grain(c, 0.05, 217);
}

// Kelp from the base point, leaning by `lean`; blades along each stem.
void Plant(Canvas& c, const double bx, const double by, const double lean, const int stems, const Rgb& col,
           const int seed) {
    cairo_t* cr = c.cr;
    Dice dice(static_cast<std::uint32_t>(seed));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int s = 0; s < stems; ++s) {
        // Stem height comes from the canvas, not from a parameter. At 95% of 194 a stem is about
        // 184 high, which fits above a base at y 190.
        const double h = c.h * dice.real(0.55, 0.95);
        // Lean is a sideways shift per unit of height. With lean 0.35 the stems fan out between
        // 0.1 and 0.6 of their height, all to one side.
        const double x1 = bx + (lean + dice.real(-0.25, 0.25)) * h;
        const double wob = dice.real(-0.15, 0.15) * h;
        const Rgb sc = Lit(col, dice.real(0.75, 1.2));
        cairo_move_to(cr, bx + dice.real(-8, 8), by);
        // The two control points are pushed in opposite directions by wob, which bends the stem
        // into a slight S.
        cairo_curve_to(cr, bx + wob, by - h * 0.35, x1 - wob, by - h * 0.7, x1, by - h);
        SetColor(cr, Lit(sc, 0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Blades are set along the straight line from base to tip, bowed by a half sine, which
        // follows the stem roughly. The steps give 9 to 15 blades.
        for (double t = 0.1; t < 0.98; t += dice.real(0.06, 0.1)) {
            const double px = bx + (x1 - bx) * t + wob * std::sin(t * M_PI) * 0.5, py = by - h * t;
            // The side depends on whether t * 40 is odd once cut to a whole number: t = 0.1 gives
            // 4 and the left, t = 0.18 gives 7 and the right. As the steps vary, two neighbours
            // may share a side.
            const double side = (static_cast<int>(t * 40) % 2) ? 1 : -1;
            // Blades shorten toward the tip: for h = 100 from about 12.6 at the lowest to about
            // 7.3 near the top.
            const double bl = h * 0.12 * (1.1 - t * 0.5);
            cairo_move_to(cr, px, py);
            cairo_curve_to(cr, px + side * bl * 0.5, py - bl * 0.5, px + side * bl, py - bl * 0.2,
                           px + side * bl * 1.2, py - bl * 0.6);
            cairo_curve_to(cr, px + side * bl * 0.8, py + bl * 0.1, px + side * bl * 0.3, py + bl * 0.1, px,
                           py);
            // Each blade runs from dark at the stem to light at its end. The light side is capped
            // at 1, since 0.9 * 1.3 would be 1.17.
            FillLinear(cr, px, py, px + side * bl, py - bl * 0.5, {sc.r * 0.7, sc.g * 0.7, sc.b * 0.7},
                       {std::min(1.0, sc.r * 1.3), std::min(1.0, sc.g * 1.3), std::min(1.0, sc.b * 1.3)});
        }
    }
    Grain(c, 0.05, seed + 1, 2);
}

// (bx, by) is where the stems root in the picture. It must lie near the bottom, as the stems are
// scaled to the canvas height.
bool Bush(const std::string& path, const int w, const int h, const double bx, const double by,
          const double lean, const int stems, const Rgb& col, const int seed) {
    Canvas c(w, h);
    Plant(c, bx, by, lean, stems, col, seed);
    return c.SavePng(path);
}

bool Shaft(const std::string& path, const double slant, const int seed) {
    Canvas c(240, 700);
    cairo_t* cr = c.cr;
    // A beam from the surface, widening and fading downward; soft at the sides.
    for (int k = 0; k < 5; ++k) {
        // Five nested beams, 20 to 76 wide at the top and 3.2 times that at the bottom. Their
        // alphas build up where they overlap: five layers of 0.22 give about 0.71 in the middle,
        // while the outermost rim has only 0.22.
        const double spread = 20 + k * 14;
        cairo_move_to(cr, 120 - spread * 0.5, 0);
        cairo_line_to(cr, 120 + spread * 0.5, 0);
        cairo_line_to(cr, 120 + slant + spread * 1.6, 700);
        cairo_line_to(cr, 120 + slant - spread * 1.6, 700);
        cairo_close_path(cr);
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, 0, 0, 700);
        cairo_pattern_add_color_stop_rgba(pat, 0, 0.85, 1, 1, 0.22);
        cairo_pattern_add_color_stop_rgba(pat, 0.6, 0.75, 0.95, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(pat, 1, 0.7, 0.9, 1, 0);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
    }
    // The beams' edges lie 7 pixels apart at the top; blurring after the last one melts these
    // steps into a soft side.
    Blur(c, 4);
    (void)seed;
    return c.SavePng(path);
}

// The looks are written as brace lists, so the order of the fields matters: back, belly, fin,
// stripe, stripes, spots, tall.
struct FishLook {
    Rgb back, belly, fin;
    Rgb stripe;
    int stripes = 0;
    bool spots = false;
    // An upper wish only: Fish also limits the body to 80% of the canvas height.
    double tall = 0.42; // body height over length
};

// A fish facing right filling the canvas, or facing left when mirrored.
bool Fish(const std::string& path, const int w, const int h, const FishLook& look, const bool faceLeft,
          const int seed) {
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // Maps x to w - x, so the nose at 0.96 w lands at 0.04 w. The translation must come before the
    // flip, and everything below can be drawn as if facing right.
    if (faceLeft) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    // The body height is the smaller of two limits. At 64 by 32 with tall 0.42 the length decides,
    // giving about 24.7; at 160 by 80 with tall 0.55 the canvas does, giving 64.
    const double L = w * 0.92, x0 = w * 0.04, cy = h / 2.0, bh = std::min(h * 0.8, L * look.tall);
    const double tailX = x0 + L * 0.22, nose = x0 + L;
    // The tail fin.
    cairo_move_to(cr, tailX + L * 0.02, cy);
    cairo_curve_to(cr, x0 + L * 0.08, cy - bh * 0.2, x0, cy - bh * 0.55, x0 + L * 0.02, cy - bh * 0.6);
    cairo_curve_to(cr, x0 + L * 0.1, cy - bh * 0.1, x0 + L * 0.1, cy + bh * 0.1, x0 + L * 0.02,
                   cy + bh * 0.6);
    cairo_curve_to(cr, x0, cy + bh * 0.55, x0 + L * 0.08, cy + bh * 0.2, tailX + L * 0.02, cy);
    SetColor(cr, look.fin, 0.95);
    cairo_fill(cr);
    // The dorsal and belly fins.
    cairo_move_to(cr, x0 + L * 0.35, cy - bh * 0.38);
    cairo_curve_to(cr, x0 + L * 0.45, cy - bh * 0.75, x0 + L * 0.6, cy - bh * 0.7, x0 + L * 0.7,
                   cy - bh * 0.42);
    cairo_close_path(cr);
    cairo_move_to(cr, x0 + L * 0.4, cy + bh * 0.35);
    cairo_curve_to(cr, x0 + L * 0.45, cy + bh * 0.62, x0 + L * 0.55, cy + bh * 0.6, x0 + L * 0.6,
                   cy + bh * 0.38);
    cairo_close_path(cr);
    SetColor(cr, Lit(look.fin, 0.85), 0.95);
    cairo_fill(cr);
    // The body, darker on the back, pale at the belly.
    cairo_move_to(cr, tailX, cy);
    cairo_curve_to(cr, x0 + L * 0.4, cy - bh * 0.62, x0 + L * 0.8, cy - bh * 0.6, nose, cy + bh * 0.02);
    cairo_curve_to(cr, x0 + L * 0.8, cy + bh * 0.55, x0 + L * 0.4, cy + bh * 0.55, tailX, cy);
    cairo_close_path(cr);
    // The clip holds stripes, spots, sheen and gill line inside the body, so they can be drawn
    // past its outline. The path is kept because the gradient fill still needs it.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - bh / 2, 0, cy + bh / 2);
    cairo_pattern_add_color_stop_rgb(body, 0, look.back.r * 0.8, look.back.g * 0.8, look.back.b * 0.8);
    cairo_pattern_add_color_stop_rgb(body, 0.45, look.back.r, look.back.g, look.back.b);
    cairo_pattern_add_color_stop_rgb(body, 1, look.belly.r, look.belly.g, look.belly.b);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    for (int s = 0; s < look.stripes; ++s) {
        // Stripes sit at 0.45, 0.59 and 0.73 of the length and bow toward the nose. A fourth would
        // fall at 0.87, under the eye.
        const double sx = x0 + L * (0.45 + s * 0.14);
        cairo_move_to(cr, sx, cy - bh);
        cairo_curve_to(cr, sx + L * 0.04, cy - bh * 0.2, sx + L * 0.04, cy + bh * 0.2, sx, cy + bh);
        SetColor(cr, look.stripe, 0.85);
        cairo_set_line_width(cr, L * 0.045);
        cairo_stroke(cr);
    }
    if (look.spots) {
        // The seed matters only for spotted fish; without spots it changes nothing in the picture.
        Dice dice(static_cast<std::uint32_t>(seed));
        for (int i = 0; i < 26; ++i) {
            cairo_arc(cr, x0 + L * dice.real(0.3, 0.85), cy + bh * dice.real(-0.35, 0.3),
                      L * dice.real(0.008, 0.018), 0, 2 * M_PI);
            SetColor(cr, Lit(look.back, 0.55), 0.8);
            cairo_fill(cr);
        }
    }
    // A sheen along the upper flank and a gill line.
    SoftEllipse(cr, x0 + L * 0.62, cy - bh * 0.16, L * 0.22, bh * 0.1, {1, 1, 1}, 0.35);
    cairo_move_to(cr, x0 + L * 0.8, cy - bh * 0.3);
    cairo_curve_to(cr, x0 + L * 0.76, cy - bh * 0.1, x0 + L * 0.76, cy + bh * 0.1, x0 + L * 0.8,
                   cy + bh * 0.3);
    SetColor(cr, Lit(look.back, 0.5), 0.6);
    // The floor of 1 keeps the line visible on the small fish, where L * 0.012 is only about 0.7.
    cairo_set_line_width(cr, std::max(1.0, L * 0.012));
    cairo_stroke(cr);
    // Lifts the clip, so the side fin and the eye are drawn whole over the finished body.
    cairo_restore(cr);
    // The side fin and the eye with its catch-light.
    cairo_move_to(cr, x0 + L * 0.74, cy + bh * 0.05);
    cairo_curve_to(cr, x0 + L * 0.66, cy + bh * 0.05, x0 + L * 0.62, cy + bh * 0.25, x0 + L * 0.64,
                   cy + bh * 0.3);
    cairo_curve_to(cr, x0 + L * 0.7, cy + bh * 0.22, x0 + L * 0.74, cy + bh * 0.12, x0 + L * 0.74,
                   cy + bh * 0.05);
    SetColor(cr, Lit(look.fin, 1.1), 0.85);
    cairo_fill(cr);
    // The eye is at least 2 in radius, which takes effect once the body is lower than about 18
    // pixels.
    const double er = std::max(2.0, bh * 0.11);
    cairo_arc(cr, x0 + L * 0.86, cy - bh * 0.1, er, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, x0 + L * 0.865, cy - bh * 0.1, er * 0.62, 0, 2 * M_PI);
    SetColor(cr, Hex(0x101418));
    cairo_fill(cr);
    cairo_arc(cr, x0 + L * 0.855, cy - bh * 0.13, er * 0.25, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
    return c.SavePng(path);
}

} // namespace

// Background.jpg has no transparency, while everything laid over it is PNG to keep its alpha. Both
// large canvases are painted before the first save; from there on ok chains the steps, and a
// failed save skips all the pictures after it.
bool PaintWater(const std::string& game) {
    const std::string dir = game + "gfx/backgrounds/water/";
    Canvas back(1366, 768), layer(1366, 768);
    Background(back);
    Layer(layer);
    bool ok = back.SaveJpeg(dir + "Background.jpg") && layer.SavePng(dir + "Layer.png");
    // Each plant grows from its pivot: bottom middle, bottom left, bottom middle, bottom right.
    ok = ok && Bush(dir + "bush-2.png", 304, 194, 152, 190, 0, 9, Hex(0x4f9a4c), 221);
    // The lean points away from the edge the plant roots at: right from x 8 here, left from x 292
    // in bush-3.
    ok = ok && Bush(dir + "bush-0.png", 240, 296, 8, 292, 0.35, 6, Hex(0x6f8f2f), 222);
    ok = ok && Bush(dir + "bush-1.png", 426, 158, 213, 154, 0, 16, Hex(0x3f8a62), 223);
    ok = ok && Bush(dir + "bush-3.png", 298, 334, 292, 330, -0.35, 7, Hex(0x7a8a34), 224);
    ok = ok && Shaft(dir + "Light-1.png", 40, 231) && Shaft(dir + "Light-2.png", 60, 232) &&
         Shaft(dir + "Light-3.png", 30, 233);
    const FishLook small{Hex(0xf2c230), Hex(0xfff0b0), Hex(0xf09a28), Hex(0x2b5fa8), 2, false, 0.42};
    const FishLook bigs[] = {
        {Hex(0x2f6fd0), Hex(0x9fd0ff), Hex(0xf2d040), Hex(0x102a60), 1, false, 0.48},
        {Hex(0xd8463a), Hex(0xffc0a0), Hex(0xe86a4a), Hex(0xffffff), 0, false, 0.4},
        {Hex(0x2fae8a), Hex(0xc8f0b0), Hex(0x3f7fd0), Hex(0xf07aa0), 2, false, 0.44},
        {Hex(0x7a52b8), Hex(0xf0b060), Hex(0xf09030), Hex(0xffe080), 3, false, 0.55},
    };
    ok = ok && Fish(dir + "fish-0.png", 64, 32, small, false, 240);
    for (int i = 0; i < 4; ++i)
        ok = ok && Fish(dir + "big-fish-" + std::to_string(i) + ".png", 160, 80, bigs[i], false, 241 + i);
    // With 0 stripes the black stripe colour is never drawn. This is the one spotted fish, and the
    // one mirrored to face left.
    const FishLook grouper{Hex(0x8a6a4a), Hex(0xd8c0a0), Hex(0x6a5038), Hex(0), 0, true, 0.45};
    return ok && Fish(dir + "big-fish-4.png", 180, 90, grouper, true, 245);
}

} // namespace bdgen
