// The nine story characters: busts facing the viewer, with closed eyelids (EYES) and three open
// mouths (LIPSA, LIPSE, LIPSU) over the face, and a slow breathing sway as animation 0.
#include "tools/figuregen/Figures.h"

#include <cmath>

namespace fig {

namespace {

// Long and Bun share one front shape, and Bun adds a knot on the crown. Short and Curly share the
// other, and Curly adds ringlets along its edge. Only Long also gets the separate back-hair image
// and its own node in Character. None draws no front hair.
enum class Hair { Long, Short, Curly, Bun, None };
// Beards are painted in the hair colour. Short and Full share one outline and differ only in how
// far down the chin they reach. Both also get the moustache, which is all that Moustache draws.
enum class Beard { None, Short, Full, Moustache };
// CrestHelmet and SpartanHelmet replace the front hair altogether, while every other choice is
// drawn over it.
enum class Headgear { None, CrestHelmet, SpartanHelmet, AthenaHelmet, Crown, Laurel, Tiara };
// Armour is the choice that also bares the arms: they take the skin colour and gain a bracer and a
// shoulder guard in place of sleeves.
enum class Garb { Dress, Tunic, Armour, Robe };

// A plain aggregate filled by position in MakeCharacters, so the order of the fields matters: a
// new field in the middle shifts each value after it. The painters capture a Look by value, so
// they stay valid after that table is gone.
struct Look {
    const char* folder;
    bool female;
    Color skin, hair, iris, cloth, trim, lips;
    Hair hair_style;
    Beard beard;
    Headgear gear;
    Garb garb;
    // The alpha doubles as the switch: TorsoImage draws a cape only when it is above 0.
    // CrestHelmet also takes its crest colour from here, so a look wearing that helmet needs a
    // cape colour.
    Color cape{0, 0, 0, 0};
    // Metal of the helmets, the cuirass and the shoulder guards. A look in Armour needs it even
    // with a bare head.
    Color gearColor{0, 0, 0, 0};
    double age = 0; // 0 young .. 1 old: lines and heavier brows
};

const Color kGold = Rgb(232, 184, 64);
// Used for the bracers on bare arms and, in the table of looks, as the metal of one whole set of
// armour.
const Color kBronze = Rgb(196, 132, 60);
const Color kInk = Rgb(58, 34, 28);

// Head geometry, from the neck pivot. Heads are drawn large for the casual look: the face
// pictures are painted at kHead times their table size.
constexpr double kEyeY = -128, kEyeX = 36, kMouthY = -62;
// Applied to the head, back hair, eyelid and mouth pictures alike. The nodes that hold eyelids and
// mouths must multiply their offsets by it too, or they drift off the painted face.
constexpr double kHead = 1.32;

// Scales a picture about its pivot by growing its box and wrapping its painter, so the drawing
// code can keep working in table units.
PartImage Enlarged(PartImage img) {
    // The corner is floored because a bare cast would round negative values towards zero, inward:
    // for the head, -170 * 1.32 = -224.4 must become -225, not -224. The width 340 gives 448.8 and
    // is rounded up to 449.
    img.x0 = static_cast<int>(std::floor(img.x0 * kHead));
    img.y0 = static_cast<int>(std::floor(img.y0 * kHead));
    img.w = static_cast<int>(std::ceil(img.w * kHead));
    img.h = static_cast<int>(std::ceil(img.h * kHead));
    // The old painter is copied out before img.paint is replaced. The new one owns that copy, so
    // it neither calls itself nor refers to the local img.
    const std::function<void(cairo_t*)> paint = img.paint;
    img.paint = [paint](cairo_t* cr) {
        cairo_scale(cr, kHead, kHead);
        paint(cr);
    };
    return img;
}

// Paints the bare face from back to front: ears, head, cheeks, eyes, brows, nose and age lines.
// The mouth is left to ClosedMouth, because the beard has to go between the two. Loops over s =
// -1, 1 mirror a feature by multiplying its x offsets by s.
void Face(cairo_t* cr, const Look& k) {
    // Ears.
    for (const int s : {-1, 1}) {
        Ellipse(cr, s * 84, -120, 14, 22);
        FillOutlined(cr, Darker(k.skin, 0.05), 2.5);
    }
    // Only the four lower side points are narrowed: a woman's jaw is 78 * 0.9 = 70.2 wide on each
    // side at y = -72, while cheekbones and skull stay the same.
    const double jaw = k.female ? 0.9 : 1.0;
    const double pts[] = {0,         -230, 62,       -220, 86,  -172, 88,        -122,
                          78 * jaw,  -72,  54 * jaw, -34,  0,   -16,  -54 * jaw, -34,
                          -78 * jaw, -72,  -88,      -122, -86, -172, -62,       -220};
    SmoothLoop(cr, pts, 12);
    cairo_save(cr);
    // MouthImage works out its skin patch from this gradient's colours, centre and radius. Change
    // them here and the 0.58 there has to be worked out again.
    FillRadial(cr, Lighter(k.skin, 0.18), Darker(k.skin, 0.12), -12, -140, 135);
    cairo_restore(cr);
    // Filling in cairo uses up the current path, and cairo_save does not keep it, so the outline
    // is traced a second time for the stroke. The same pattern recurs in the other shapes.
    SmoothLoop(cr, pts, 12);
    Set(cr, Darker(k.skin, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Cheeks.
    for (const int s : {-1, 1}) {
        Ellipse(cr, s * 50, -86, 22, 14);
        FillRadial(cr, WithAlpha(Rgb(236, 120, 110), k.female ? 0.45 : 0.25),
                   WithAlpha(Rgb(236, 120, 110), 0), s * 50, -86, 24);
    }
    // Eyes.
    for (const int s : {-1, 1}) {
        const double x = s * kEyeX, y = kEyeY;
        Ellipse(cr, x, y, 19, 12);
        Set(cr, Rgb(252, 250, 246));
        cairo_fill(cr);
        // The iris sits one unit outward from the centre of the white, and the pupil shares its
        // centre.
        Ellipse(cr, x + s * 1, y + 1, 10, 10);
        FillRadial(cr, Lighter(k.iris, 0.35), Darker(k.iris, 0.35), x + s, y + 3, 10);
        Ellipse(cr, x + s * 1, y + 1, 4.8, 4.8);
        Set(cr, Rgb(20, 14, 12));
        cairo_fill(cr);
        // The 3.5 is not multiplied by s, so both highlights fall on the same side, as from one
        // light: x = -33.5 in one eye and 40.5 in the other.
        Ellipse(cr, x + s * 1 + 3.5, y - 3, 2.6, 2.6);
        Set(cr, Rgb(255, 255, 255));
        cairo_fill(cr);
        // Upper lid line, flicked outward.
        cairo_move_to(cr, x - s * 20, y + 1);
        cairo_curve_to(cr, x - s * 12, y - 15, x + s * 12, y - 15, x + s * 20, y + 1);
        // The flick continues the open path from the outer corner, so lid and flick are stroked as
        // one line.
        if (k.female) cairo_line_to(cr, x + s * 27, y - 6);
        Set(cr, kInk);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        // Brow.
        cairo_move_to(cr, x - s * 22, y - 22 + k.age * 2);
        cairo_curve_to(cr, x - s * 8, y - 32, x + s * 10, y - 32, x + s * 24, y - 22);
        Set(cr, Darker(k.hair, 0.25));
        // The age term belongs to the men's branch alone: a woman's brow is 4 wide at any age, a
        // man's runs from 6 to 8.
        cairo_set_line_width(cr, k.female ? 4 : 6 + k.age * 2);
        cairo_stroke(cr);
    }
    // Nose.
    cairo_move_to(cr, -3, -118);
    cairo_curve_to(cr, -4, -104, -12, -96, -8, -90);
    cairo_curve_to(cr, -3, -86, 4, -86, 9, -90);
    Set(cr, Darker(k.skin, 0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Age lines.
    if (k.age > 0.5) {
        for (const int s : {-1, 1}) {
            cairo_move_to(cr, s * 58, -128);
            cairo_line_to(cr, s * 66, -134);
            cairo_move_to(cr, s * 58, -122);
            cairo_line_to(cr, s * 67, -122);
        }
        cairo_move_to(cr, -20, -176);
        cairo_curve_to(cr, -6, -180, 6, -180, 20, -176);
        Set(cr, WithAlpha(Darker(k.skin, 0.4), 0.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Painted into the head picture itself, so it shows whenever no open mouth lies over it. If it
// grows, the patches in MouthImage must still cover it: it now reaches 17 units to each side and,
// with a woman's lower lip, about 9 below kMouthY.
void ClosedMouth(cairo_t* cr, const Look& k) {
    cairo_move_to(cr, -17, kMouthY - 2);
    cairo_curve_to(cr, -8, kMouthY + 5, 8, kMouthY + 5, 17, kMouthY - 2);
    Set(cr, Darker(k.lips, 0.25));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    if (k.female) {
        cairo_move_to(cr, -10, kMouthY + 6);
        cairo_curve_to(cr, -4, kMouthY + 10, 4, kMouthY + 10, 10, kMouthY + 6);
        Set(cr, WithAlpha(k.lips, 0.8));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Runs after Face and before ClosedMouth, so the lips stay visible on top of the moustache.
void BeardShape(cairo_t* cr, const Look& k) {
    if (k.beard == Beard::None) return;
    const Color c = k.hair;
    if (k.beard == Beard::Full || k.beard == Beard::Short) {
        const double low = k.beard == Beard::Full ? 48 : 4;
        // The loop goes down one cheek, round the chin and back up along the inner edge. That edge
        // passes under the mouth at y = -46, clear of the lips at kMouthY = -62.
        const double pts[] = {-88,     -132, -84, -78, -62, -28, -30,  low - 8, 0,    low, 30,
                              low - 8, 62,   -28, 84,  -78, 88,  -132, 74,      -100, 48,  -72,
                              22,      -50,  0,   -46, -22, -50, -48,  -72,     -74,  -100};
        SmoothLoop(cr, pts, 16);
        FillVertical(cr, Lighter(c, 0.1), Darker(c, 0.25), -130, low);
        // Strands.
        for (int i = -4; i <= 4; ++i) {
            cairo_move_to(cr, i * 12, -42 + std::abs(i) * 2);
            // Outer strands end higher to follow the rounded tip. On a full beard, where low is
            // 48, the middle one ends at 34 and the outermost at 48 - 14 - 16 = 18.
            cairo_curve_to(cr, i * 13, -10, i * 14, 10, i * 12 * 0.9, low - 14 - std::abs(i) * 4);
        }
        Set(cr, WithAlpha(Darker(c, 0.35), 0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Moustache.
    for (const int s : {-1, 1}) {
        cairo_move_to(cr, 0, kMouthY - 14);
        cairo_curve_to(cr, s * 14, kMouthY - 20, s * 30, kMouthY - 14, s * 34, kMouthY + 2);
        cairo_curve_to(cr, s * 24, kMouthY - 6, s * 12, kMouthY - 6, 0, kMouthY - 6);
        cairo_close_path(cr);
    }
    FillOutlined(cr, c, 2);
}

// Draws only the hair in front of the head. The shape runs over the crown from temple to temple
// and returns along the hairline, so the forehead and face stay uncovered.
void HairFront(cairo_t* cr, const Look& k) {
    if (k.hair_style == Hair::None) return;
    const Color c = k.hair;
    // The hair's outline through `pts`, shaded from its crown at `top` down to `bottom`.
    const auto mass = [&](const double* pts, const int n, const double light, const double dark,
                          const double top, const double bottom) {
        SmoothLoop(cr, pts, n);
        FillVertical(cr, Lighter(c, light), Darker(c, dark), top, bottom);
        SmoothLoop(cr, pts, n);
        Set(cr, Darker(c, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    };
    if (k.hair_style == Hair::Long || k.hair_style == Hair::Bun) {
        const double pts[] = {-98, -96,  -104, -170, -70, -236, 0, -256, 70,  -236, 104, -170, 98,  -96,
                              84,  -118, 78,   -170, 40,  -194, 6, -188, -30, -200, -78, -170, -84, -118};
        // The count is in points, not numbers: 14 points are 28 values. It has to be kept in step
        // with the array, since a bare pointer carries no length.
        mass(pts, 14, 0.25, 0.2, -256, -96);
        if (k.hair_style == Hair::Bun) {
            Ellipse(cr, 0, -262, 46, 34);
            FillOutlined(cr, c, 2.5);
        }
    } else {
        const double pts[] = {-90,  -128, -96,  -186, -60,  -238, 0,    -250, 60,   -238, 96,   -186, 90,
                              -128, 80,   -150, 68,   -188, 20,   -198, -20,  -206, -68,  -188, -80,  -150};
        mass(pts, 13, 0.2, 0.25, -250, -128);
        if (k.hair_style == Hair::Curly)
            for (int i = 0; i < 11; ++i) {
                // Angles run from 1.05 to 1.95 pi. The y axis points down, so this is the upper
                // arc: the middle curl, i = 5, lies at 1.5 pi, straight above the face at y =
                // -244.
                const double a = M_PI * (1.05 + i * 0.09);
                Ellipse(cr, std::cos(a) * 92, -150 + std::sin(a) * 94, 16, 14);
                FillOutlined(cr, Lighter(c, (i % 2) * 0.1), 2);
            }
    }
    // Strands.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 20, -240 + std::abs(i) * 6);
        cairo_curve_to(cr, i * 23, -230, i * 27, -222, i * 30, -212);
    }
    Set(cr, WithAlpha(Lighter(c, 0.4), 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A crescent whose two ends sit at y = -232. Note that `top` steers the control points and is not
// the height reached: with top = -360 the upper curve peaks at 0.25 * -232 + 0.75 * -390 = -350.5.
void CrestPath(cairo_t* cr, const double top, const double spread) {
    cairo_move_to(cr, -spread, -232);
    cairo_curve_to(cr, -spread * 1.05, top - 30, spread * 1.05, top - 30, spread, -232);
    cairo_curve_to(cr, spread * 0.4, top + 70, -spread * 0.4, top + 70, -spread, -232);
    cairo_close_path(cr);
}

// A horsehair crest standing on the helmet, its hairs inside its outline.
void Crest(cairo_t* cr, const Color& c, const double top, const double spread) {
    CrestPath(cr, top, spread);
    FillVertical(cr, Lighter(c, 0.2), Darker(c, 0.25), top, -232);
    // The hairs are drawn longer than the crest and trimmed by the clip. The save and restore pair
    // is what removes the clip again; without it everything painted later would be cut to the
    // crest.
    cairo_save(cr);
    CrestPath(cr, top, spread);
    cairo_clip(cr);
    for (int i = -7; i <= 7; ++i) {
        cairo_move_to(cr, i * spread / 8, top - 40);
        cairo_line_to(cr, i * spread / 7, -236);
    }
    Set(cr, WithAlpha(Darker(c, 0.45), 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Stroked after the clip is gone, so the line keeps its full width and covers the cut ends of
    // the hairs.
    CrestPath(cr, top, spread);
    Set(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// With visorUp the helmet is a cap that ends above the brows and leaves the face open. Otherwise
// it comes down over the cheeks to y = -60 and gets a nose guard. The crest is not part of it:
// callers draw that first, so the dome overlaps its foot.
void Helmet(cairo_t* cr, const Look& k, const bool visorUp) {
    const Color metal = k.gearColor;
    // Dome over the top of the head down to the brows, cheek guards clear of the eyes.
    if (visorUp) {
        const double dome[] = {-96, -166, -92, -226, -50, -268, 0, -278,
                               50,  -268, 92,  -226, 96,  -166, 0, -186};
        SmoothLoop(cr, dome, 8);
    } else {
        // The second half of the points is the face opening: it runs up inside one cheek guard,
        // across at about y = -160 and down the other. The eyes, centred at x = 36 on either side
        // and 19 wide each way, fit inside its 70.
        const double dome[] = {-100, -60, -102, -170, -70, -244, 0, -262, 70,  -244, 102, -170, 100, -60,
                               76,   -74, 70,   -150, 40,  -158, 0, -160, -40, -158, -70, -150, -76, -74};
        SmoothLoop(cr, dome, 14);
    }
    FillVertical(cr, Lighter(metal, 0.35), Darker(metal, 0.3), -270, -60);
    // Shine.
    Ellipse(cr, -40, -224, 18, 30);
    Set(cr, WithAlpha(Rgb(255, 250, 230), 0.35));
    cairo_fill(cr);
    // Rim.
    cairo_move_to(cr, -92, visorUp ? -170 : -150);
    cairo_curve_to(cr, -50, visorUp ? -190 : -166, 50, visorUp ? -190 : -166, 92, visorUp ? -170 : -150);
    Set(cr, Darker(metal, 0.45));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (!visorUp) {
        // Nose guard between the eyes.
        RoundRect(cr, -6, -160, 12, 56, 5);
        FillOutlined(cr, metal, 2);
    }
}

void Headgear_(cairo_t* cr, const Look& k) {
    switch (k.gear) {
    case Headgear::None:
        break;
    case Headgear::CrestHelmet:
        // The crest matches the cape, unlike the other crests, which have fixed colours.
        Crest(cr, k.cape, -360, 70);
        Helmet(cr, k, false);
        break;
    case Headgear::SpartanHelmet:
        Crest(cr, Rgb(170, 28, 30), -380, 96);
        Helmet(cr, k, false);
        break;
    case Headgear::AthenaHelmet:
        Crest(cr, Rgb(60, 110, 200), -350, 60);
        Helmet(cr, k, true);
        break;
    case Headgear::Crown: {
        cairo_move_to(cr, -80, -196);
        // Nine points, 20 apart, from x = -80 to 80. Odd ones are the four tips at -252 and even
        // ones the valleys at -222.
        for (int i = 0; i <= 8; ++i)
            cairo_line_to(cr, -80 + i * 20, i % 2 ? -252 : -222);
        cairo_line_to(cr, 80, -196);
        cairo_curve_to(cr, 40, -206, -40, -206, -80, -196);
        cairo_close_path(cr);
        FillVertical(cr, Lighter(kGold, 0.3), Darker(kGold, 0.25), -252, -196);
        // The outline is traced again without its lower curve and left open, so no dark line runs
        // along the base of the crown.
        cairo_move_to(cr, -80, -196);
        for (int i = 0; i <= 8; ++i)
            cairo_line_to(cr, -80 + i * 20, i % 2 ? -252 : -222);
        cairo_line_to(cr, 80, -196);
        Set(cr, Darker(kGold, 0.5));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (int i = -1; i <= 1; ++i) {
            Ellipse(cr, i * 40, -210, 8, 8);
            // The middle stone is blue and the two outer ones red. The light spot lies up and to
            // the left of each centre.
            FillRadial(cr, Rgb(255, 150, 160), i ? Rgb(150, 20, 40) : Rgb(30, 60, 170), i * 40 - 2, -212, 9);
        }
        break;
    }
    case Headgear::Laurel:
        for (const int s : {-1, 1})
            for (int i = 0; i < 9; ++i) {
                // 1.5 pi points straight up, and s sends the leaves down either side. They start
                // 0.12 pi from the top, which leaves a gap there, and end 0.72 pi from it, near x
                // = 74, y = -96 on the right.
                const double a = M_PI * (1.5 + s * (0.12 + i * 0.075));
                const double x = std::cos(a) * 96, y = -150 + std::sin(a) * 84;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a + (s > 0 ? 0.9 : -0.9) + M_PI / 2);
                Ellipse(cr, 0, 0, 8, 18);
                // Undoes the move and turn before the next leaf. The ellipse survives, because
                // cairo keeps the path apart from the saved state and in already transformed
                // coordinates.
                cairo_restore(cr);
                FillOutlined(cr, Rgb(96 + i * 6, 160, 70), 1.5);
            }
        break;
    case Headgear::Tiara:
        cairo_move_to(cr, -78, -182);
        cairo_curve_to(cr, -40, -206, 40, -206, 78, -182);
        Set(cr, kGold);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, -222);
        cairo_line_to(cr, 14, -198);
        cairo_line_to(cr, 0, -188);
        cairo_line_to(cr, -14, -198);
        cairo_close_path(cr);
        FillOutlined(cr, kGold, 2);
        Ellipse(cr, 0, -202, 6, 7);
        FillRadial(cr, Rgb(170, 255, 240), Rgb(20, 130, 140), -2, -204, 7);
        break;
    }
}

// Sets the stacking of the whole head: face, beard, mouth, then hair and headgear. The box reaches
// up to -400 to hold the tallest crest and down to 60 for a full beard, whose tip is at 48.
PartImage HeadImage(const Look& k) {
    return {"head.png", -170, -400, 340, 460, [k](cairo_t* cr) {
                // This crest goes behind the head, so it is painted before the face. Its helmet
                // follows later, over the hair, which is why the two are called separately here.
                if (k.gear == Headgear::AthenaHelmet) Crest(cr, Rgb(60, 110, 200), -350, 60);
                Face(cr, k);
                BeardShape(cr, k);
                ClosedMouth(cr, k);
                // These helmets cover the hair, so HairFront is skipped.
                if (k.gear == Headgear::CrestHelmet || k.gear == Headgear::SpartanHelmet)
                    Headgear_(cr, k);
                else {
                    HairFront(cr, k);
                    if (k.gear == Headgear::AthenaHelmet)
                        Helmet(cr, k, true);
                    else
                        Headgear_(cr, k);
                }
            }};
}

// A picture of its own, so that long hair can hang behind the head and swing separately from it.
// Its coordinates start from the same pivot as the head's, which lets Character attach it with no
// offset.
PartImage HairBackImage(const Look& k) {
    return {"hairback.png", -150, -280, 300, 560, [k](cairo_t* cr) {
                const double pts[] = {-100, -200, -70,  -262, 0,    -276, 70,   -262, 100, -200,
                                      120,  -40,  132,  120,  120,  250,  60,   230,  0,   150,
                                      -60,  230,  -120, 250,  -132, 120,  -120, -40};
                SmoothLoop(cr, pts, 14);
                FillVertical(cr, Darker(k.hair, 0.05), Darker(k.hair, 0.35), -276, 250);
                SmoothLoop(cr, pts, 14);
                Set(cr, Darker(k.hair, 0.55));
                cairo_set_line_width(cr, 2.5);
                cairo_stroke(cr);
                for (int i = -5; i <= 5; ++i) {
                    // The lower edge rises to y = 150 in the middle, so strands there, which end
                    // at y = 220, would stick out below the hair. From i = 3 on they end at x = 60
                    // or beyond, where the edge is at 230 or lower.
                    if (std::abs(i) < 3) continue;
                    cairo_move_to(cr, i * 22, -200);
                    cairo_curve_to(cr, i * 26, -40, i * 22, 80, i * 20, 220);
                }
                Set(cr, WithAlpha(Darker(k.hair, 0.45), 0.6));
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }};
}

// Traces neck, shoulders and sides as one closed path, and the caller fills or strokes it. `widen`
// scales the shoulders and everything below them, but the neck opening stays at 44 on each side.
// At 0.86 the widest shoulder point, 238, comes to about 205.
void BodyShape(cairo_t* cr, const double widen) {
    const double w = widen;
    const double pts[] = {-44,      14,  -124 * w, 56,  -204 * w, 92,  -238 * w, 170,
                          -248 * w, 420, -252 * w, 900, 252 * w,  900, 248 * w,  420,
                          238 * w,  170, 204 * w,  92,  124 * w,  56,  44,       14};
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0], pts[1]);
    cairo_curve_to(cr, -70, 44, -100 * w, 50, pts[2], pts[3]);
    cairo_curve_to(cr, -160 * w, 70, -196 * w, 80, pts[4], pts[5]);
    cairo_curve_to(cr, -230 * w, 110, -238 * w, 140, pts[6], pts[7]);
    cairo_line_to(cr, pts[8], pts[9]);
    cairo_line_to(cr, pts[10], pts[11]);
    cairo_line_to(cr, pts[12], pts[13]);
    cairo_line_to(cr, pts[14], pts[15]);
    cairo_line_to(cr, pts[16], pts[17]);
    // The right side retraces the left one upward, with the control points in reverse order and
    // opposite signs. A change to one side has to be made on both.
    cairo_curve_to(cr, 238 * w, 140, 230 * w, 110, pts[18], pts[19]);
    cairo_curve_to(cr, 196 * w, 80, 160 * w, 70, pts[20], pts[21]);
    cairo_curve_to(cr, 100 * w, 50, 70, 44, pts[22], pts[23]);
    cairo_close_path(cr);
}

// Drawn before the body, so the garment covers its lower end. The skin is darkest at the top, as a
// shadow under the chin.
void Neck(cairo_t* cr, const Look& k) {
    const double r = k.female ? 30 : 38;
    Limb(cr, 0, -60, 0, 40, r, r + 4);
    FillVertical(cr, Darker(k.skin, 0.3), k.skin, -40, 40);
}

// One arm hanging from its shoulder at (0, 0): a rounded shoulder, the sleeve (or the bare arm
// with a bronze bracer) and, far down, the hand. `s` is -1 for the figure's right (our left).
PartImage ArmImage(const Look& k, const int s, const bool bare) {
    // Sleeves are a shade darker than the garment so that they stand out from the torso behind
    // them. A robe keeps its cloth colour unchanged.
    const Color c = bare ? k.skin : k.garb == Garb::Robe ? k.cloth : Darker(k.cloth, 0.04);
    return {s < 0 ? "armright.png" : "armleft.png", -80, -70, 160, 790, [k, s, c, bare](cairo_t* cr) {
                // Used twice, for the fill and for the final outline. Each x is multiplied by s,
                // so both arms share one set of numbers, with the fuller curve on the outer side.
                auto shape = [&] {
                    cairo_move_to(cr, -s * 40, 40);
                    cairo_curve_to(cr, -s * 46, -40, s * 30, -62, s * 50, -10);
                    cairo_curve_to(cr, s * 64, 60, s * 56, 300, s * 50, 560);
                    cairo_curve_to(cr, s * 48, 640, s * 40, 700, s * 30, 700);
                    cairo_line_to(cr, -s * 34, 700);
                    cairo_curve_to(cr, -s * 40, 560, -s * 44, 300, -s * 40, 40);
                    cairo_close_path(cr);
                };
                shape();
                // Shades across the arm to make it look round: dark at both edges and lightest at
                // 0.45 of the way, about 2 units from the middle. It starts on the inner side for
                // either value of s.
                cairo_pattern_t* const p = cairo_pattern_create_linear(-s * 45, 0, s * 60, 0);
                const Color hi = Lighter(c, 0.18), lo = Darker(c, 0.3);
                cairo_pattern_add_color_stop_rgba(p, 0, lo.r, lo.g, lo.b, 1);
                cairo_pattern_add_color_stop_rgba(p, 0.45, hi.r, hi.g, hi.b, 1);
                cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, 1);
                cairo_set_source(cr, p);
                cairo_fill(cr);
                // The context holds its own reference while the pattern is its source, so this
                // only gives up the one obtained at creation.
                cairo_pattern_destroy(p);
                if (bare) {
                    RoundRect(cr, -46, 470, 96, 80, 16);
                    FillVertical(cr, Lighter(kBronze, 0.3), Darker(kBronze, 0.3), 470, 550);
                } else {
                    // Sleeve folds and a trimmed cuff.
                    for (int i = 0; i < 3; ++i) {
                        cairo_move_to(cr, -s * 20 + i * 8, 120 + i * 110);
                        cairo_curve_to(cr, 0, 150 + i * 110, s * 10, 190 + i * 110, s * 6, 230 + i * 110);
                    }
                    Set(cr, WithAlpha(Darker(c, 0.4), 0.45));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                    cairo_move_to(cr, -s * 40, 600);
                    cairo_line_to(cr, s * 48, 600);
                    Set(cr, k.trim);
                    cairo_set_line_width(cr, 10);
                    cairo_stroke(cr);
                }
                // Comes after the bracer or cuff, so the arm's contour runs unbroken over their
                // ends.
                shape();
                Set(cr, Darker(c, 0.55));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                if (bare) {
                    // The shoulder guard rides on the arm.
                    Ellipse(cr, s * 4, 6, 64, 46);
                    FillVertical(cr, Lighter(k.gearColor, 0.35), Darker(k.gearColor, 0.3), -40, 52);
                    Ellipse(cr, s * 4, 6, 64, 46);
                    Set(cr, Darker(k.gearColor, 0.55));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                    for (int i = 0; i < 2; ++i) {
                        cairo_move_to(cr, s * 4 - 56, 18 + i * 14);
                        cairo_curve_to(cr, s * 4 - 20, 34 + i * 14, s * 4 + 20, 34 + i * 14, s * 4 + 56,
                                       18 + i * 14);
                    }
                    Set(cr, WithAlpha(Darker(k.gearColor, 0.5), 0.7));
                    cairo_set_line_width(cr, 2.5);
                    cairo_stroke(cr);
                }
            }};
}

// Builds up from the back: cape, neck, garment, then the details for the garb. The box ends at y =
// 920, exactly where the cape does, and the body stops at 900.
PartImage TorsoImage(const Look& k) {
    return {"torso.png", -290, -80, 580, 1000, [k](cairo_t* cr) {
                const bool cape = k.cape.a > 0;
                if (cape) {
                    // Cape behind the shoulders.
                    cairo_move_to(cr, -170, 80);
                    cairo_curve_to(cr, -230, 200, -250, 500, -256, 920);
                    cairo_line_to(cr, 256, 920);
                    cairo_curve_to(cr, 250, 500, 230, 200, 170, 80);
                    cairo_close_path(cr);
                    FillVertical(cr, Lighter(k.cape, 0.1), Darker(k.cape, 0.4), 80, 920);
                }
                Neck(cr, k);
                // Character uses the same two factors to place the shoulders. They must agree, or
                // the arms come away from the body.
                const double widen = k.female ? 0.74 : 0.86;
                BodyShape(cr, widen);
                FillVertical(cr, Lighter(k.cloth, 0.15), Darker(k.cloth, 0.3), 10, 900);
                BodyShape(cr, widen);
                Set(cr, Darker(k.cloth, 0.55));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
                switch (k.garb) {
                case Garb::Armour: {
                    // Cuirass with chest and belly lines.
                    const double pts[] = {-130, 70,  -60, 50,  0, 62,  60,   50,  130,  70,
                                          140,  300, 124, 600, 0, 630, -124, 600, -140, 300};
                    SmoothLoop(cr, pts, 10);
                    FillVertical(cr, Lighter(k.gearColor, 0.3), Darker(k.gearColor, 0.35), 50, 630);
                    SmoothLoop(cr, pts, 10);
                    Set(cr, Darker(k.gearColor, 0.55));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                    for (const int s : {-1, 1}) {
                        // Chest curves, centre line and three belly lines at y = 330, 410 and 490
                        // all join one path, so a single translucent stroke paints them evenly.
                        cairo_move_to(cr, s * 8, 150);
                        cairo_curve_to(cr, s * 50, 230, s * 110, 230, s * 130, 160);
                    }
                    cairo_move_to(cr, 0, 250);
                    cairo_line_to(cr, 0, 560);
                    for (int i = 0; i < 3; ++i) {
                        cairo_move_to(cr, -70, 330 + i * 80);
                        cairo_curve_to(cr, -30, 345 + i * 80, 30, 345 + i * 80, 70, 330 + i * 80);
                    }
                    Set(cr, WithAlpha(Darker(k.gearColor, 0.5), 0.8));
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                    // Shoulder guards.
                    for (const int s : {-1, 1}) {
                        // At x = 160 these lie where Character hangs a man's arms, 186 * 0.86 =
                        // 159.96, so the arm's own guard moves over a matching shape.
                        Ellipse(cr, s * 160, 120, 66, 48);
                        FillVertical(cr, Lighter(k.gearColor, 0.35), Darker(k.gearColor, 0.3), 70, 170);
                        Ellipse(cr, s * 160, 120, 66, 48);
                        Set(cr, Darker(k.gearColor, 0.55));
                        cairo_set_line_width(cr, 3);
                        cairo_stroke(cr);
                    }
                    // The clasps hold the cape, so they appear only with one.
                    if (cape)
                        for (const int s : {-1, 1}) {
                            Ellipse(cr, s * 120, 86, 15, 15);
                            FillRadial(cr, Lighter(kGold, 0.5), Darker(kGold, 0.3), s * 120 - 4, 82, 16);
                        }
                    break;
                }
                case Garb::Dress:
                case Garb::Tunic: {
                    // Neckline with a trimmed edge.
                    cairo_move_to(cr, -70, 30);
                    cairo_curve_to(cr, -50, 130, 50, 130, 70, 30);
                    cairo_curve_to(cr, 40, 20, -40, 20, -70, 30);
                    // A patch of bare skin over the cloth makes the neckline. The trim then
                    // follows just its lower curve, not the upper edge at the neck.
                    Set(cr, k.skin);
                    cairo_fill(cr);
                    cairo_move_to(cr, -72, 30);
                    cairo_curve_to(cr, -50, 132, 50, 132, 72, 30);
                    Set(cr, k.trim);
                    cairo_set_line_width(cr, 9);
                    cairo_stroke(cr);
                    // Folds and belt.
                    for (int i = -3; i <= 3; ++i) {
                        // No fold in the middle: the others spread out evenly on both sides of it.
                        if (!i) continue;
                        cairo_move_to(cr, i * 34, 160);
                        cairo_curve_to(cr, i * 40, 300, i * 30, 520, i * 46, 900);
                    }
                    Set(cr, WithAlpha(Darker(k.cloth, 0.4), 0.5));
                    cairo_set_line_width(cr, 3);
                    cairo_stroke(cr);
                    // The belt need not reach the edge of the body, because the arms hide its
                    // ends. On a woman it stops at 150 * 0.74 = 111, while the inner edge of the
                    // arm is at about 186 * 0.74 - 40 = 98.
                    RoundRect(cr, -150 * widen, 470, 300 * widen, 26, 8);
                    FillVertical(cr, Lighter(k.trim, 0.3), Darker(k.trim, 0.3), 470, 496);
                    if (k.female) {
                        // Necklace.
                        cairo_move_to(cr, -50, 50);
                        cairo_curve_to(cr, -30, 110, 30, 110, 50, 50);
                        Set(cr, kGold);
                        cairo_set_line_width(cr, 4);
                        cairo_stroke(cr);
                        Ellipse(cr, 0, 100, 9, 11);
                        FillRadial(cr, Rgb(255, 190, 210), Rgb(170, 30, 80), -2, 97, 11);
                    }
                    break;
                }
                case Garb::Robe: {
                    cairo_move_to(cr, -60, 26);
                    cairo_curve_to(cr, -40, 120, 40, 120, 60, 26);
                    cairo_close_path(cr);
                    Set(cr, k.skin);
                    cairo_fill(cr);
                    // A draped band from the left shoulder down to the right hip.
                    cairo_move_to(cr, -210, 90);
                    cairo_curve_to(cr, -120, 60, -70, 70, -40, 110);
                    cairo_curve_to(cr, 40, 300, 160, 420, 210, 560);
                    cairo_line_to(cr, 210, 700);
                    cairo_curve_to(cr, 120, 540, 0, 420, -150, 260);
                    cairo_curve_to(cr, -200, 200, -230, 150, -210, 90);
                    cairo_close_path(cr);
                    FillVertical(cr, Lighter(k.trim, 0.2), Darker(k.trim, 0.3), 60, 700);
                    // Repeats the band's upper edge to give it a gold border. The numbers must
                    // match those of the band above.
                    cairo_move_to(cr, -40, 110);
                    cairo_curve_to(cr, 40, 300, 160, 420, 210, 560);
                    Set(cr, kGold);
                    cairo_set_line_width(cr, 7);
                    cairo_stroke(cr);
                    Ellipse(cr, -150, 100, 18, 18);
                    FillRadial(cr, Lighter(kGold, 0.5), Darker(kGold, 0.35), -154, 96, 18);
                    break;
                }
                }
            }};
}

// Both lids are in one picture, drawn around y = 0 at eye height, which is why the node and not
// the painter carries kEyeY.
PartImage EyelidsImage(const Look& k) {
    return {"eyes.png", -66, -24, 132, 48, [k](cairo_t* cr) {
                for (const int s : {-1, 1}) {
                    const double x = s * kEyeX;
                    // Larger than the white of the eye, 23 by 16 against 19 by 12, so it hides it
                    // with 4 units to spare all round.
                    Ellipse(cr, x, 0, 23, 16);
                    FillVertical(cr, Darker(k.skin, 0.12), Lighter(k.skin, 0.05), -16, 16);
                    cairo_move_to(cr, x - 21, 0);
                    cairo_curve_to(cr, x - 10, 9, x + 10, 9, x + 21, 0);
                    Set(cr, kInk);
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                    if (k.female)
                        for (int i = 0; i < 4; ++i) {
                            const double lx = x - 14 + i * 9.5;
                            cairo_move_to(cr, lx, 6);
                            cairo_line_to(cr, lx + s * 2, 12);
                        }
                    // For a man no lashes were added and the path is empty, so this stroke paints
                    // nothing. The ink colour set for the lid line still applies to the lashes.
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                    cairo_move_to(cr, x - 17, -8);
                    cairo_curve_to(cr, x - 8, -13, x + 8, -13, x + 17, -8);
                    Set(cr, WithAlpha(Darker(k.skin, 0.35), 0.6));
                    cairo_set_line_width(cr, 2);
                    cairo_stroke(cr);
                }
            }};
}

// The three open mouths, each covering the closed one: "ah", "ee" and "oo".
PartImage MouthImage(const Look& k, const int shape) {
    // `shape` indexes this list directly and must be 0, 1 or 2. Character lists its node names in
    // the same order.
    static const char* const kFiles[] = {"lipsa.png", "lipse.png", "lipsu.png"};
    return {kFiles[shape], -38, -28, 76, 60, [k, shape](cairo_t* cr) {
                // The face's own shade at the mouth: its radial light, 58% of the way out.
                const Color lit = Lighter(k.skin, 0.18), shade = Darker(k.skin, 0.12);
                // The 0.58 comes from Face: its gradient starts at (-12, -140) with radius 135,
                // and the mouth at (0, -62) is 78.9 away, so 78.9 / 135 = 0.58. Blending the same
                // two colours by that share makes the patch match the skin around it.
                const Color face{lit.r + (shade.r - lit.r) * 0.58, lit.g + (shade.g - lit.g) * 0.58,
                                 lit.b + (shade.b - lit.b) * 0.58, 1};
                const Color patch = k.beard != Beard::None ? k.hair : face;
                const Color inside = Rgb(92, 22, 26);
                if (k.beard == Beard::None) {
                    // Solid over the closed mouth, fading into the cheeks.
                    Ellipse(cr, 0, 2, 30, 16);
                    cairo_pattern_t* const fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
                    cairo_pattern_add_color_stop_rgba(fade, 0, patch.r, patch.g, patch.b, 1);
                    // Fully opaque up to 72% of the ellipse. The ends of the closed mouth, 17
                    // across and 4 above the centre, lie at about 62%, so they are hidden before
                    // the fade begins.
                    cairo_pattern_add_color_stop_rgba(fade, 0.72, patch.r, patch.g, patch.b, 1);
                    cairo_pattern_add_color_stop_rgba(fade, 1, patch.r, patch.g, patch.b, 0);
                    cairo_matrix_t m;
                    // A pattern matrix maps drawing coordinates to pattern coordinates, hence the
                    // inverse scale. The translation is applied first: (30, 2) becomes (30, 0) and
                    // then (1, 0), the rim of the unit circle, so the fade follows the ellipse.
                    cairo_matrix_init_scale(&m, 1.0 / 30, 1.0 / 16);
                    cairo_matrix_translate(&m, 0, -2);
                    cairo_pattern_set_matrix(fade, &m);
                    cairo_set_source(cr, fade);
                    cairo_fill(cr);
                    cairo_pattern_destroy(fade);
                } else {
                    // Among hair no fade is needed: a smaller solid patch in the beard colour
                    // still covers the closed mouth.
                    Ellipse(cr, 0, 2, 24, 13);
                    Set(cr, patch);
                    cairo_fill(cr);
                }
                // The "ah" is tall and hangs lower, from y = -10 to 22, the "ee" wide and flat,
                // from -6 to 10, and the "oo" a small circle, from -10 to 14. Their boxes must fit
                // the picture, which spans -28 to 32.
                const double rx = shape == 0 ? 20 : shape == 1 ? 22 : 12;
                const double ry = shape == 0 ? 16 : shape == 1 ? 8 : 12;
                const double cy = shape == 0 ? 6 : 2;
                Ellipse(cr, 0, cy, rx, ry);
                Set(cr, inside);
                cairo_fill(cr);
                cairo_save(cr);
                Ellipse(cr, 0, cy, rx, ry);
                cairo_clip(cr);
                if (shape != 2) {
                    // Starts 2 units above the opening so that the clip rounds the teeth to its
                    // edge: for "ah" the strip runs from -12 to -4, of which the part below -10
                    // shows.
                    RoundRect(cr, -rx, cy - ry - 2, rx * 2, shape == 0 ? 8 : 6, 2);
                    Set(cr, Rgb(250, 248, 240));
                    cairo_fill(cr);
                }
                if (shape == 1) {
                    RoundRect(cr, -rx, cy + ry - 4, rx * 2, 6, 2);
                    Set(cr, Rgb(240, 238, 230));
                    cairo_fill(cr);
                } else {
                    // The tongue is centred on the lower rim, so the clip leaves just its upper
                    // half.
                    Ellipse(cr, 0, cy + ry, rx * 0.7, ry * 0.55);
                    Set(cr, Rgb(206, 92, 96));
                    cairo_fill(cr);
                }
                // Removes the clip before the lips are stroked, since half their width lies
                // outside the opening.
                cairo_restore(cr);
                Ellipse(cr, 0, cy, rx, ry);
                Set(cr, Darker(k.lips, 0.1));
                cairo_set_line_width(cr, shape == 2 ? 6 : 4);
                cairo_stroke(cr);
            }};
}

// Turns one Look into a jointed figure: first the pictures, then nodes that place them, then the
// pose offsets. Head and arms hang from the body, and back hair, eyelids and mouths from the head,
// so each follows its parent's movement.
VectorFigure Character(const Look& k) {
    VectorFigure f = NewFigure(std::string("gfx/Characters/") + k.folder, {"rest", "breathe", "lean"});
    f.unit = 0.72;
    const bool longHair = k.hair_style == Hair::Long;
    const int torso = f.AddImage(TorsoImage(k));
    const int head = f.AddImage(Enlarged(HeadImage(k)));
    // The -1 marks that there is no such picture. It is never used as an index, because the node
    // is added under the same longHair test.
    const int hairBack = longHair ? f.AddImage(Enlarged(HairBackImage(k))) : -1;
    const int eyes = f.AddImage(Enlarged(EyelidsImage(k)));
    // A braced list is evaluated from left to right, so the pictures are added in the order A, E,
    // U that the node loop relies on.
    const int lips[3] = {f.AddImage(Enlarged(MouthImage(k, 0))), f.AddImage(Enlarged(MouthImage(k, 1))),
                         f.AddImage(Enlarged(MouthImage(k, 2)))};
    // This node is not created here but used as a parent and posed below, so NewFigure must
    // already have made it.
    const int body = 1;
    f.AddNode("Torso", body, 2, torso, 0, 0);
    // The arms hang over the torso from the shoulders and swing a little as the chest moves.
    const double widen = k.female ? 0.74 : 0.86;
    const bool bare = k.garb == Garb::Armour;
    for (const int s : {-1, 1}) {
        const int arm = f.AddNode(s < 0 ? "ArmRight" : "ArmLeft", body, 2, f.AddImage(ArmImage(k, s, bare)),
                                  s * 186 * widen, 118);
        // Pose numbers follow the names given to NewFigure: 1 is "breathe" and 2 is "lean", while
        // "rest" gets no offsets. Multiplying by s makes the arms mirror each other instead of
        // swinging the same way.
        f.SetPose(arm, 1, {s * 1.2, 0, 0});
        f.SetPose(arm, 2, {-s * 0.8, 0, 0});
    }
    const int headNode = f.AddNode("Head", body, 3, head, 0, 0);
    if (longHair) {
        const int hb = f.AddNode("HairBack", headNode, 1, hairBack, 0, 0);
        // The signs are opposite to those of the head in the same poses, so the hair trails behind
        // its turn.
        f.SetPose(hb, 1, {-1.2, 0, 0});
        f.SetPose(hb, 2, {1.0, 0, 0});
    }
    // The painter is centred on the eyes, so the offset is the eye height on the enlarged head:
    // -128 * 1.32 = -168.96. The mouths are placed in the same way at -62 * 1.32 = -81.84.
    f.AddNode("EYES", headNode, 5, eyes, 0, kEyeY * kHead);
    static const char* const kLips[] = {"LIPSA", "LIPSE", "LIPSU"};
    for (int i = 0; i < 3; ++i)
        f.AddNode(kLips[i], headNode, 5, lips[i], 0, kMouthY * kHead);
    f.SetPose(body, 1, {0.6, 0, 4});
    f.SetPose(body, 2, {-0.5, 0, 7});
    f.SetPose(headNode, 1, {2.5, 0, 0});
    f.SetPose(headNode, 2, {-2.2, 0, 1});
    return f;
}

} // namespace

// Builds one figure for each row of the table, in the table's order.
std::vector<VectorFigure> MakeCharacters() {
    const Color fair = Rgb(250, 214, 188), tan = Rgb(226, 176, 136), olive = Rgb(214, 166, 122);
    const Color lips = Rgb(196, 84, 86);
    // Fully transparent, which means no cape. Rows without one still have to spell it out, because
    // age comes after both optional colours.
    const Color none{0, 0, 0, 0};
    // The hair colour also colours brows and beard, so a white-haired look has a white beard with
    // no further setting.
    const Look looks[] = {
        {"AngeliqueChar", true, fair, Rgb(242, 196, 88), Rgb(70, 130, 210), Rgb(96, 150, 226),
         Rgb(240, 220, 150), Rgb(214, 80, 96), Hair::Long, Beard::None, Headgear::Tiara, Garb::Dress, none,
         none, 0},
        {"AngeloChar", false, fair, Rgb(120, 74, 40), Rgb(90, 140, 80), Rgb(86, 150, 84), Rgb(230, 200, 120),
         lips, Hair::Curly, Beard::None, Headgear::None, Garb::Tunic, none, none, 0},
        {"AresChar", false, tan, Rgb(44, 30, 26), Rgb(120, 60, 30), Rgb(150, 40, 34), Rgb(220, 180, 90), lips,
         Hair::Short, Beard::Short, Headgear::CrestHelmet, Garb::Armour, Rgb(196, 30, 34), Rgb(128, 132, 148),
         0.2},
        {"AtenaChar", true, fair, Rgb(110, 70, 40), Rgb(110, 130, 150), Rgb(236, 236, 228), Rgb(70, 110, 190),
         Rgb(200, 84, 90), Hair::Long, Beard::None, Headgear::AthenaHelmet, Garb::Dress, none,
         Rgb(200, 204, 214), 0},
        {"GeneralChar", false, tan, Rgb(150, 146, 140), Rgb(90, 80, 60), Rgb(60, 76, 130), Rgb(210, 180, 100),
         lips, Hair::Short, Beard::Moustache, Headgear::None, Garb::Armour, Rgb(40, 70, 150),
         Rgb(150, 154, 166), 0.7},
        {"KingChar", false, fair, Rgb(236, 232, 224), Rgb(80, 100, 140), Rgb(120, 50, 140),
         Rgb(240, 236, 224), lips, Hair::Short, Beard::Full, Headgear::Crown, Garb::Robe, none, none, 0.9},
        {"PersiaChar", true, olive, Rgb(40, 26, 30), Rgb(60, 40, 30), Rgb(40, 140, 140), Rgb(236, 190, 80),
         Rgb(180, 60, 80), Hair::Long, Beard::None, Headgear::Tiara, Garb::Dress, none, none, 0},
        {"ZeusChar", false, fair, Rgb(240, 240, 246), Rgb(90, 150, 230), Rgb(244, 244, 248),
         Rgb(80, 120, 220), lips, Hair::Long, Beard::Full, Headgear::Laurel, Garb::Robe, none, none, 0.8},
        {"Leonidas", false, tan, Rgb(36, 24, 20), Rgb(100, 70, 40), Rgb(160, 36, 30), Rgb(210, 170, 80), lips,
         Hair::Short, Beard::Full, Headgear::SpartanHelmet, Garb::Armour, Rgb(176, 26, 28), kBronze, 0.3},
    };
    std::vector<VectorFigure> out;
    for (const Look& k : looks)
        out.push_back(Character(k));
    return out;
}

} // namespace fig
