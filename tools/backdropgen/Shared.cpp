/*
 * Paints the pieces several stages reuse: a cloud saved as its own picture, and rock, falling
 * water, trees and grass drawn straight onto a caller's cairo context. The rock fills an outline
 * the caller has left as the current path; the other painters build their own paths and expect
 * none to be pending. Tree and grass take numbers from the caller's Dice and so move its sequence
 * on, while cloud and rock start their own from a seed.
 */
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {

bool SaveCloud(const std::string& path, const int w, const int h, const Rgb& lit, const Rgb& shade,
               const double alpha, const int seed) {
    Canvas c(w, h);
    Dice dice(static_cast<std::uint32_t>(seed));
    // The cloud box leaves a border on all sides: at 380 by 110 it spans about x 34 to 346 and y
    // 26 to 95. Feathering comes after it because it fades pixels already painted.
    PuffCloud(c.cr, w / 2.0, h * 0.55, w * 0.82, h * 0.62, lit, shade, alpha, dice);
    FeatherEdges(c, 6);
    return c.SavePng(path);
}

void PaintRock(cairo_t* cr, const double x0, const double y0, const double x1, const double y1,
               const Rgb& light, const Rgb& dark, const int seed) {
    cairo_save(cr);
    // The clip keeps bands and cracks inside the outline, and preserving the path leaves it for
    // the gradient fill. The box corners only place the gradient and the details.
    cairo_clip_preserve(cr);
    // Lit from the upper left.
    FillLinear(cr, x0, y0, x1, y1, light, dark);
    // Strata and cracks: slanted soft bands.
    Dice dice(static_cast<std::uint32_t>(seed));
    const double w = x1 - x0, h = y1 - y0;
    for (int i = 0; i < 14; ++i) {
        const double y = y0 + h * dice.real(0, 1);
        const double x = x0 + w * dice.real(0, 1);
        const bool hi = dice.real(0, 1) < 0.5;
        SoftEllipse(cr, x, y, w * dice.real(0.15, 0.4), h * dice.real(0.02, 0.05),
                    hi ? Lit(light, 1.15) : Lit(dark, 0.7), 0.35);
    }
    // A crack starts in the upper 60% and takes five steps of at most 8% of the height, so it ends
    // no lower than y1.
    for (int i = 0; i < 8; ++i) {
        double x = x0 + w * dice.real(0.05, 0.95), y = y0 + h * dice.real(0, 0.6);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 5; ++k) {
            x += dice.real(-10, 10);
            y += h * dice.real(0.03, 0.08);
            cairo_line_to(cr, x, y);
        }
        SetColor(cr, Lit(dark, 0.55), 0.35);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void PaintFall(cairo_t* cr, const double x, const double y, const double len, const double width,
               const double bend, const double alpha) {
    cairo_save(cr);
    for (int s = 0; s < 9; ++s) {
        // Offsets run from -width/2 to width/2. At width 48 the strands lie 6 apart and are 8
        // wide, so they overlap.
        const double off = (s - 4) / 4.0 * width / 2;
        cairo_move_to(cr, x + off, y);
        cairo_curve_to(cr, x + off + bend * 0.9, y + len * 0.15, x + off + bend, y + len * 0.5,
                       x + off * 1.3 + bend, y + len);
        const double a = alpha * (s % 2 ? 0.5 : 0.8);
        cairo_pattern_t* pat = cairo_pattern_create_linear(0, y, 0, y + len);
        cairo_pattern_add_color_stop_rgba(pat, 0, 0.85, 0.95, 1, a);
        cairo_pattern_add_color_stop_rgba(pat, 0.8, 0.95, 0.98, 1, a * 0.9);
        cairo_pattern_add_color_stop_rgba(pat, 1, 1, 1, 1, 0);
        cairo_set_source(cr, pat);
        cairo_set_line_width(cr, width / 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_pattern_destroy(pat);
    }
    cairo_restore(cr);
    // Mist where it lands.
    SoftEllipse(cr, x + bend, y + len, width * 1.6, width * 0.6, {1, 1, 1}, alpha * 0.6);
}

void PaintTree(cairo_t* cr, const double x, const double y, const double h, const Rgb& leaf, Dice& dice) {
    cairo_move_to(cr, x - h * 0.04, y);
    cairo_curve_to(cr, x - h * 0.02, y - h * 0.4, x + h * 0.03, y - h * 0.5, x, y - h * 0.7);
    cairo_line_to(cr, x + h * 0.03, y - h * 0.7);
    cairo_curve_to(cr, x + h * 0.05, y - h * 0.4, x + h * 0.04, y - h * 0.2, x + h * 0.05, y);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x4a3426));
    cairo_fill(cr);
    // Each pass is lighter, smaller and shifted up and left, which leaves shadow at the lower
    // right. For h = 100 the radii are 16, 12.5 and 9.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 9; ++i) {
            const double a = dice.real(0, 2 * M_PI);
            const double r = dice.real(0, h * 0.28);
            const double bx = x + std::cos(a) * r,
                         by = y - h * 0.72 + std::sin(a) * r * 0.7 - pass * h * 0.04;
            const Rgb c = pass == 0 ? Lit(leaf, 0.6) : pass == 1 ? leaf : Lit(leaf, 1.25);
            const double rr = h * (0.16 - pass * 0.035);
            cairo_arc(cr, bx - pass * h * 0.03, by, rr, 0, 2 * M_PI);
            SetColor(cr, c, 0.95);
            cairo_fill(cr);
        }
    }
}

void PaintGrass(cairo_t* cr, const double x0, const double x1, const double y, const double h, const Rgb& c,
                Dice& dice) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The step is at least 1.5, so the loop ends; an empty range draws nothing.
    for (double x = x0; x < x1; x += dice.real(1.5, 4)) {
        const double bh = h * dice.real(0.4, 1);
        const double lean = dice.real(-0.4, 0.4) * bh;
        cairo_move_to(cr, x, y + 2);
        cairo_curve_to(cr, x, y - bh * 0.5, x + lean * 0.5, y - bh * 0.8, x + lean, y - bh);
        SetColor(cr, Lit(c, dice.real(0.7, 1.3)), 0.95);
        cairo_set_line_width(cr, dice.real(1.2, 2.4));
        cairo_stroke(cr);
    }
}

} // namespace bdgen
