// The five bosses rising behind the board and the stage 1 giant. Each boss has an "ANGRY" face
// over its normal one; Collosus also has an image-less "EFFECT" node. Animation 0 is a menacing
// sway: rest at 0, the far lean at 1.
#include "tools/figuregen/Figures.h"

#include <cmath>

namespace fig {

namespace {

// A constant at namespace scope, so the painting lambdas use it without capturing it, even those
// with an empty capture list. Kronos's chest strap and circlet both take it, and so stay the same
// metal.
const Color kGold = Rgb(232, 184, 64);

// Strokes whatever path is current and, as cairo_stroke does, clears it. A caller that has just
// filled a shape must therefore lay the same path down again first, either from a copy or by
// repeating the shape call.
void Outline(cairo_t* cr, const Color& c, const double w) {
    Set(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// A pair of eyes: yellow with slit pupils, or, angry, glowing red under furrowed brows. The
// angry pair is painted over a patch of `skin` that hides the calm eyes and brows.
void Eyes(cairo_t* cr, const double dx, const double r, const Color& skin, const Color& brow,
          const bool angry) {
    // Both eyes lie on y = 0 of the current axes, so the caller first translates to the eye line.
    // Multiplying each x offset by s mirrors the shape, with x - s * r as the corner nearest the
    // nose: for dx 34 and r 17 the eyes run from 17 to 51 and from -17 to -51.
    for (const int s : {-1, 1}) {
        const double x = s * dx;
        if (angry) {
            // The patch is centred 0.4 r above the eye because the calm brow it has to cover lies
            // up there. It must be painted before the glow and the new eye, or it would cover
            // those as well.
            Ellipse(cr, x, -r * 0.4, r * 1.55, r * 1.45);
            FillRadial(cr, skin, WithAlpha(skin, 0.92), x, -r * 0.4, r * 1.6);
            Ellipse(cr, x, 0, r * 1.6, r * 1.2);
            FillRadial(cr, Rgb(255, 80, 30, 0.7), Rgb(255, 40, 0, 0), x, 0, r * 1.6);
        }
        // A cairo clip can only be narrowed, and only a restore widens it again. Without this save
        // and its restore the second eye would be painted inside the first one's clip and would
        // not show.
        cairo_save(cr);
        // The eye: an almond, narrowed when angry.
        cairo_move_to(cr, x - s * r, 0);
        // The lid's far end drops to -0.2 r when angry, and the lower curve starts from that
        // point, so both outlines close at the inner corner.
        cairo_curve_to(cr, x - s * r * 0.4, angry ? -r * 0.5 : -r * 0.9, x + s * r * 0.5,
                       angry ? -r * 0.1 : -r * 0.8, x + s * r, angry ? -r * 0.2 : 0);
        cairo_curve_to(cr, x + s * r * 0.5, r * 0.7, x - s * r * 0.5, r * 0.7, x - s * r, 0);
        cairo_close_path(cr);
        // Preserving the path lets the fills below reuse the almond that has just become the clip.
        cairo_clip_preserve(cr);
        if (angry)
            FillRadial(cr, Rgb(255, 250, 200), Rgb(240, 40, 10), x, 0, r);
        else
            FillRadial(cr, Rgb(255, 250, 190), Rgb(230, 160, 20), x, 0, r);
        // The pupil is taller than the angry eye is open, so it relies on the clip. With r = 18 it
        // reaches 9.9 above the centre, while the angry lid is only about 4.5 above it at mid-eye;
        // the clip cuts off the rest.
        Ellipse(cr, x, 0, r * 0.16, r * 0.55);
        Set(cr, Rgb(20, 10, 5));
        cairo_fill(cr);
        cairo_restore(cr);
        // The upper lid is traced again after the restore, since inside the clip the outer half of
        // the line would be lost. The curve has to stay equal to the top edge of the almond above,
        // or the line parts from the eye.
        cairo_move_to(cr, x - s * r, 0);
        cairo_curve_to(cr, x - s * r * 0.4, angry ? -r * 0.5 : -r * 0.9, x + s * r * 0.5,
                       angry ? -r * 0.1 : -r * 0.8, x + s * r, angry ? -r * 0.2 : 0);
        Set(cr, Rgb(30, 16, 10));
        cairo_set_line_width(cr, r * 0.16);
        cairo_stroke(cr);
        // Brow: a stern slant when calm, dropping hard to the nose when angry.
        cairo_move_to(cr, x - s * r * 1.2, angry ? -r * 0.5 : -r * 0.95);
        // With r = 20 the brow's inner end sits 19 above the eye's centre when calm and 10 when
        // angry, while its outer end goes from 27 up to 32. The steeper slope makes the scowl.
        cairo_curve_to(cr, x - s * r * 0.4, angry ? -r * 1.0 : -r * 1.3, x + s * r * 0.6,
                       angry ? -r * 1.4 : -r * 1.5, x + s * r * 1.3, angry ? -r * 1.6 : -r * 1.35);
        Set(cr, brow);
        cairo_set_line_width(cr, r * (angry ? 0.42 : 0.3));
        cairo_stroke(cr);
    }
}

// Here y is the line of the mouth corners, w half the mouth's width and h the scale of its depth.
// At the middle the lower lip hangs 1.2 h below the corners when open and 0.3 h when closed: for
// the Kraken's open mouth with h = 28 that is 33.6.
void Fangs(cairo_t* cr, const double y, const double w, const double h, const bool open) {
    cairo_move_to(cr, -w, y);
    cairo_curve_to(cr, -w * 0.5, y + (open ? h * 1.6 : h * 0.4), w * 0.5, y + (open ? h * 1.6 : h * 0.4), w,
                   y);
    cairo_curve_to(cr, w * 0.5, y + h * 0.2, -w * 0.5, y + h * 0.2, -w, y);
    cairo_close_path(cr);
    Set(cr, Rgb(70, 10, 16));
    cairo_fill(cr);
    // The fangs keep their length whether the mouth is open or not, with tips 0.9 h below the
    // corners, so on a closed mouth they stick out over the lower lip. Both go into one path and
    // are filled together after the loop.
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * w * 0.62, y + h * 0.05);
        cairo_line_to(cr, s * w * 0.5, y + h * 0.9);
        cairo_line_to(cr, s * w * 0.38, y + h * 0.1);
        cairo_close_path(cr);
    }
    Set(cr, Rgb(250, 246, 226));
    cairo_fill(cr);
}

// A bust symmetric about x = 0, where w is half its width at the shoulders. Widths scale with w,
// but the steps down from top, such as 90 and 200, are fixed lengths, so changing the height
// alters the proportions.
void Muscled(cairo_t* cr, const Color& skin, const double w, const double top, const double bottom) {
    cairo_move_to(cr, -w * 0.25, top);
    cairo_curve_to(cr, -w * 0.7, top + 10, -w, top + 20, -w, top + 90);
    cairo_curve_to(cr, -w * 1.05, top + 200, -w * 0.8, bottom - 60, -w * 0.75, bottom);
    cairo_line_to(cr, w * 0.75, bottom);
    cairo_curve_to(cr, w * 0.8, bottom - 60, w * 1.05, top + 200, w, top + 90);
    cairo_curve_to(cr, w, top + 20, w * 0.7, top + 10, w * 0.25, top);
    cairo_close_path(cr);
    // The path is copied before the fill so that exactly the same edge can be stroked afterwards.
    // The copy belongs to the caller and has to be destroyed once it has been appended.
    cairo_path_t* const path = cairo_copy_path(cr);
    FillVertical(cr, Lighter(skin, 0.15), Darker(skin, 0.35), top, bottom);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    Outline(cr, skin, 4);
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, s * 6, top + 60);
        cairo_curve_to(cr, s * w * 0.3, top + 150, s * w * 0.65, top + 150, s * w * 0.8, top + 80);
    }
    cairo_move_to(cr, 0, top + 140);
    cairo_line_to(cr, 0, bottom - 10);
    Set(cr, WithAlpha(Darker(skin, 0.5), 0.7));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The side s is 1 for a wing spreading right and -1 for its mirror image. Since y grows downward,
// negative angles point up.
void Wing(cairo_t* cr, const int s, const Color& c) {
    // Long feathers fanned up and out from the shoulder at (0, 0), then the coverts over them.
    for (int i = 6; i >= 0; --i) {
        // Counting down paints the lowest, shortest feather first and the tallest last, on top. At
        // i = 6 the angle is 6 degrees and the length 162; at i = 0 they are -78 degrees and 270.
        const double a = (-78 + i * 14) * M_PI / 180;
        const double len = 270 - i * 18;
        cairo_save(cr);
        // The mirroring comes before the rotation so that it acts on the already turned feather.
        // The same angles then serve both wings.
        cairo_scale(cr, s, 1);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -16);
        cairo_curve_to(cr, len * 0.5, -30, len * 0.9, -14, len, 0);
        cairo_curve_to(cr, len * 0.9, 14, len * 0.5, 24, 0, 16);
        cairo_close_path(cr);
        // The current path is not part of the state that save and restore handle, so the feather
        // survives the restore and can be painted in the picture's plain axes. The restore also
        // keeps the turns from adding up from one feather to the next.
        cairo_restore(cr);
        FillOutlined(cr, Lighter(c, 0.25 - i * 0.03), 2.5);
    }
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_scale(cr, s, 1);
        cairo_rotate(cr, (-60 + i * 20) * M_PI / 180);
        // Each covert runs from -10 to 150 along its own axis, which hides the roots of the long
        // feathers. The four are turned to -60, -40, -20 and 0 degrees and get darker from one to
        // the next.
        Ellipse(cr, 70, 0, 80, 26);
        cairo_restore(cr);
        FillOutlined(cr, Darker(c, 0.05 + i * 0.04), 2.5);
    }
}

