/*
 * Poses and paints side-view puppets and four-legged beasts that face left, toward -x. Walk,
 * Attack, Die and Idle turn a time t into a Stance of joint angles in degrees, and DrawHumanoid
 * chains those angles into joint positions, from hip to neck to hands, before drawing limbs, gear
 * and head. Later shapes cover earlier ones, so the drawing order sets the depth: back arm, legs,
 * torso, shield, head, then front arm and weapon. Both draw functions collect the figure in a
 * cairo group and paint it once with the pose's alpha, so overlapping parts do not show through
 * each other in a fade.
 */
#include "tools/figuregen/Puppets.h"

#include <algorithm>
#include <cmath>

namespace fig {

namespace {

constexpr double kDeg = M_PI / 180;

// The end of a segment from (x, y) swung by `a` from straight down (positive: forward, -x).
void Seg(const double x, const double y, const double a, const double len, double& ex, double& ey) {
    // With y pointing down, angle 0 ends at (x, y + len) and angle 90 at (x - len, y). Every joint
    // angle in the stances follows this convention.
    ex = x - std::sin(a * kDeg) * len;
    ey = y + std::cos(a * kDeg) * len;
}

// A rounded limb lit from the upper left: lighter along one side, darker along the other.
void Part(cairo_t* cr, const double x0, const double y0, const double x1, const double y1, const double r0,
          const double r1, const Color& c) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Unit normal of the limb. When both ends coincide a fixed normal stands in, which avoids
    // dividing by zero.
    double nx = len > 1e-9 ? -(y1 - y0) / len : 1, ny = len > 1e-9 ? (x1 - x0) / len : 0;
    // Picks whichever normal points up or left, so the lighting does not depend on the order of
    // the end points. A limb drawn rightward starts with (0, 1) and is flipped to (0, -1), lit
    // from above.
    if (nx + ny > 0) { // the normal toward the light
        nx = -nx;
        ny = -ny;
    }
    // The gradient crosses the middle of the limb and spans the wider end's radius on both sides,
    // so it covers the whole thickness.
    const double r = std::max(r0, r1), mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    Limb(cr, x0, y0, x1, y1, r0, r1);
    cairo_pattern_t* const p =
        cairo_pattern_create_linear(mx + nx * r, my + ny * r, mx - nx * r, my - ny * r);
    const Color hi = Lighter(c, 0.22), lo = Darker(c, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, c.a);
    cairo_set_source(cr, p);
    // The path is kept for the outline stroke at the end.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Set(cr, Darker(c, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Draws thigh, shin and foot from the hip at (hx, hy). The two 22 unit segments, hung straight
// from a hip 46 above the ground, end 2 units short of it, and the foot's radius fills the gap.
void Leg(cairo_t* cr, const Kit& k, const double hx, const double hy, const double hip, const double knee,
         const Color& c) {
    double kx, ky, fx, fy;
    Seg(hx, hy, hip, 22, kx, ky);
    // The knee angle is subtracted, so a positive knee folds the shin backward: hip 26 with knee 6
    // gives a shin at 20.
    Seg(kx, ky, hip - knee, 22, fx, fy);
    const double r = (k.bones ? 2.2 : 4.6) * k.bulk;
    Part(cr, hx, hy, kx, ky, r * 1.1, r, c);
    Part(cr, kx, ky, fx, fy, r, r * 0.85, k.bones ? c : k.legs);
    // Foot pointing forward.
    Part(cr, fx + 1, fy - 1, fx - 6, fy, 3, 2.6, Darker(k.legs, 0.35));
}

// Draws upper arm, forearm and hand, and returns the hand position in hx and hy, which
// DrawHumanoid needs to place the weapon and the shield.
void Arm(cairo_t* cr, const Kit& k, const double sx, const double sy, const double sh, const double el,
         double& hx, double& hy, const Color& sleeve) {
    double ex, ey;
    Seg(sx, sy, sh, 16, ex, ey);
    // The elbow is added, so it folds forward, opposite to the knee. Shoulder 8 with elbow 20 puts
    // the forearm at 28.
    Seg(ex, ey, sh + el, 15, hx, hy);
    const double r = (k.bones ? 2 : 4) * k.bulk;
    Part(cr, sx, sy, ex, ey, r * 1.1, r, sleeve);
    Part(cr, ex, ey, hx, hy, r, r * 0.9, k.skin);
    Ellipse(cr, hx, hy, r * 1.05, r * 1.05);
    FillOutlined(cr, k.skin, 1);
}

// Draws the weapon at the hand (hx, hy), with a as the absolute forearm angle, shoulder plus
// elbow.
void WeaponAt(cairo_t* cr, const Kit& k, const Stance& st, const double hx, const double hy, const double a) {
    // Blades follow the forearm; long shafts stand upright in a lowered hand and level out as
    // the arm comes up to strike.
    double d = a;
    if (k.weapon == Weapon::Spear || k.weapon == Weapon::Staff || k.weapon == Weapon::Scythe) {
        const double up = k.weapon == Weapon::Scythe ? 165 : 172;
        // Blends between the two holds without a jump at either limit. For a spear, 30 gives 172,
        // 45 gives 172 - 123 / 2 = 110.5, and 60 gives 64, the same as a + 4.
        d = a <= 30 ? up : a >= 60 ? a + 4 : up + (a + 4 - up) * (a - 30) / 30;
    }
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    // Rotating by d turns local +y into the direction Seg gives for the same angle, so the shapes
    // below are drawn along +y with the grip at the origin.
    cairo_rotate(cr, d * kDeg);
    switch (k.weapon) {
    case Weapon::Sword:
        // Blade pointing along the forearm.
        Part(cr, 0, 0, 0, 30, 2.2, 1.2, Rgb(226, 232, 240));
        Part(cr, -5, 3, 5, 3, 1.6, 1.6, k.metal);
        break;
    case Weapon::Spear:
        Part(cr, 0, -26, 0, 44, 1.6, 1.6, Rgb(130, 90, 50));
        cairo_move_to(cr, 0, 56);
        cairo_line_to(cr, 4, 44);
        cairo_line_to(cr, -4, 44);
        cairo_close_path(cr);
        FillOutlined(cr, Rgb(220, 226, 236), 1);
        break;
    case Weapon::Club:
        Part(cr, 0, -4, 0, 26, 2.5, 5.5, Rgb(120, 84, 50));
        break;
    case Weapon::Scythe:
        Part(cr, 0, -30, 0, 40, 1.8, 1.8, Rgb(110, 76, 44));
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, -10, 52, -26, 48, -34, 34);
        cairo_curve_to(cr, -22, 40, -10, 40, 0, 34);
        cairo_close_path(cr);
        FillOutlined(cr, Rgb(220, 226, 240), 1);
        break;
    case Weapon::Staff:
        Part(cr, 0, -30, 0, 30, 1.6, 1.6, Rgb(140, 100, 60));
        break;
    case Weapon::Basket:
        // The basket hangs level whatever the arm does, so the rotation is undone first. The early
        // return is then required, because the restore after the switch would be one too many.
        cairo_restore(cr);
        RoundRect(cr, hx - 8, hy - 4, 16, 12, 4);
        FillOutlined(cr, Rgb(196, 150, 80), 1.2);
        Ellipse(cr, hx - 3, hy - 5, 3.5, 3);
        FillOutlined(cr, Rgb(220, 60, 50), 0.8);
        Ellipse(cr, hx + 3, hy - 5, 3.5, 3);
        FillOutlined(cr, Rgb(240, 190, 60), 0.8);
        return;
    case Weapon::Bow: {
        // Undoes the rotation as for the basket, again paired with an early return.
        cairo_restore(cr);
        // Held upright ahead of the body; the string pulled back by `draw`.
        cairo_move_to(cr, hx + 2, hy - 20);
        cairo_curve_to(cr, hx - 10, hy - 10, hx - 10, hy + 10, hx + 2, hy + 20);
        Set(cr, Rgb(120, 74, 36));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        // The string's middle moves toward the body, +x, from 4 units at rest to 18 at full draw.
        const double pull = 4 + st.draw * 14;
        cairo_move_to(cr, hx + 2, hy - 20);
        cairo_line_to(cr, hx + pull, hy);
        cairo_line_to(cr, hx + 2, hy + 20);
        Set(cr, Rgb(240, 240, 230));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The arrow appears once the string is visibly drawn, with its tail on the string, and
        // vanishes when draw falls back to 0 on release.
        if (st.draw > 0.2) {
            Part(cr, hx - 10, hy, hx + pull, hy, 0.8, 0.8, Rgb(150, 110, 60));
        }
        return;
    }
    case Weapon::None:
        break;
    }
    cairo_restore(cr);
}

void Head(cairo_t* cr, const Kit& k, const double x, const double y) {
    const double r = 9.5;
    // Drawn before the face so the hair falls behind it; the last switch adds the front part of
    // the same hairstyle.
    if (k.head == HeadKind::LongHair) {
        Ellipse(cr, x + 3, y + 4, r * 1.05, r * 1.3);
        FillOutlined(cr, k.hair, 1);
    }
    // Bull and Skull are complete heads that return early, so they get no skin face, beard or
    // headgear.
    if (k.head == HeadKind::Bull) {
        Ellipse(cr, x - 2, y, r * 1.25, r * 1.1);
        FillOutlined(cr, Rgb(110, 70, 50), 1.2);
        Ellipse(cr, x - 10, y + 4, 6, 5);
        FillOutlined(cr, Rgb(150, 100, 80), 1);
        // The sign mirrors one horn outline to both sides of the head.
        for (const int s : {-1, 1}) {
            cairo_move_to(cr, x + s * 3, y - 9);
            cairo_curve_to(cr, x + s * 10, y - 20, x + s * 16, y - 18, x + s * 18, y - 24);
            cairo_curve_to(cr, x + s * 10, y - 12, x + s * 6, y - 10, x + s * 6, y - 6);
            cairo_close_path(cr);
            FillOutlined(cr, Rgb(240, 230, 200), 1);
        }
        Ellipse(cr, x - 6, y - 3, 2, 2);
        Set(cr, Rgb(255, 60, 30));
        cairo_fill(cr);
        return;
    }
    if (k.head == HeadKind::Skull) {
        Ellipse(cr, x, y, r * 0.95, r);
        FillOutlined(cr, Rgb(236, 230, 210), 1.2);
        Ellipse(cr, x - 4, y - 1, 2.6, 3);
        Set(cr, Rgb(40, 20, 20));
        cairo_fill(cr);
        Ellipse(cr, x - 4, y - 1, 1, 1);
        Set(cr, Rgb(120, 255, 160));
        cairo_fill(cr);
        Part(cr, x - 6, y + 6, x + 1, y + 6, 1.5, 1.5, Rgb(200, 190, 170));
        return;
    }
    Ellipse(cr, x, y, r, r);
    FillOutlined(cr, k.skin, 1.2);
    // Eye and nose on the left side: the face looks where the puppet walks.
    Ellipse(cr, x - 5, y - 1, 1.3, 1.6);
    Set(cr, Rgb(30, 20, 20));
    cairo_fill(cr);
    Part(cr, x - 9, y + 1, x - 10.5, y + 2.5, 1.2, 1, Darker(k.skin, 0.1));
    // Comes before the headgear, so a helmet or hood covers the beard where they meet.
    if (k.beard) {
        cairo_move_to(cr, x - 8, y + 3);
        cairo_curve_to(cr, x - 8, y + 13, x + 4, y + 12, x + 6, y + 4);
        cairo_close_path(cr);
        FillOutlined(cr, k.hair, 0.8);
    }
    switch (k.head) {
    case HeadKind::Helmet:
        cairo_move_to(cr, x - 10, y - 1);
        cairo_curve_to(cr, x - 11, y - 14, x + 11, y - 14, x + 10, y + 4);
        cairo_line_to(cr, x + 4, y + 1);
        cairo_line_to(cr, x - 10, y - 1);
        cairo_close_path(cr);
        FillOutlined(cr, k.metal, 1);
        cairo_move_to(cr, x - 8, y - 11);
        cairo_curve_to(cr, x - 2, y - 22, x + 10, y - 20, x + 14, y - 8);
        cairo_curve_to(cr, x + 6, y - 12, x, y - 12, x - 8, y - 11);
        FillOutlined(cr, Rgb(200, 30, 36), 0.8);
        break;
    case HeadKind::Turban:
        Ellipse(cr, x + 1, y - 6, 10.5, 7);
        FillOutlined(cr, k.metal, 1);
        Part(cr, x + 1, y - 12, x + 2, y - 18, 2.5, 1.5, k.metal);
        break;
    case HeadKind::Hood:
        cairo_move_to(cr, x - 9, y - 2);
        cairo_curve_to(cr, x - 10, y - 15, x + 12, y - 15, x + 11, y + 8);
        cairo_line_to(cr, x + 4, y + 8);
        cairo_curve_to(cr, x + 4, y, x, y - 6, x - 9, y - 2);
        FillOutlined(cr, k.hair, 1);
        break;
    case HeadKind::Plain:
    case HeadKind::LongHair:
        cairo_move_to(cr, x - 9, y - 3);
        cairo_curve_to(cr, x - 9, y - 13, x + 10, y - 14, x + 10, y + 2);
        cairo_line_to(cr, x + 4, y + 2);
        cairo_curve_to(cr, x + 3, y - 4, x - 2, y - 7, x - 9, y - 3);
        FillOutlined(cr, k.hair, 1);
        break;
    default:
        break;
    }
}

} // namespace

