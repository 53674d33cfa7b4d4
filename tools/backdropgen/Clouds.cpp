// Stage 3: high above a floor of clouds at sunset, a floating island letting its streams fall,
// birds crossing, a ledge with a banner in front.
#include "tools/backdropgen/Scenes.h"

#include <cmath>

namespace bdgen {
namespace {

// Painted from far to near, each layer over the last. The pink stop at 0.6 falls at y 461, close
// to the glows' centre at 470, so the sky is warmest around and below the sun.
void Background(Canvas& c) {
    cairo_t* cr = c.cr;
    FillVGradient(cr, 0, 0, 1366, 768,
                  {{0, Hex(0x3b5fa8)},
                   {0.35, Hex(0x8b8fd0)},
                   {0.6, Hex(0xf0b0b8)},
                   {0.78, Hex(0xffd6a8)},
                   {1, Hex(0xf8c8a8)}});
    Glow(cr, 1120, 470, 420, Hex(0xfff0c8), 0.6);
    Glow(cr, 1120, 470, 90, {1, 1, 0.92}, 0.9);
    // Banks of cloud far off on the horizon.
    Dice dice(301);
    for (int i = 0; i < 40; ++i)
        PuffCloud(cr, dice.real(-100, 1466), dice.real(520, 600), dice.real(200, 420), dice.real(60, 110),
                  Hex(0xffe8e0), Hex(0xc8a0c0), 0.55, dice);
    // The nearer bank lies lower and has larger clouds, and must come second to overlap the far
    // one.
    for (int i = 0; i < 30; ++i)
        PuffCloud(cr, dice.real(-100, 1466), dice.real(620, 760), dice.real(260, 480), dice.real(80, 140),
                  Hex(0xfff4f0), Hex(0xb89ac8), 0.8, dice);
    Grain(c, 0.03, 302);
}

// The rock, the grass and the hanging edge all use the same lip points, so they meet without gaps.
// Later steps cover earlier ones, so the order matters. The lowest point, y 478, just fits the
// 480-high canvas that PaintClouds makes.
void Island(Canvas& c) {
    cairo_t* cr = c.cr;
    // The lip runs through the five places its streams leave it.
    const double lip[][2] = {{20, 232},  {74, 255},  {200, 300}, {300, 330}, {364, 340}, {391, 355},
                             {470, 336}, {600, 300}, {678, 293}, {692, 261}, {790, 228}};
    // The rocky underside, tapering to a point.
    cairo_move_to(cr, lip[0][0], lip[0][1]);
    for (const auto& p : lip)
        cairo_line_to(cr, p[0], p[1]);
    // From the lip's right end the outline runs back left along the underside, through the tip at
    // (420, 478), and ends on the lip's first point.
    cairo_curve_to(cr, 760, 300, 640, 360, 560, 420);
    cairo_curve_to(cr, 500, 460, 440, 478, 420, 478);
    cairo_curve_to(cr, 380, 470, 300, 430, 220, 380);
    cairo_curve_to(cr, 120, 330, 40, 280, 20, 232);
    cairo_close_path(cr);
    PaintRock(cr, 20, 220, 800, 478, Hex(0xb08a78), Hex(0x4a3a58), 311);
    // The grassy top, lit by the low sun at the right.
    cairo_move_to(cr, lip[0][0], lip[0][1]);
    cairo_curve_to(cr, 60, 160, 300, 130, 420, 140);
    cairo_curve_to(cr, 600, 130, 760, 150, 790, 228);
    // The lip is walked backwards, from the right end where the curve above stopped. The 10 here
    // and the 11 below follow the number of lip points and must change with it.
    for (int i = 10; i >= 0; --i)
        cairo_line_to(cr, lip[i][0], lip[i][1]);
    cairo_close_path(cr);
    FillLinear(cr, 0, 130, 0, 350, {0.62, 0.78, 0.40}, {0.32, 0.55, 0.30});
    Dice dice(312);
    for (int i = 0; i < 40; ++i)
        SoftEllipse(cr, dice.real(60, 760), dice.real(160, 300), dice.real(20, 60), dice.real(6, 14),
                    dice.real(0, 1) < 0.5 ? Hex(0xb8d070) : Hex(0x3f6a34), 0.4);
    // A grassy edge hanging over the lip, and the streams' beds.
    for (int i = 0; i + 1 < 11; ++i) {
        // Each stretch is a line of its own, so the round caps, not line joins, fill the bends.
        cairo_move_to(cr, lip[i][0], lip[i][1]);
        cairo_line_to(cr, lip[i + 1][0], lip[i + 1][1]);
    }
    SetColor(cr, Hex(0x4f7f3a));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The streams are picked by index, so a point inserted into the lip would move them. Each bed
    // runs 60 up over the grass from the lip, (364, 340) ending at (368, 280), and its fall starts
    // at the same lip point.
    for (const auto& p : {lip[1], lip[4], lip[5], lip[8], lip[9]}) {
        cairo_move_to(cr, p[0], p[1]);
        cairo_curve_to(cr, p[0] - 6, p[1] - 20, p[0] + 12, p[1] - 40, p[0] + 4, p[1] - 60);
        SetColor(cr, Hex(0x9fd8f0), 0.45);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        PaintFall(cr, p[0], p[1], 40, 10, 0, 0.7);
    }
    // Trees near the ends, clear of the middle.
    for (const double tx : {110.0, 160.0, 650.0, 720.0}) {
        // Each tree has its own dice, numbered from its x (110 gives 330), so painting trees takes
        // no draws from the dice that place the roots below.
        Dice tree(static_cast<std::uint32_t>(tx * 3));
        PaintTree(cr, tx, 200 - (tx > 400 ? 10 : 0), 110, Hex(0x4f8a3a), tree);
    }
    // Hanging roots under the rock.
    for (int i = 0; i < 18; ++i) {
        // These draws continue the sequence the grass patches began; changing the number of
        // patches moves the roots too.
        const double x = dice.real(200, 640), y = 380 + dice.real(-20, 60);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 4, y + 20, x - 6, y + 30, x + dice.real(-8, 8), y + dice.real(30, 60));
        SetColor(cr, Hex(0x5a4040), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    Grain(c, 0.05, 313);
}

// The ledge goes down first, then its grass, the pole and the tree stand on it. The outline runs
// to the right and bottom edges of the 1019 by 768 canvas, so no cut side shows.
void FirstPlan(Canvas& c) {
    cairo_t* cr = c.cr;
    // A ledge rising at the right, where the banner's pole stands at (735, 430).
    cairo_move_to(cr, 640, 768);
    cairo_curve_to(cr, 650, 640, 680, 560, 700, 530);
    cairo_curve_to(cr, 760, 520, 840, 500, 900, 440);
    cairo_curve_to(cr, 950, 390, 990, 330, 1019, 300);
    cairo_line_to(cr, 1019, 768);
    cairo_close_path(cr);
    PaintRock(cr, 640, 300, 1019, 768, Hex(0xa08090), Hex(0x3a2c48), 321);
    Dice dice(322);
    // The same two curves as the top of the ledge above; change both together or the grass leaves
    // the rock.
    cairo_move_to(cr, 700, 530);
    cairo_curve_to(cr, 760, 520, 840, 500, 900, 440);
    cairo_curve_to(cr, 950, 390, 990, 330, 1019, 300);
    SetColor(cr, Hex(0x5f8f42));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    PaintGrass(cr, 700, 1019, 528, 18, Hex(0x6f9f48), dice);
    // The pole's foot reaches y 534, some 11 below the ledge's edge at that x, so it looks
    // planted. The knob is centred on the pole's width, 730 + 4.5.
    cairo_rectangle(cr, 730, 424, 9, 110);
    FillLinear(cr, 730, 0, 739, 0, {0.55, 0.38, 0.22}, {0.28, 0.17, 0.10});
    cairo_arc(cr, 734.5, 424, 7, 0, 2 * M_PI);
    SetColor(cr, Hex(0xd8b04a));
    cairo_fill(cr);
    PaintTree(cr, 960, 360, 260, Hex(0x4a7f3a), dice);
    // Vines from the top right corner.
    for (int i = 0; i < 10; ++i) {
        const double x = 880 + i * 14;
        double y = 0;
        cairo_move_to(cr, x, y);
        const double len = dice.real(80, 200);
        cairo_curve_to(cr, x - 10, len * 0.3, x + 10, len * 0.6, x - 4, len);
        SetColor(cr, Hex(0x3f6a30));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // y now serves as the leaf height. Leaves sit every 14 down the vine, five of them at the
        // shortest length of 80, scattered about the straight line at x because the curve sways
        // only a little from it.
        for (y = 10; y < len; y += 14)
            SoftEllipse(cr, x + dice.real(-6, 6), y, 7, 4, Hex(0x5a9a40), 0.9);
    }
    Grain(c, 0.06, 323);
}

// Body, wing and head are filled separately in one colour, so their overlaps do not show. Returns
// whether the picture was saved.
bool Bird(const std::string& path, const int frame) {
    Canvas c(24, 16);
    cairo_t* cr = c.cr;
    // Seen from the side, heading left; the wings at another beat in each picture.
    const double beat = std::sin(frame / 7.0 * 2 * M_PI);
    // y grows downwards, so a positive beat lifts the wing. The tip is level at 8 in frame 0,
    // highest near 2.2 in frame 2 and lowest near 13.8 in frame 5, which keeps it inside the
    // 16-high canvas.
    const double tipY = 8 - beat * 6;
    cairo_move_to(cr, 3, 9);
    cairo_curve_to(cr, 6, 7, 12, 8, 20, 9);
    cairo_line_to(cr, 23, 8);
    cairo_line_to(cr, 21, 10);
    cairo_curve_to(cr, 14, 11, 7, 11, 3, 9);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x2a2438));
    cairo_fill(cr);
    cairo_move_to(cr, 9, 9);
    cairo_curve_to(cr, 11, tipY, 14, tipY - 1, 17, tipY + 1);
    cairo_curve_to(cr, 15, 8, 13, 9, 12, 9.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 4, 8.5, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    return c.SavePng(path);
}

bool Drop(const std::string& path) {
    Canvas c(8, 12);
    // Soft and faint: the falls draw it at half alpha again, many at once.
    SoftEllipse(c.cr, 4, 6.5, 3.2, 5.2, Hex(0xe8f8ff), 0.42);
    // A smaller white spot, up and to the left of the drop's centre, as a highlight.
    SoftEllipse(c.cr, 3.5, 5, 1.2, 1.8, {1, 1, 1}, 0.12);
    return c.SavePng(path);
}

} // namespace

// Paints the three large pictures in memory, then saves everything. `game` is joined to the
// folders as plain text, so it must end with a slash unless empty.
bool PaintClouds(const std::string& game) {
    const std::string dir = game + "gfx/backgrounds/clouds/";
    Canvas back(1366, 768), island(820, 480), front(1019, 768);
    Background(back);
    Island(island);
    FirstPlan(front);
    // The sky fills its whole canvas and can be a JPEG; the others need PNG for their transparent
    // parts. After the first failure the && chain skips every later save, leaving the files
    // already written in place.
    bool ok = back.SaveJpeg(dir + "Background.jpg") && island.SavePng(dir + "Island.png") &&
              front.SavePng(dir + "FirstPlan.png") && Drop(dir + "water.png");
    // The last argument differs for every cloud: 330 to 333 here, and from 340, 350 and 360 in the
    // groups below, so a group can grow to ten before its numbers meet the next.
    for (int i = 0; i < 4; ++i)
        ok = ok && SaveCloud(dir + "LowerCloud-" + std::to_string(i) + ".png", 460 - i * 30, 220 - i * 10,
                             {1, 0.98, 0.97}, Hex(0xc0a0c8), 0.95, 330 + i);
    for (int i = 0; i < 2; ++i)
        ok = ok && SaveCloud(dir + "UpperCloud-" + std::to_string(i) + ".png", 520 - i * 80, 140,
                             {1, 0.96, 0.98}, Hex(0xb8b8e0), 0.6, 340 + i);
    for (int i = 0; i < 2; ++i)
        ok = ok && SaveCloud(dir + "pinkcloud-" + std::to_string(i) + ".png", 200 - i * 20, 100,
                             Hex(0xffd8e0), Hex(0xe08aa8), 0.9, 350 + i);
    for (int i = 0; i < 5; ++i)
        ok = ok && SaveCloud(dir + "pinkcloudsmall-" + std::to_string(i) + ".png", 110 - i * 6, 56,
                             Hex(0xffe0e8), Hex(0xe898b0), 0.85, 360 + i);
    // The count must stay equal to the 7 that Bird divides by, or the wing beat would not close.
    // The birds go to a folder outside this stage's own.
    for (int i = 0; i < 7; ++i)
        ok = ok && Bird(game + "gfx/Effects/birds/bird" + std::to_string(i) + ".png", i);
    return ok;
}

} // namespace bdgen