// A boss figure under "gfx/Characters/" with its three poses: at rest, risen and leaning.
VectorFigure Boss(const std::string& name) {
    // The order of this list gives the pose numbers used in the SetPose calls: 0 is rest, 1 is
    // rise and 2 is lean. Reordering the names would silently attach the movements to the wrong
    // poses.
    VectorFigure f = NewFigure("gfx/Characters/" + name, {"rest", "rise", "lean"});
    return f;
}

// The parts hang from node 1, the root, which carries them all when it moves. Each picture is
// painted around its own (0, 0), the point that AddNode places on the parent.
VectorFigure Kronos() {
    VectorFigure f = Boss("KronosChar");
    const Color skin = Rgb(98, 110, 140), beard = Rgb(214, 214, 222), cloth = Rgb(120, 40, 40);
    // The four numbers are the left, top, width and height of the picture in its own coordinates.
    // Here x runs from -150 to 70 and y from -330 to 150, which has to hold all that the lambda
    // paints: the blade reaches x = -146 and the shaft starts at y = 140.
    const int scythe = f.AddImage({"scythe.png", -150, -330, 220, 480, [](cairo_t* cr) {
                                       Limb(cr, 0, 140, -20, -280, 9, 8);
                                       FillOutlined(cr, Rgb(110, 76, 44), 3);
                                       cairo_move_to(cr, -20, -290);
                                       cairo_curve_to(cr, -80, -320, -140, -280, -146, -180);
                                       cairo_curve_to(cr, -120, -240, -70, -262, -18, -250);
                                       cairo_close_path(cr);
                                       cairo_path_t* const p = cairo_copy_path(cr);
                                       FillVertical(cr, Rgb(230, 236, 246), Rgb(120, 130, 150), -320, -180);
                                       cairo_append_path(cr, p);
                                       cairo_path_destroy(p);
                                       Outline(cr, Rgb(150, 160, 180), 3);
                                   }});
    const int torso = f.AddImage({"torso.png", -270, -170, 540, 320, [=](cairo_t* cr) {
                                      Muscled(cr, skin, 250, -150, 145);
                                      cairo_move_to(cr, -230, -60);
                                      cairo_line_to(cr, 200, 140);
                                      Set(cr, kGold);
                                      cairo_set_line_width(cr, 22);
                                      cairo_stroke(cr);
                                      // The belt is painted after the strap, so it covers the
                                      // strap where that comes down to the waist.
                                      RoundRect(cr, -200, 100, 400, 50, 12);
                                      FillVertical(cr, cloth, Darker(cloth, 0.4), 100, 150);
                                  }});
    const int head =
        f.AddImage({"head.png", -110, -200, 220, 260, [=](cairo_t* cr) {
                        Ellipse(cr, 0, -90, 88, 100);
                        FillRadial(cr, Lighter(skin, 0.2), Darker(skin, 0.3), -20, -110, 110);
                        // Repeating the shape call does the same job as the path copy used for the
                        // scythe: it gives Outline an edge to stroke after the fill.
                        Ellipse(cr, 0, -90, 88, 100);
                        Outline(cr, skin, 3);
                        // Beard and moustache.
                        const double pts[] = {-86, -80, -70, -10, -30, 50,  0, 58,  30,  50,  70,  -10,
                                              86,  -80, 50,  -50, 20,  -40, 0, -44, -20, -40, -50, -50};
                        // The count is in points, not in numbers: 24 values make 12 points. It is
                        // written by hand, so it must change along with the table.
                        SmoothLoop(cr, pts, 12);
                        FillVertical(cr, beard, Darker(beard, 0.3), -80, 58);
                        cairo_save(cr);
                        cairo_translate(cr, 0, -82);
                        Eyes(cr, 34, 17, skin, Rgb(230, 230, 236), false);
                        cairo_restore(cr);
                        // The mouth line lies at -36, inside the beard's area, so the mouth has to
                        // be painted after the beard.
                        Fangs(cr, -36, 26, 14, false);
                        // A gold circlet.
                        cairo_move_to(cr, -84, -140);
                        cairo_curve_to(cr, -40, -160, 40, -160, 84, -140);
                        Set(cr, kGold);
                        cairo_set_line_width(cr, 12);
                        cairo_stroke(cr);
                    }});
    const int angry = f.AddImage({"angry.png", -70, -40, 140, 60, [=](cairo_t* cr) {
                                      // The spacing 34 and size 17 repeat those of the calm eyes
                                      // on the head, so that the patch lands on them. The glow
                                      // reaches 34 + 1.6 * 17 = 61.2 to each side, within the
                                      // picture's 70.
                                      Eyes(cr, 34, 17, Darker(skin, 0.05), Rgb(230, 230, 236), true);
                                  }});
    // AddNode returns the node's number, kept where a pose or a child needs it later. The layer
    // numbers put the scythe behind the torso, the head over both and the angry face on top.
    const int s = f.AddNode("Scythe", 1, 1, scythe, 190, 20);
    f.AddNode("Torso", 1, 2, torso, 0, 0);
    const int h = f.AddNode("Head", 1, 3, head, 0, -140);
    // Hung from the head, not from the root, so the angry face follows the head's turns. Its
    // offset (0, -82) is the translation used for the calm eyes in the head picture; the two must
    // change together.
    f.AddNode("ANGRY", h, 4, angry, 0, -82);
    // Poses of a parent and its children add up. In the rise the whole body turns 1.5 and lifts by
    // 6 while the head turns 4 the other way, so the head seems to work against the body.
    f.SetPose(1, 1, {1.5, 0, -6});
    f.SetPose(1, 2, {-1.5, 0, -10});
    f.SetPose(s, 1, {-5, 0, 0});
    f.SetPose(s, 2, {4, 0, 0});
    f.SetPose(h, 1, {-4, 0, 0});
    f.SetPose(h, 2, {5, 0, 0});
    return f;
}