void DrawHumanoid(cairo_t* cr, const Kit& k, const Stance& given) {
    // Works on a copy because the arm angles may be replaced below.
    Stance st = given;
    // A long shaft is carried upright: the arm holding it barely swings outside a strike.
    const bool shaft = k.weapon == Weapon::Spear || k.weapon == Weapon::Staff || k.weapon == Weapon::Scythe;
    // Tells a strike from a carry by the forearm angle alone. At the walk's extreme, shoulder -22
    // and elbow 18 become 1.6 and 14, so the forearm stays under 30 and WeaponAt keeps the shaft
    // upright.
    if (shaft && st.shF + st.elF < 45 && st.fall == 0) {
        st.shF = 6 + st.shF * 0.2;
        st.elF = 14;
    }
    cairo_save(cr);
    // Everything up to the matching pop lands in a temporary group. Saves and restores in between
    // have to balance inside it.
    cairo_push_group(cr);
    // A puppet is 100 units tall: 62 pixels at size 1.
    cairo_scale(cr, k.size * 0.62, k.size * 0.62);
    // Falling: the whole body tips back about the heels, the body kept over the handle.
    cairo_translate(cr, -st.fall * 48, 0);
    // Turns about the heels, which sit at the origin, and sends the head to +x. At a full fall the
    // heels are at -48 and a point 90 units up lands near -48 + 89 = 41, so the body lies about
    // evenly around the handle.
    cairo_rotate(cr, st.fall * 80 * kDeg);
    // The hip is the root of the pose. A negative bob raises it, since y points down.
    const double hx = 0, hy = -46 + st.bob;
    const Color back = Darker(k.tunic, 0.25);
    // Torso axis.
    const double nx = hx - std::sin(st.lean * kDeg) * 34, ny = hy - std::cos(st.lean * kDeg) * 34;
    double handB_x, handB_y, handF_x, handF_y;
    // The back arm goes first so that torso and legs cover it. Its hand position is kept for the
    // shield.
    Arm(cr, k, nx + 2, ny + 3, st.shB, st.elB, handB_x, handB_y, k.bones ? Rgb(230, 224, 204) : back);
    const Color legC = k.bones ? Rgb(230, 224, 204) : k.legs;
    // A skirt replaces both legs; its own branch below draws a single foot at the hem.
    if (!k.skirt) Leg(cr, k, hx + 2, hy, st.hipB, st.kneeB, Darker(legC, 0.15));
    if (!k.skirt) Leg(cr, k, hx - 1, hy, st.hipF, st.kneeF, legC);
    // Torso.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    // Puts the torso's local -y on the axis used for the neck, so shapes drawn upward from the hip
    // meet the head and shoulders at any lean.
    cairo_rotate(cr, -st.lean * kDeg);
    if (k.skirt) {
        cairo_move_to(cr, -7 * k.bulk, -18);
        // Subtracting bob cancels the hip's movement, so the hem stays near the ground, at -46 +
        // 44 = -2 when upright. The hip angles sway it by 0.2 units per degree, about 5 at a full
        // walking stride.
        cairo_curve_to(cr, -12, 10, -16 + st.hipF * 0.2, 30, -16 + st.hipF * 0.2, 44 - st.bob);
        cairo_line_to(cr, 16 + st.hipB * 0.2, 44 - st.bob);
        cairo_curve_to(cr, 16, 30, 12, 10, 7 * k.bulk, -18);
        cairo_close_path(cr);
        FillOutlined(cr, k.tunic, 1.2);
        Part(cr, -6 + st.hipF * 0.25, 44 - st.bob, -10 + st.hipF * 0.25, 45 - st.bob, 3, 2.5,
             Darker(k.legs, 0.3));
    }
    if (k.bones) {
        Part(cr, 0, 0, 0, -32, 2.4, 2.4, Rgb(230, 224, 204));
        // Four ribs, at heights -28, -22, -16 and -10 along the spine.
        for (int i = 0; i < 4; ++i)
            Part(cr, -7, -28 + i * 6, 7, -28 + i * 6, 1.3, 1.3, Rgb(230, 224, 204));
        Part(cr, -7, 2, 7, 2, 2.4, 2.4, Rgb(230, 224, 204));
    } else {
        const double w = 9 * k.bulk;
        cairo_move_to(cr, -w, -32);
        cairo_curve_to(cr, -w - 2, -14, -w, -4, -w + 1, 4);
        cairo_line_to(cr, w - 1, 4);
        cairo_curve_to(cr, w, -4, w + 2, -14, w, -32);
        cairo_close_path(cr);
        FillOutlined(cr, k.tunic, 1.2);
        Part(cr, -w + 1, 0, w - 1, 0, 1.8, 1.8, Darker(k.tunic, 0.4));
        // Zero alpha means no sash; the headband further down uses the same test.
        if (k.sash.a > 0) Part(cr, w - 1, -30, -w + 2, -4, 2, 2, k.sash);
        if (k.head == HeadKind::Helmet || k.head == HeadKind::Turban) {
            RoundRect(cr, -w + 2, -30, 2 * w - 4, 18, 4);
            FillOutlined(cr, k.metal, 1);
        }
    }
    // Leaves the torso frame, because the hand and neck positions used from here on are in puppet
    // coordinates.
    cairo_restore(cr);
    // The shield is carried on the far arm but held out before the body.
    if (k.shield && k.weapon != Weapon::Bow) {
        // Follows the back hand but stays at least 4 units ahead of the neck and no lower than 28
        // below it, so a hand that swings back does not take the shield behind the body.
        const double sx = std::min(handB_x - 3, nx - 4), sy = std::min(handB_y - 4, ny + 28);
        Ellipse(cr, sx, sy, 10 * k.bulk, 12 * k.bulk);
        FillRadial(cr, Lighter(k.metal, 0.35), Darker(k.metal, 0.3), sx - 2, sy - 3, 13);
        // The gradient fill consumed the path, so the rim is built again for its outline.
        Ellipse(cr, sx, sy, 10 * k.bulk, 12 * k.bulk);
        Set(cr, Darker(k.metal, 0.55));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        Ellipse(cr, sx, sy, 3, 3);
        FillOutlined(cr, Rgb(200, 40, 40), 0.8);
    }
    Head(cr, k, nx - std::sin(st.head * kDeg) * 2, ny - 10);
    if (k.sash.a > 0) {
        // Repeats the head centre passed to Head above; the two have to change together or the
        // band slides off the head.
        const double hx2 = nx - std::sin(st.head * kDeg) * 2, hy2 = ny - 10;
        cairo_move_to(cr, hx2 - 9.5, hy2 - 4);
        cairo_curve_to(cr, hx2 - 4, hy2 - 8, hx2 + 4, hy2 - 8, hx2 + 9.5, hy2 - 5);
        Set(cr, k.sash);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    Arm(cr, k, nx, ny + 3, st.shF, st.elF, handF_x, handF_y, k.bones ? Rgb(230, 224, 204) : k.tunic);
    // Drawn after the front arm, so the weapon lies over the hand that holds it.
    WeaponAt(cr, k, st, handF_x, handF_y, st.shF + st.elF);
    cairo_pop_group_to_source(cr);
    // Alpha is applied to the finished figure as a whole, not shape by shape.
    cairo_paint_with_alpha(cr, st.alpha);
    cairo_restore(cr);
}

// One full stride as t goes from 0 to 1, and the two ends match, so it loops. Arms swing against
// the leg on their own side.
Stance Walk(const double t) {
    const double s = std::sin(t * 2 * M_PI);
    Stance st;
    st.hipF = 26 * s;
    st.hipB = -26 * s;
    // The leg that trails behind bends up to 30 degrees, while the leading one stays nearly
    // straight at 6.
    st.kneeF = s < 0 ? -30 * s : 6;
    st.kneeB = s > 0 ? 30 * s : 6;
    st.shF = -22 * s;
    st.shB = 22 * s;
    st.elF = 18;
    st.elB = 18;
    // Lifts the body by 2 units as the legs pass each other, at t 0 and 0.5, and lets it down at
    // full stride, so it bobs twice per cycle.
    st.bob = -std::abs(std::cos(t * 2 * M_PI)) * 2;
    st.lean = 4;
    return st;
}

Stance Attack(const Weapon weapon, const double t) {
    Stance st;
    st.hipF = 16;
    st.hipB = -14;
    st.kneeF = 10;
    st.kneeB = 6;
    st.shB = 20;
    st.elB = 40;
    // Rises from 0 to 1 at the middle of the strike and falls back, so t 0.25 and 0.75 both give
    // 0.5. The spear thrust uses it.
    const double wind = t < 0.5 ? t / 0.5 : 1 - (t - 0.5) / 0.5;
    switch (weapon) {
    case Weapon::Sword:
    case Weapon::Club:
    case Weapon::Scythe:
    case Weapon::None:
        // Raised behind the head, then swung down in front.
        st.shF = t < 0.45 ? -40 + 200 * (t / 0.45) * 0.9 : 140 - 200 * (t - 0.45) / 0.55;
        // The shoulder climbs from -40 to 140 by t 0.45, then sweeps down to -60. The elbow
        // straightens for the downswing, and the lean snaps from -6 to 16 and eases to 2.
        st.elF = t < 0.45 ? 20 : 0;
        st.lean = t < 0.45 ? -6 : 14 * (1 - (t - 0.45) / 0.55) + 2;
        break;
    case Weapon::Spear:
        // The thrust unfolds the arm: the forearm goes from 80 - 60 = 20 to a level 90 with a
        // straight elbow at mid-strike, then back.
        st.shF = 80 + 10 * wind;
        st.elF = -60 + 60 * wind;
        st.lean = 4 + 10 * wind;
        break;
    case Weapon::Bow:
        st.shF = 90;
        st.elF = 0;
        st.shB = 80;
        st.elB = 20;
        // Draws the string evenly until t 0.7, then lets go at once; t 0.35 is half drawn.
        st.draw = t < 0.7 ? t / 0.7 : 0;
        break;
    // Weapons without a case, Staff and Basket among them, keep the shared stance set above.
    default:
        break;
    }
    return st;
}

Stance Die(const double t) {
    Stance st;
    // The fall is complete at t 0.8. Only then does the fade begin, and it stops at alpha 0.4, not
    // at full transparency.
    st.fall = std::min(1.0, t * 1.25);
    st.shF = -40 - 60 * t;
    st.shB = -30 - 60 * t;
    st.elF = 20;
    st.elB = 20;
    st.hipF = 20 * t;
    st.kneeF = 20 * t;
    st.alpha = t > 0.8 ? 1 - (t - 0.8) / 0.2 * 0.6 : 1;
    return st;
}

// Small sine sways that return to their start at t 1, so the pose loops without a jump.
Stance Idle(const double t) {
    Stance st;
    const double s = std::sin(t * 2 * M_PI);
    st.bob = 0.8 * s;
    st.shF = 8 + 4 * s;
    st.elF = 20;
    st.shB = -6 - 3 * s;
    st.elB = 12;
    st.hipF = 4;
    st.hipB = -4;
    st.head = 6 * s;
    return st;
}

void DrawBeast(cairo_t* cr, const Beast beast, const BeastStance& st) {
    const bool horse = beast == Beast::Horse;
    const Color coat = horse                  ? Rgb(150, 96, 56)
                       : beast == Beast::Goat ? Rgb(200, 186, 160)
                                              : Rgb(246, 244, 236);
    const Color legC = beast == Beast::Sheep ? Rgb(70, 60, 60) : Darker(coat, 0.2);
    // Goat and sheep share the horse's body measurements and are simply drawn at 0.7 of the size.
    const double sc = horse ? 1.0 : 0.7;
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_scale(cr, sc, sc);
    cairo_translate(cr, -st.fall * 34, -st.fall * 4);
    cairo_rotate(cr, st.fall * 70 * kDeg);
    // Legs attach 4 below the body centre, at -40, so a straight leg of 40 ends exactly on the
    // ground line.
    const double bodyY = -44, legLen = 40;
    cairo_save(cr);
    // Rotates about a point near the hindquarters by moving it to the origin and back. A positive
    // rear lifts the front end, and the legs turn along with the body.
    cairo_translate(cr, 16, bodyY);
    cairo_rotate(cr, st.rear * kDeg);
    cairo_translate(cr, -16, -bodyY);
    // Legs: front pair at x -18, back pair at x 18, opposite phases.
    for (int i = 0; i < 4; ++i) {
        const double x = i < 2 ? -20 : 20;
        // Spreads the four legs a quarter cycle apart: offsets 0, 0.5, 0.25 and 0.75.
        const double ph = st.phase + (i % 2 ? 0.5 : 0) + (i < 2 ? 0 : 0.25);
        const double a = std::sin(ph * 2 * M_PI) * 28 * st.stride;
        // The cosine is positive while the leg swings forward, so the knee bends just in that half
        // and the hoof lifts. A stride of 0 leaves the legs straight.
        const double knee = std::max(0.0, std::cos(ph * 2 * M_PI)) * 30 * st.stride;
        double kx, ky, fx, fy;
        Seg(x, bodyY + 4, a, legLen * 0.5, kx, ky);
        Seg(kx, ky, a - knee, legLen * 0.5, fx, fy);
        const Color c = i % 2 ? Darker(legC, 0.2) : legC;
        Part(cr, x, bodyY + 4, kx, ky, 5, 3.5, c);
        Part(cr, kx, ky, fx, fy, 3.5, 3, c);
        Part(cr, fx, fy - 1, fx, fy + 1, 3.5, 3.5, Rgb(40, 30, 26));
    }
    // Body.
    if (beast == Beast::Sheep) {
        // Seven overlapping puffs from x -24 to 24, every second one 6 units lower, give the
        // woolly outline.
        for (int i = 0; i < 7; ++i) {
            Ellipse(cr, -24 + i * 8, bodyY - 6 + (i % 2) * 6, 12, 12);
            FillOutlined(cr, coat, 1.2);
        }
    } else {
        Ellipse(cr, 0, bodyY, 32, 15);
        FillRadial(cr, Lighter(coat, 0.2), Darker(coat, 0.2), -6, bodyY - 6, 34);
        // Built again for the outline, since FillRadial used up the path.
        Ellipse(cr, 0, bodyY, 32, 15);
        Set(cr, Darker(coat, 0.55));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Tail.
    Part(cr, 30, bodyY - 6, 40, bodyY + 10 + std::sin(st.phase * 2 * M_PI) * 3, 3, 2,
         horse ? Rgb(50, 34, 24) : coat);
    // Neck and head, forward (left), lowered by `head`.
    cairo_save(cr);
    cairo_translate(cr, -26, bodyY - 6);
    // The minus sign makes a positive head angle dip the muzzle, which lies on the left of the
    // pivot.
    cairo_rotate(cr, -st.head * kDeg);
    if (horse) {
        Part(cr, 0, 0, -12, -24, 9, 7, coat);
        Part(cr, -12, -24, -30, -16, 7, 5, coat);
        Part(cr, 2, -4, -8, -28, 3, 3, Rgb(50, 34, 24)); // mane
        Ellipse(cr, -16, -26, 1.6, 1.6);
    } else {
        Part(cr, 0, 0, -8, -14, 7, 6, coat);
        Part(cr, -8, -16, -22, -10, 8, 5, beast == Beast::Sheep ? Rgb(70, 60, 60) : coat);
        // Ear.
        Part(cr, -6, -18, 2, -16, 2.5, 1.5, beast == Beast::Sheep ? Rgb(70, 60, 60) : Darker(coat, 0.15));
        if (beast == Beast::Goat) {
            cairo_move_to(cr, -6, -18);
            cairo_curve_to(cr, 0, -28, 8, -26, 10, -20);
            Set(cr, Rgb(120, 100, 80));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            Part(cr, -18, -6, -17, 2, 2, 1, Rgb(240, 236, 220)); // beard
        }
        // In both branches the eye comes last and is left as a pending path for the shared fill
        // below. Any Part drawn after it would take the eye into its own shape.
        Ellipse(cr, -12, -13, 1.4, 1.4);
    }
    Set(cr, Rgb(20, 14, 10));
    cairo_fill(cr);
    // Closes the neck frame, and the next restore closes the rearing frame, so both are balanced
    // before the group is popped.
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, st.alpha);
    cairo_restore(cr);
}

} // namespace fig