VectorFigure Kraken() {
    VectorFigure f = Boss("KrakenChar");
    const Color skin = Rgb(168, 60, 110);
    // The base lies around (0, 0) and the tip far above it, so turning the node swings the tip
    // widely while the root of the tentacle hardly moves.
    const int tentacle = f.AddImage({"tentacle.png", -40, -250, 140, 300, [=](cairo_t* cr) {
                                         cairo_move_to(cr, -30, 40);
                                         cairo_curve_to(cr, -40, -60, 80, -120, 40, -220);
                                         cairo_curve_to(cr, 30, -240, 60, -250, 70, -226);
                                         cairo_curve_to(cr, 100, -120, 20, -60, 30, 40);
                                         cairo_close_path(cr);
                                         cairo_path_t* const p = cairo_copy_path(cr);
                                         FillVertical(cr, Lighter(skin, 0.15), Darker(skin, 0.3), -240, 40);
                                         cairo_append_path(cr, p);
                                         cairo_path_destroy(p);
                                         Outline(cr, skin, 3);
                                         for (int i = 0; i < 6; ++i) {
                                             // The suckers climb 38 at a time and drift right with
                                             // the bend, with odd ones set 6 further over: the
                                             // first is at (14, 10) and the last at (40, -180).
                                             Ellipse(cr, 14 + (i % 2) * 6 + i * 4, 10 - i * 38, 7, 6);
                                             FillOutlined(cr, Rgb(240, 190, 200), 1.5);
                                         }
                                     }});
    const int mantle =
        f.AddImage({"mantle.png", -190, -330, 380, 420, [=](cairo_t* cr) {
                        const double pts[] = {0, -320, 110,  -290, 170,  -170, 180,  -30,  150,  70,
                                              0, 86,   -150, 70,   -180, -30,  -170, -170, -110, -290};
                        SmoothLoop(cr, pts, 10);
                        FillRadial(cr, Lighter(skin, 0.3), Darker(skin, 0.35), -40, -180, 300);
                        SmoothLoop(cr, pts, 10);
                        Outline(cr, skin, 4);
                        for (int i = 0; i < 9; ++i) {
                            // The remainders scatter the spots without a random source, so each
                            // run paints the same picture. For i = 5, 265 % 220 = 45 and 185 % 150
                            // = 35 put the spot at (-65, -225).
                            Ellipse(cr, -110 + (i * 53) % 220, -260 + (i * 37) % 150, 12, 9);
                            Set(cr, WithAlpha(Rgb(250, 200, 230), 0.5));
                            cairo_fill(cr);
                        }
                        cairo_save(cr);
                        cairo_translate(cr, 0, -40);
                        Eyes(cr, 70, 30, skin, Darker(skin, 0.5), false);
                        cairo_restore(cr);
                        Fangs(cr, 30, 60, 28, true);
                    }});
    const int waves = f.AddImage(
        {"waves.png", -280, -40, 560, 190, [](cairo_t* cr) {
             cairo_move_to(cr, -276, 150);
             for (int i = 0; i <= 8; ++i) {
                 const double x = -276 + i * 69;
                 // Every second crest is pulled 20 higher, its control points being at -30 instead
                 // of -10. The path starts and ends at y = 150, so closing it turns the crest line
                 // into a solid body of water.
                 cairo_curve_to(cr, x + 20, -10 - (i % 2) * 20, x + 50, -10 - (i % 2) * 20, x + 69, 10);
             }
             cairo_line_to(cr, 276, 150);
             cairo_close_path(cr);
             FillVertical(cr, Rgb(120, 210, 240, 0.95), Rgb(20, 80, 140, 0.9), -30, 150);
             for (int i = 0; i < 14; ++i) {
                 Ellipse(cr, -250 + i * 38, 6 + (i % 3) * 8, 16, 8);
                 Set(cr, WithAlpha(Rgb(255, 255, 255), 0.7));
                 cairo_fill(cr);
             }
         }});
    const int angry = f.AddImage({"angry.png", -120, -70, 240, 100, [=](cairo_t* cr) {
                                      Eyes(cr, 70, 30, Darker(skin, 0.05), Darker(skin, 0.5), true);
                                  }});
    const double tx[] = {-230, -130, 130, 230}, ty[] = {40, 70, 70, 40};
    int t[4];
    for (int i = 0; i < 4; ++i) {
        // The numbers are kept because the four nodes differ only in place and turn, and the turns
        // are set further down. All share layer 1, behind the mantle.
        t[i] = f.AddNode("Tentacle" + std::to_string(i + 1), 1, 1, tentacle, tx[i], ty[i]);
    }
    const int m = f.AddNode("Mantle", 1, 2, mantle, 0, 0);
    f.AddNode("ANGRY", m, 3, angry, 0, -40);
    // The waves hang from node 0 and not from the root, so the drop that MakeMonsters gives the
    // root sinks the Kraken by 20 while the water stays where it is. Layer 4 puts them in front of
    // the whole body.
    f.AddNode("Waves", 0, 4, waves, 0, 70);
    // One tentacle picture for all four, each turned its own way and swaying against its neighbour.
    for (int i = 0; i < 4; ++i) {
        // The resting turns come out as -40, -25, 25 and 10. They are not mirrored pairs, because
        // the shared picture itself bends to the right.
        const double base = i < 2 ? -40 + i * 15 : 25 - (i - 2) * 15;
        f.SetPose(t[i], 0, {base, 0, 0});
        // Each pose holds a full turn, not a change from the rest pose, so base is added every
        // time. The first tentacle goes from -40 to -48 and -30, its neighbour from -25 to -16 and
        // -32.
        f.SetPose(t[i], 1, {base + (i % 2 ? 9 : -8), 0, 0});
        f.SetPose(t[i], 2, {base + (i % 2 ? -7 : 10), 0, 0});
    }
    f.SetPose(m, 1, {2, 0, -8});
    f.SetPose(m, 2, {-2, 0, -4});
    return f;
}

// A griffin under the body: wings, a feathered chest and an eagle head at (headX, headY) with its
// ANGRY eyes.
struct GriffinParts {
    // Node numbers as AddNode returned them; they have meaning only for the figure they were added
    // to.
    int body, head, wingL, wingR;
};

// Besides its own nodes this sets poses 1 and 2 of the root, so whatever else hangs from node 1
// moves along with the griffin. A caller that posed the root itself would be setting the same two
// poses.
GriffinParts AddGriffin(VectorFigure& f, const double headX, const double headY, const bool angryHere) {
    const Color fur = Rgb(196, 150, 84), feather = Rgb(236, 226, 206), wing = Rgb(150, 100, 60);
    // The two boxes mirror each other, -270 to 40 and -40 to 270 across, to match the side given
    // to Wing. Index 0 is the left wing, and the nodes below depend on that order.
    const int wingImg[2] = {
        f.AddImage({"wingl.png", -270, -300, 310, 330, [=](cairo_t* cr) { Wing(cr, -1, wing); }}),
        f.AddImage({"wingr.png", -40, -300, 310, 330, [=](cairo_t* cr) { Wing(cr, 1, wing); }})};
    const int chest = f.AddImage({"chest.png", -170, -170, 340, 320, [=](cairo_t* cr) {
                                      Muscled(cr, fur, 160, -150, 140);
                                      for (int i = 0; i < 12; ++i) {
                                          // Remainder and integer division turn i into four
                                          // columns and three rows: i = 7 is column 3 of row 1, at
                                          // (90, -80). The shade repeats every three feathers, so
                                          // it shifts from row to row instead of forming stripes.
                                          const double x = -90 + (i % 4) * 60, y = -120 + (i / 4) * 40;
                                          cairo_move_to(cr, x - 26, y);
                                          cairo_curve_to(cr, x - 10, y + 34, x + 10, y + 34, x + 26, y);
                                          cairo_close_path(cr);
                                          FillOutlined(cr, Lighter(feather, (i % 3) * 0.04), 2);
                                      }
                                  }});
    const int head = f.AddImage({"griffinhead.png", -110, -210, 220, 260, [=](cairo_t* cr) {
                                     const double pts[] = {0, -200, 80,  -170, 100,  -90, 70,  -20,
                                                           0, 10,   -70, -20,  -100, -90, -80, -170};
                                     SmoothLoop(cr, pts, 8);
                                     FillRadial(cr, Rgb(255, 255, 250), Darker(feather, 0.2), -20, -130, 150);
                                     SmoothLoop(cr, pts, 8);
                                     Outline(cr, feather, 3);
                                     // Ear tufts.
                                     for (const int s : {-1, 1}) {
                                         cairo_move_to(cr, s * 60, -180);
                                         cairo_line_to(cr, s * 100, -230);
                                         cairo_line_to(cr, s * 86, -160);
                                         cairo_close_path(cr);
                                         FillOutlined(cr, feather, 2);
                                     }
                                     cairo_save(cr);
                                     cairo_translate(cr, 0, -110);
                                     Eyes(cr, 42, 20, feather, Rgb(90, 60, 40), false);
                                     cairo_restore(cr);
                                     // Hooked beak.
                                     cairo_move_to(cr, -30, -80);
                                     cairo_curve_to(cr, -20, -100, 20, -100, 30, -80);
                                     cairo_curve_to(cr, 34, -40, 12, 0, 0, 30);
                                     cairo_curve_to(cr, -12, 0, -34, -40, -30, -80);
                                     cairo_close_path(cr);
                                     cairo_path_t* const p = cairo_copy_path(cr);
                                     FillVertical(cr, Rgb(255, 214, 80), Rgb(210, 130, 20), -100, 30);
                                     cairo_append_path(cr, p);
                                     cairo_path_destroy(p);
                                     Outline(cr, Rgb(230, 160, 40), 3);
                                 }});
    GriffinParts g;
    // Layers 2 and 4 stay free between the wings, the chest and the head. GriffinAndAres places
    // its rider on layer 2, in front of the wings and behind the chest and head, so renumbering
    // these affects that figure too.
    g.wingL = f.AddNode("WingLeft", 1, 1, wingImg[0], -90, -90);
    g.wingR = f.AddNode("WingRight", 1, 1, wingImg[1], 90, -90);
    g.body = f.AddNode("Chest", 1, 3, chest, 0, 0);
    g.head = f.AddNode("GriffinHead", 1, 5, head, headX, headY);
    if (angryHere) {
        const int angry = f.AddImage({"angry.png", -80, -45, 160, 70, [=](cairo_t* cr) {
                                          // Same spacing, size and brow colour as the calm eyes in
                                          // the head picture, so the patch falls on them.
                                          Eyes(cr, 42, 20, feather, Rgb(90, 60, 40), true);
                                      }});
        // The calm eyes sit at (0, -110) on the head.
        f.AddNode("ANGRY", g.head, 6, angry, 0, -110);
    }
    // Left and right get opposite signs in each pose, so the wings beat as mirror images of each
    // other.
    f.SetPose(g.wingL, 1, {14, 0, 0});
    f.SetPose(g.wingL, 2, {-10, 0, 0});
    f.SetPose(g.wingR, 1, {-14, 0, 0});
    f.SetPose(g.wingR, 2, {10, 0, 0});
    f.SetPose(g.head, 1, {-5, 0, 0});
    f.SetPose(g.head, 2, {6, 0, 0});
    f.SetPose(1, 1, {0, 0, -12});
    f.SetPose(1, 2, {0, 0, 4});
    return g;
}

VectorFigure Griffin() {
    VectorFigure f = Boss("GriffinChar");
    AddGriffin(f, 0, -120, true);
    return f;
}

VectorFigure GriffinAndAres() {
    VectorFigure f = Boss("GriffinAndAresChar");
    const Color skin = Rgb(226, 176, 136), bronze = Rgb(196, 132, 60);
    // Ares rides behind the griffin's head, spear raised.
    const int spear = f.AddImage({"spear.png", -20, -330, 60, 420, [=](cairo_t* cr) {
                                      Limb(cr, 0, 80, 0, -260, 6, 6);
                                      FillOutlined(cr, Rgb(120, 80, 40), 2);
                                      cairo_move_to(cr, 0, -325);
                                      cairo_line_to(cr, 16, -260);
                                      cairo_line_to(cr, 0, -250);
                                      cairo_line_to(cr, -16, -260);
                                      cairo_close_path(cr);
                                      FillOutlined(cr, Rgb(220, 226, 236), 2);
                                  }});
    const int rider = f.AddImage({"ares.png", -120, -240, 240, 250, [=](cairo_t* cr) {
                                      Muscled(cr, bronze, 110, -60, 10);
                                      Ellipse(cr, 0, -110, 50, 58);
                                      FillRadial(cr, Lighter(skin, 0.2), Darker(skin, 0.2), -10, -120, 60);
                                      const double b[] = {-48, -100, -36,  -60, 0,   -46, 36,
                                                          -60, 48,   -100, 20,  -78, -20, -78};
                                      SmoothLoop(cr, b, 7);
                                      Set(cr, Rgb(40, 28, 24));
                                      cairo_fill(cr);
                                      cairo_save(cr);
                                      cairo_translate(cr, 0, -116);
                                      // The angry eyes are painted into the picture itself, so
                                      // Ares glares at all times. The ANGRY node of this figure
                                      // belongs to the griffin alone.
                                      Eyes(cr, 18, 9, skin, Rgb(40, 28, 24), true);
                                      cairo_restore(cr);
                                      // Helmet and crest.
                                      cairo_move_to(cr, -54, -110);
                                      cairo_curve_to(cr, -60, -190, 60, -190, 54, -110);
                                      cairo_curve_to(cr, 30, -136, -30, -136, -54, -110);
                                      cairo_close_path(cr);
                                      FillVertical(cr, Lighter(bronze, 0.3), Darker(bronze, 0.3), -180, -110);
                                      cairo_move_to(cr, -50, -160);
                                      cairo_curve_to(cr, -40, -240, 40, -240, 50, -160);
                                      cairo_close_path(cr);
                                      FillOutlined(cr, Rgb(200, 30, 34), 2);
                                  }});
    const int ridden = f.AddNode("Ares", 1, 2, rider, 70, -90);
    // The spear hangs from Ares, so his turns carry it and its own poses come on top. Its lower
    // layer number keeps it behind him.
    const int sp = f.AddNode("Spear", ridden, 1, spear, 110, -40);
    // The head is set lower and to the left, at (-60, -10) rather than the (0, -120) of the lone
    // griffin, which leaves the space above the chest to the rider, who sits at x = 70.
    AddGriffin(f, -60, -10, true);
    f.SetPose(ridden, 1, {3, 0, -6});
    f.SetPose(ridden, 2, {-3, 0, 2});
    f.SetPose(sp, 1, {-8, 0, 0});
    f.SetPose(sp, 2, {6, 0, 0});
    return f;
}

VectorFigure Collosus() {
    VectorFigure f = Boss("CollosusChar");
    const Color bronze = Rgb(176, 120, 64), patina = Rgb(96, 160, 140);
    // The arm hangs straight down from the shoulder at (0, 0), so a turn of the node swings it
    // from the shoulder. One picture serves both sides; only the poses tell them apart.
    const int arm = f.AddImage({"arm.png", -60, -30, 120, 360, [=](cairo_t* cr) {
                                    Limb(cr, 0, 0, 0, 280, 52, 44);
                                    FillVertical(cr, Lighter(bronze, 0.3), Darker(bronze, 0.35), -40, 320);
                                    Limb(cr, 0, 0, 0, 280, 52, 44);
                                    Outline(cr, bronze, 4);
                                    Ellipse(cr, 0, 290, 52, 40);
                                    FillOutlined(cr, Darker(bronze, 0.1), 4);
                                }});
    const int torso = f.AddImage({"torso.png", -270, -240, 540, 440, [=](cairo_t* cr) {
                                      Muscled(cr, bronze, 240, -220, 190);
                                      for (int i = 0; i < 8; ++i) {
                                          Ellipse(cr, -180 + (i * 71) % 360, -160 + (i * 53) % 320, 30, 16);
                                          Set(cr, WithAlpha(patina, 0.45));
                                          cairo_fill(cr);
                                      }
                                  }});
    const int head =
        f.AddImage({"head.png", -120, -260, 240, 300, [=](cairo_t* cr) {
                        Ellipse(cr, 0, -110, 90, 112);
                        FillRadial(cr, Lighter(bronze, 0.35), Darker(bronze, 0.35), -20, -140, 120);
                        Ellipse(cr, 0, -110, 90, 112);
                        Outline(cr, bronze, 4);
                        cairo_save(cr);
                        cairo_translate(cr, 0, -110);
                        Eyes(cr, 36, 18, bronze, Darker(bronze, 0.5), false);
                        cairo_restore(cr);
                        Fangs(cr, -40, 30, 14, false);
                        // A radiant crown of spikes.
                        for (int i = 0; i < 7; ++i) {
                            // Seven spikes go from -160 to about -20 degrees, so the fourth points
                            // almost straight up. Their bases lie on an ellipse of 90 by 100
                            // around (0, -120) and their tips on one of 150 by 140, which puts the
                            // highest tip at about y = -260, the top of the picture.
                            const double a = (-160 + i * 23.3) * M_PI / 180;
                            cairo_move_to(cr, std::cos(a - 0.12) * 90, -120 + std::sin(a - 0.12) * 100);
                            cairo_line_to(cr, std::cos(a) * 150, -120 + std::sin(a) * 140);
                            cairo_line_to(cr, std::cos(a + 0.12) * 90, -120 + std::sin(a + 0.12) * 100);
                            cairo_close_path(cr);
                        }
                        // All seven spikes are still one path here, so a single gradient runs over
                        // the whole crown instead of starting anew in each spike.
                        FillVertical(cr, Rgb(255, 236, 150), Rgb(210, 150, 50), -260, -150);
                    }});
    const int angry = f.AddImage({"angry.png", -76, -44, 152, 70,
                                  [=](cairo_t* cr) { Eyes(cr, 36, 18, bronze, Darker(bronze, 0.5), true); }});
    const int al = f.AddNode("ArmLeft", 1, 1, arm, -230, -170);
    const int ar = f.AddNode("ArmRight", 1, 1, arm, 230, -170);
    f.AddNode("Torso", 1, 2, torso, 0, 0);
    const int h = f.AddNode("Head", 1, 3, head, 0, -200);
    f.AddNode("ANGRY", h, 4, angry, 0, -110);
    // The picture number -1 means no image, so the node only marks a place. It sits at the head's
    // position but hangs from the root, and so it does not follow the head's own turns.
    f.AddNode("EFFECT", 1, 5, -1, 0, -200);
    // The arms need a rest pose because the shared picture hangs straight. From 12 and -12 both
    // swing the same way, to 20 and -6 in the rise and to 6 and -22 in the lean, so the body seems
    // to sway as a whole.
    f.SetPose(al, 0, {12, 0, 0});
    f.SetPose(al, 1, {20, 0, 0});
    f.SetPose(al, 2, {6, 0, 0});
    f.SetPose(ar, 0, {-12, 0, 0});
    f.SetPose(ar, 1, {-6, 0, 0});
    f.SetPose(ar, 2, {-22, 0, 0});
    f.SetPose(1, 1, {-1.5, 0, -8});
    f.SetPose(1, 2, {1.5, 0, -3});
    f.SetPose(h, 1, {3, 0, 0});
    f.SetPose(h, 2, {-4, 0, 0});
    return f;
}

} // namespace

std::vector<VectorFigure> MakeMonsters() {
    // The two tables below are matched to this list by position: the Kraken, fourth here, gets
    // unit 1 and drop 20. A new boss needs an entry in both at the same place, since the loop runs
    // over the list's length and would otherwise read past their ends.
    std::vector<VectorFigure> out = {Collosus(), GriffinAndAres(), Griffin(), Kraken(), Kronos()};
    // Each is sized and lowered on its root so that it never rises over the board's foot: at
    // most 331 units above the root at 0.7, 464 for Collosus, drawn at 0.5.
    const double unit[] = {1.1, 0.85, 0.85, 1, 1};
    const double drop[] = {60, 90, 85, 20, 30};
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].unit = unit[i];
        // Node 1 is the root that the bosses' parts hang from, so one offset lowers them together.
        // Larger values are further down.
        out[i].nodes[1].oy = drop[i];
    }
    return out;
}

// Cracks over stone: short jagged lines from fixed points, the same on every run.
void Cracks(cairo_t* cr, const double x0, const double y0, const double w, const double h, const int count,
            const Color& c, unsigned seed) {
    // Unsigned arithmetic wraps by definition, so the sequence is the same everywhere with a
    // 32-bit unsigned. Dropping the low 8 bits leaves 24, and dividing by 2 to the 24th gives a
    // value from 0 up to but not including 1. The seed is passed by value, so each call starts its
    // sequence afresh.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    for (int i = 0; i < count; ++i) {
        // The two draws stand in separate declarators, which run in order. As arguments of a
        // single call their order would be up to the compiler, and the pictures could differ
        // between builds.
        double x = x0 + next() * w, y = y0 + next() * h;
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            // Each leg goes up to 20 to either side and 8 to 30 down, so a crack of four legs
            // descends 32 to 120. The given area bounds only the starting points; cracks may run
            // out below it.
            x += (next() - 0.5) * 40;
            y += 8 + next() * 22;
            cairo_line_to(cr, x, y);
        }
    }
    // All cracks are stroked as one path, so a translucent colour does not get darker where two of
    // them cross.
    Set(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Arms, body and head take layers 1 to 3 under the root, much as for the bosses, but the poses
// mean rest, reach and sway, and there is no separate angry face: the glowing eyes are part of the
// head picture.
VectorFigure MakeGiant() {
    VectorFigure f = NewFigure("gfx/backgrounds/Giants/Giant", {"rest", "reach", "sway"});
    // A stone titan far behind the first stage, waist-deep in mist, its eyes glowing; far off, so
    // small and pale with the air between.
    f.unit = 0.6;
    const Color stone = Rgb(146, 156, 184), moss = Rgb(120, 160, 136), mist = Rgb(228, 236, 248);
    const int body =
        f.AddImage({"body.png", -390, -300, 780, 750, [=](cairo_t* cr) {
                        Muscled(cr, stone, 230, -280, 320);
                        Cracks(cr, -170, -250, 340, 380, 12, WithAlpha(Darker(stone, 0.5), 0.6), 7);
                        for (int i = 0; i < 6; ++i) {
                            Ellipse(cr, -150 + i * 60, -220 + (i % 3) * 120, 30, 14);
                            Set(cr, WithAlpha(moss, 0.5));
                            cairo_fill(cr);
                        }
                        // Banks of mist over the waist.
                        for (int i = 0; i < 14; ++i) {
                            // Seven banks stand 84 apart in each row and have a radius of 110, so
                            // neighbours overlap without gaps. The upper row alternates between y
                            // = 250 and 274, the lower one stays at 320, the torso's bottom edge,
                            // and so hides the cut. For i = 9 the centre is (-82, 320).
                            const double x = -250 + (i % 7) * 84, y = i < 7 ? 250 + (i % 2) * 24 : 320;
                            Ellipse(cr, x, y, 110, 110);
                            FillRadial(cr, WithAlpha(mist, 0.9), WithAlpha(mist, 0), x, y, 110);
                        }
                    }});
    const int head =
        f.AddImage({"head.png", -110, -230, 220, 300, [=](cairo_t* cr) {
                        Ellipse(cr, 0, -100, 84, 104);
                        FillRadial(cr, Lighter(stone, 0.2), Darker(stone, 0.3), -20, -120, 115);
                        Ellipse(cr, 0, -100, 84, 104);
                        Outline(cr, stone, 4);
                        // The seed differs from those of the body and the arm, so the parts do not
                        // repeat one crack pattern. Being painted before the beard, cracks that
                        // run down that far disappear under it.
                        Cracks(cr, -60, -190, 120, 60, 3, WithAlpha(Darker(stone, 0.5), 0.6), 11);
                        // A beard of stone blocks.
                        const double pts[] = {-80, -70, -60, 0,   -24, 54,  0, 64,  24,  54,
                                              60,  0,   80,  -70, 40,  -40, 0, -34, -40, -40};
                        SmoothLoop(cr, pts, 10);
                        FillVertical(cr, Darker(stone, 0.1), Darker(stone, 0.4), -70, 64);
                        for (int i = -2; i <= 2; ++i) {
                            // The grooves draw together toward the beard's tip: the outermost go
                            // from 40 off the middle to 32.
                            cairo_move_to(cr, i * 20, -30);
                            cairo_line_to(cr, i * 16, 40);
                        }
                        Set(cr, WithAlpha(Darker(stone, 0.6), 0.6));
                        cairo_set_line_width(cr, 3);
                        cairo_stroke(cr);
                        // Glowing eyes under a heavy brow.
                        for (const int sx : {-1, 1}) {
                            // The wide glow comes first and fades to nothing at radius 26; the
                            // small solid core then goes on top and stays crisp.
                            Ellipse(cr, sx * 32, -110, 26, 16);
                            FillRadial(cr, Rgb(170, 230, 255, 0.9), Rgb(80, 160, 255, 0), sx * 32, -110, 26);
                            Ellipse(cr, sx * 32, -110, 10, 6);
                            Set(cr, Rgb(235, 250, 255));
                            cairo_fill(cr);
                        }
                        for (const int sx : {-1, 1}) {
                            cairo_move_to(cr, sx * 8, -124);
                            cairo_line_to(cr, sx * 60, -136);
                        }
                        Set(cr, Darker(stone, 0.5));
                        cairo_set_line_width(cr, 9);
                        cairo_stroke(cr);
                    }});
    const int arm = f.AddImage({"arm.png", -70, -60, 140, 480, [=](cairo_t* cr) {
                                    Limb(cr, 0, 0, 0, 330, 56, 46);
                                    FillVertical(cr, Lighter(stone, 0.15), Darker(stone, 0.25), -50, 380);
                                    Limb(cr, 0, 0, 0, 330, 56, 46);
                                    Outline(cr, stone, 4);
                                    Cracks(cr, -30, 20, 60, 260, 3, WithAlpha(Darker(stone, 0.5), 0.6), 23);
                                    // The fist is painted after the forearm's outline and cracks,
                                    // so it covers the wrist end of both.
                                    Ellipse(cr, 0, 360, 52, 50);
                                    FillRadial(cr, Lighter(stone, 0.1), Darker(stone, 0.35), -10, 350, 56);
                                    Ellipse(cr, 0, 360, 52, 50);
                                    Outline(cr, stone, 4);
                                    // Mist over the fist.
                                    Ellipse(cr, 0, 380, 70, 60);
                                    // This mist belongs to the arm picture and moves with the arm,
                                    // unlike the banks at the waist, which stay with the body.
                                    FillRadial(cr, WithAlpha(mist, 0.85), WithAlpha(mist, 0), 0, 380, 70);
                                }});
    const int al = f.AddNode("ArmLeft", 1, 1, arm, -236, -200);
    const int ar = f.AddNode("ArmRight", 1, 1, arm, 236, -200);
    f.AddNode("Torso", 1, 2, body, 0, 0);
    const int h = f.AddNode("Head", 1, 3, head, 0, -270);
    f.SetPose(al, 0, {14, 0, 0});
    // The arms take turns: the left one swings out to 48 in the reach while the right goes only to
    // -22, and in the sway the right reaches -46 while the left falls back to 24.
    f.SetPose(al, 1, {48, 0, 0});
    f.SetPose(al, 2, {24, 0, 0});
    f.SetPose(ar, 0, {-14, 0, 0});
    f.SetPose(ar, 1, {-22, 0, 0});
    f.SetPose(ar, 2, {-46, 0, 0});
    f.SetPose(1, 1, {-2, 0, -10});
    f.SetPose(1, 2, {2, 0, 0});
    // The head turns the same way as the body in both poses, which adds up to -8 in the reach and
    // 7 in the sway.
    f.SetPose(h, 1, {-6, 0, 0});
    f.SetPose(h, 2, {5, 0, 0});
    return f;
}

} // namespace fig
