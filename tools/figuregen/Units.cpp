// The 24 raster animations of the town. Every frame is a posed puppet painted into a picture of
// one size per animation, its handle at the feet (the body's centre for fliers and the ship).
#include "tools/figuregen/Units.h"
#include "tools/figuregen/Paint.h"
#include "tools/figuregen/Puppets.h"
#include "tools/figuregen/TextOut.h"

#include <cmath>
#include <memory>

namespace fig {

namespace {

constexpr double kDeg = M_PI / 180;

// One sequence: id, name, frame indexes (0-based), ms per frame, optional scale.
struct Sequence {
    // 1 is move, 2 attack, 3 die and 4 idle, except under WalkerLayout, where 2 to 4 are the way
    // back and the two rests.
    int id;
    const char* name;
    // Indexes into the animation's pictures, each below frameCount; one may appear several times.
    // WriteUnitFiles adds 1 to each when it writes them.
    std::vector<int> frames;
    int time;
    // The pictures stay as painted; the turn is only a "Scale = -1, 1" entry in the written file.
    bool mirrored = false;
};

// Ties the painting to the text file: paint must cope with each index from 0 to frameCount - 1,
// and the sequences may name no others.
struct Animation {
    std::string name; // the file's suffix and the declared Name
    // Stays 0 until AllAnimations numbers it by position; 500 is kept as set.
    int id = 0;
    // Picture size and handle in pixels. All frames of an animation share them, so nothing shifts
    // between frames unless paint moves it.
    int w = 64, h = 72, hx = 32, hy = 68;
    // Paints frame i with (0, 0) at the handle.
    std::function<void(cairo_t*, int)> paint;
    int frameCount = 0;
    std::vector<Sequence> sequences;
};

// An animation of w x h pictures with its handle at (hx, hy).
Animation Framed(const std::string& name, const int w, const int h, const int hx, const int hy) {
    // Only the name and the geometry are set here. The caller still has to supply paint,
    // frameCount and sequences, and calling an empty std::function throws.
    Animation a;
    a.name = name;
    a.w = w;
    a.h = h;
    a.hx = hx;
    a.hy = hy;
    return a;
}

// The second argument is a count, not the last index: Range(8, 6) gives 8 to 13.
std::vector<int> Range(const int first, const int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

// The common enemy layout: walk 0-7, attack 8-13, die 14-19, idle 20-23.
void EnemyLayout(Animation& a, const int attackTime = 110) {
    // These bounds must agree with EnemyFrameAt, which cuts the same 24 frames at 8, 14 and 20.
    // Idle runs up and back without doubling 20 or 23, so neither end is held twice when it loops.
    a.frameCount = 24;
    a.sequences = {{1, "move", Range(0, 8), 100},
                   {2, "attack", Range(8, 6), attackTime},
                   {3, "die", Range(14, 6), 120},
                   {4, "idle", {20, 21, 22, 23, 22, 21}, 180}};
}

// Which sequence of the common enemy layout frame i belongs to, and how far into it (0..1).
enum class Act { Move, Attack, Die, Idle };
struct EnemyFrame {
    Act act;
    double t;
};
// Move, attack and idle divide by their frame count, so t stops short of 1 and a loop does not
// show its first pose twice: frame 7 gives 7/8. Die divides by one less than its count, so frame
// 19 reaches exactly 1 and the fall is completed.
EnemyFrame EnemyFrameAt(const int i) {
    if (i < 8) return {Act::Move, i / 8.0};
    if (i < 14) return {Act::Attack, (i - 8) / 6.0};
    if (i < 20) return {Act::Die, (i - 14) / 5.0};
    return {Act::Idle, (i - 20) / 4.0};
}

// The handle sits at the middle of the width, 4 pixels above the bottom edge: a 64 x 76 picture
// has it at (32, 72).
Animation Humanoid(const std::string& name, const Kit& kit, const int w, const int h) {
    Animation a = Framed(name, w, h, w / 2, h - 4);
    EnemyLayout(a);
    // The kit is captured by value because the lambda is stored in the animation and runs long
    // after this call's parameters are gone.
    a.paint = [kit](cairo_t* cr, const int i) {
        const EnemyFrame f = EnemyFrameAt(i);
        const auto pose = [&] {
            switch (f.act) {
            case Act::Move:
                return Walk(f.t);
            case Act::Attack:
                return Attack(kit.weapon, f.t);
            case Act::Die:
                return Die(f.t);
            // Leaves the switch for the return below it, so the lambda returns a stance on every
            // path.
            case Act::Idle:
                break;
            }
            return Idle(f.t);
        };
        DrawHumanoid(cr, kit, pose());
    };
    return a;
}

// A fighter of the town: idle 0-3, attack 4-9.
Animation Fighter(const std::string& name, const Kit& kit, const int w, const int h) {
    // Two acts only, in an order of their own: the paint lambda splits at 4 by itself instead of
    // asking EnemyFrameAt, so the split and the ranges here must change together.
    Animation a = Framed(name, w, h, w / 2, h - 4);
    a.frameCount = 10;
    a.sequences = {{4, "idle", {0, 1, 2, 3, 2, 1}, 200}, {2, "attack", Range(4, 6), 110}};
    a.paint = [kit](cairo_t* cr, const int i) {
        DrawHumanoid(cr, kit, i < 4 ? Idle(i / 4.0) : Attack(kit.weapon, (i - 4) / 6.0));
    };
    return a;
}

// A citizen: walk 0-7, idle 8-11.
Animation Citizen(const std::string& name, const Kit& kit) {
    // The picture has one size whatever the kit's size is, so a larger citizen has to fit into 40
    // x 60 as well.
    Animation a = Framed(name, 40, 60, 20, 56);
    a.frameCount = 12;
    a.sequences = {{1, "walk", Range(0, 8), 110}, {4, "idle", {8, 9, 10, 11, 10, 9}, 220}};
    a.paint = [kit](cairo_t* cr, const int i) {
        DrawHumanoid(cr, kit, i < 8 ? Walk(i / 8.0) : Idle((i - 8) / 4.0));
    };
    return a;
}

// A walker of the town: out (1), back (2, turned), rest at the far end (3), rest at the start (4, turned).
void WalkerLayout(Animation& a) {
    // Both directions share the walking frames 0-7 and both rests share 8-11. The rests end on 8
    // again, so they start and stop in the same pose.
    a.frameCount = 12;
    a.sequences = {{1, "walkout", Range(0, 8), 110},
                   {2, "walkback", Range(0, 8), 110, true},
                   {3, "restfar", {8, 9, 10, 11, 10, 9, 8}, 240},
                   {4, "reststart", {8, 9, 10, 11, 10, 9, 8}, 240, true}};
}

Animation Walker(const std::string& name, const Kit& kit) {
    // Citizen supplies the picture size and the paint lambda. WalkerLayout replaces only the
    // sequences and sets the same count of 12, so the lambda's split at 8 still holds.
    Animation a = Citizen(name, kit);
    WalkerLayout(a);
    return a;
}

Animation BeastWalker(const std::string& name, const Beast beast) {
    Animation a = Framed(name, 72, 56, 36, 52);
    WalkerLayout(a);
    a.paint = [beast](cairo_t* cr, const int i) {
        BeastStance st;
        if (i < 8) {
            // Stride keeps its default of 1 here, and the eight frames make one leg cycle.
            st.phase = i / 8.0;
        } else {
            // Grazing.
            st.stride = 0;
            // The head swings about 30 degrees: frames 8 to 11 give 30, 42, 30 and 18.
            st.head = 30 + 12 * std::sin((i - 8) / 4.0 * 2 * M_PI);
        }
        DrawBeast(cr, beast, st);
    };
    return a;
}

Animation Horsman() {
    Animation a = Framed("Horsman", 96, 124, 48, 120);
    EnemyLayout(a);
    // The five colours fill Kit in its declared order: skin, tunic, legs, hair, metal.
    Kit rider{Rgb(214, 166, 122), Rgb(150, 40, 40), Rgb(90, 60, 40), Rgb(40, 30, 26), Rgb(210, 180, 90)};
    rider.head = HeadKind::Turban;
    rider.weapon = Weapon::Sword;
    a.paint = [rider](cairo_t* cr, const int i) {
        const EnemyFrame f = EnemyFrameAt(i);
        BeastStance st;
        // Move, die and idle all start from this pose for the rider; only attack replaces it.
        Stance s = Idle(0);
        switch (f.act) {
        case Act::Move:
            st.phase = f.t;
            s.bob = -std::abs(std::sin(st.phase * 2 * M_PI)) * 3;
            break;
        case Act::Attack:
            st.stride = 0.2;
            // The front rises and comes down again within the act, reaching its full 12 degrees at
            // frame 11, where t is 0.5.
            st.rear = std::sin(f.t * M_PI) * 12;
            s = Attack(Weapon::Sword, f.t);
            break;
        case Act::Die:
            st.stride = 0;
            st.fall = f.t;
            // Only the last picture of the fall is faded. The rider is drawn by a separate call,
            // so the same test is made again for him below.
            st.alpha = i == 19 ? 0.5 : 1;
            break;
        case Act::Idle:
            st.stride = 0;
            st.head = 6 * std::sin(f.t * 2 * M_PI);
            break;
        }
        // The rider sits on the saddle, legs hidden by the horse's flank.
        const double fall = f.act == Act::Die ? f.t : 0;
        // The save and restore keep the rider's shift and tilt away from the horse, which is drawn
        // afterwards at the plain handle.
        cairo_save(cr);
        // Over the fall the rider slides from (4, -34) to (-26, -8), with s.bob added to the
        // height, while the next line tips him up to 60 degrees. The die stance itself is not used
        // for him.
        cairo_translate(cr, 4 - fall * 30, -34 + s.bob + fall * 26);
        cairo_rotate(cr, fall * 60 * kDeg);
        Stance seated = s;
        // Overwrites the leg joints after the act has been chosen, so even the attack pose keeps
        // its legs bent on the saddle.
        seated.hipF = 80;
        seated.kneeF = 80;
        seated.hipB = 80;
        seated.kneeB = 80;
        seated.alpha = i == 19 ? 0.5 : 1;
        DrawHumanoid(cr, rider, seated);
        cairo_restore(cr);
        // The horse has to come last, since it is what covers the rider's legs.
        DrawBeast(cr, Beast::Horse, st);
    };
    return a;
}

// A winged beast flying left; the handle at the body's centre, the mouth at `mouth` from it.
Animation Flier(const std::string& name, const bool dragon) {
    const int w = dragon ? 120 : 104, h = dragon ? 110 : 96;
    // The handle lies 8 pixels below the picture's middle: (60, 63) for the dragon and (52, 56)
    // for the griffin.
    Animation a = Framed(name, w, h, w / 2, h / 2 + 8);
    EnemyLayout(a, 120);
    const double mouthX = -27, mouthY = dragon ? -45 : -25;
    a.paint = [dragon, mouthX, mouthY](cairo_t* cr, const int i) {
        const EnemyFrame f = EnemyFrameAt(i);
        double flap = 0, bob = 0, fall = 0, alpha = 1, jaw = 0, tilt = 0;
        switch (f.act) {
        case Act::Move:
            flap = std::sin(f.t * 2 * M_PI);
            // Negative y is up, so the body rises by as much as 3 pixels while flap is positive
            // and sinks by as much while it is negative.
            bob = -flap * 3;
            break;
        case Act::Attack:
            flap = std::sin(f.t * 2 * M_PI) * 0.5;
            jaw = std::sin(f.t * M_PI);
            break;
        case Act::Die:
            fall = f.t;
            flap = -0.6;
            tilt = fall * 50;
            bob = fall * 20;
            // Fades evenly through the fall, from 1 on frame 14 to 0.5 on frame 19.
            alpha = 1 - fall * 0.5;
            break;
        case Act::Idle:
            flap = std::sin(f.t * 2 * M_PI) * 0.6;
            bob = -flap * 2;
            break;
        }
        const Color body = dragon ? Rgb(60, 140, 70) : Rgb(196, 150, 84);
        const Color wingC = dragon ? Rgb(150, 60, 50) : Rgb(150, 100, 60);
        cairo_save(cr);
        // Everything is painted opaque into a group, which is laid down once with alpha. Fading
        // each part on its own would let the overlapping neck, body and wings show through one
        // another.
        cairo_push_group(cr);
        cairo_translate(cr, 0, bob);
        cairo_rotate(cr, tilt * kDeg);
        auto wing = [&](const double k, const Color& c) {
            // A wing from the shoulder, raised by `flap`.
            cairo_save(cr);
            // Moves the origin to the shoulder, so the scale below squeezes the wing towards that
            // point and not towards the body's centre.
            cairo_translate(cr, 4, -8);
            // Never flat: a zero scale would stop the picture.
            const double lift = flap * k;
            // The sign of lift decides whether the wing points up or down. On frame 0 lift is 0
            // and becomes 0.15, while -0.1 becomes -0.15.
            cairo_scale(cr, 1, std::abs(lift) < 0.15 ? (lift < 0 ? -0.15 : 0.15) : lift);
            cairo_move_to(cr, -10, 0);
            if (dragon) {
                cairo_line_to(cr, 4, -42);
                cairo_line_to(cr, 40, -34);
                cairo_curve_to(cr, 30, -24, 28, -14, 30, -4);
                cairo_curve_to(cr, 20, -10, 14, -6, 12, 0);
            } else {
                cairo_curve_to(cr, -6, -30, 14, -44, 44, -40);
                cairo_curve_to(cr, 34, -28, 30, -14, 26, 0);
            }
            cairo_close_path(cr);
            // Cairo's current path survives a restore, so the wing keeps its squeezed shape while
            // the outline is drawn in unscaled space and keeps an even width.
            cairo_restore(cr);
            FillOutlined(cr, c, 1.4);
        };
        // This wing goes down before the body, which covers its root, and the other one follows
        // after everything else. The factor -1 makes it point the opposite way to the later one,
        // save where the 0.15 floor applies at zero.
        wing(-1.0, Darker(wingC, 0.25));
        // Tail.
        cairo_move_to(cr, 14, -2);
        cairo_curve_to(cr, 34, 0, 44, 12, 52, 4);
        cairo_curve_to(cr, 46, 16, 30, 10, 12, 6);
        cairo_close_path(cr);
        FillOutlined(cr, body, 1.2);
        // Body and hanging legs.
        Ellipse(cr, 0, 0, 22, 12);
        FillRadial(cr, Lighter(body, 0.25), Darker(body, 0.2), -4, -4, 24);
        Ellipse(cr, 0, 0, 22, 12);
        Set(cr, Darker(body, 0.55));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (const double x : {-10.0, 10.0}) {
            Limb(cr, x, 6, x - 2, 18, 3.5, 2.5);
            FillOutlined(cr, Darker(body, 0.1), 1);
        }
        // Neck up to the head, whose mouth opens at (mouthX, mouthY).
        const double headX = mouthX + 10, headY = mouthY + 2;
        // With the mouth 10 to the left and 2 above, the head's centre is (-17, -43) for the
        // dragon and (-17, -23) for the griffin. Snout, jaw, horns, beak and eye are all placed
        // from these two points, so moving the mouth moves the whole head.
        Limb(cr, -12, -4, headX + 4, headY + 4, 7, 5);
        FillOutlined(cr, body, 1.2);
        Ellipse(cr, headX, headY, 10, 8);
        FillOutlined(cr, dragon ? body : Rgb(246, 240, 226), 1.2);
        if (dragon) {
            // Snout and jaw.
            cairo_move_to(cr, headX - 4, headY - 5);
            cairo_line_to(cr, mouthX - 4, mouthY - 2);
            cairo_line_to(cr, headX - 4, headY + 1);
            cairo_close_path(cr);
            FillOutlined(cr, body, 1);
            cairo_move_to(cr, headX - 4, headY + 2);
            // Only the lower jaw opens, its tip dropping by up to 6 pixels; the snout above stays
            // put.
            cairo_line_to(cr, mouthX - 2, mouthY + 2 + jaw * 6);
            cairo_line_to(cr, headX + 2, headY + 6);
            cairo_close_path(cr);
            FillOutlined(cr, Darker(body, 0.1), 1);
            for (const int s : {-1, 1}) {
                cairo_move_to(cr, headX + 2 + s * 3, headY - 6);
                cairo_line_to(cr, headX + 10 + s * 2, headY - 16);
                cairo_line_to(cr, headX + 6 + s * 3, headY - 4);
                cairo_close_path(cr);
                FillOutlined(cr, Rgb(236, 226, 190), 0.8);
            }
            // Jaw is non-zero only in the attack. It is 0 on frame 8, 0.5 on 9 and 1 on 11, so the
            // glow shows on frames 9 to 13 and grows and shrinks with the mouth.
            if (jaw > 0.3) {
                Ellipse(cr, mouthX - 2, mouthY + 1, 5 * jaw, 4 * jaw);
                FillRadial(cr, Rgb(255, 240, 120), Rgb(255, 80, 0, 0), mouthX - 2, mouthY + 1, 6);
            }
        } else {
            cairo_move_to(cr, headX - 6, headY - 3);
            // The beak is a single shape, so opening it just lowers its tip, by up to 3 pixels.
            cairo_curve_to(cr, mouthX - 4, mouthY - 4, mouthX - 6, mouthY + 2, mouthX, mouthY + 4 + jaw * 3);
            cairo_line_to(cr, headX - 4, headY + 3);
            cairo_close_path(cr);
            FillOutlined(cr, Rgb(250, 200, 60), 1);
        }
        Ellipse(cr, headX - 2, headY - 3, 1.8, 1.8);
        Set(cr, Rgb(200, 20, 10));
        cairo_fill(cr);
        wing(1.0, wingC);
        // Popping the group also undoes the bob and tilt set since the push. Both are already in
        // the painted group, so they are not applied twice.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    };
    return a;
}

Animation Ship() {
    // With the handle at (75, 100) the picture spans x from -75 to 75 and y from -100 to 40, the
    // limits that the clip and the water below rely on.
    Animation a = Framed("Ship", 150, 140, 75, 100);
    EnemyLayout(a, 140);
    a.paint = [](cairo_t* cr, const int i) {
        const EnemyFrame f = EnemyFrameAt(i);
        double roll = 0, bob = 0, sink = 0, flash = 0;
        switch (f.act) {
        case Act::Move:
            roll = std::sin(f.t * 2 * M_PI) * 3;
            // The cosine puts the bob a quarter of a cycle away from the roll, so the ship is
            // level when it is highest or lowest.
            bob = std::cos(f.t * 2 * M_PI) * 2;
            break;
        case Act::Attack:
            roll = -std::sin(f.t * M_PI) * 4;
            // The flash is tied to picture numbers, not to t: the third and fourth of the six
            // attack frames.
            flash = i == 10 || i == 11 ? 1 : 0;
            break;
        case Act::Die:
            sink = f.t;
            roll = sink * 25;
            break;
        case Act::Idle:
            roll = std::sin(f.t * 2 * M_PI) * 1.5;
            break;
        }
        cairo_save(cr);
        // The sea line at y 14 hides what has sunk.
        cairo_rectangle(cr, -75, -100, 150, 114 + 0);
        // The clip runs from y -100 to 14 and is set before the ship is moved, so the sea line
        // stays level and still while the hull drops and rolls behind it.
        cairo_clip(cr);
        // A sunk ship ends 40 pixels lower. Translating before rotating makes it roll about its
        // own origin, wherever it has sunk to.
        cairo_translate(cr, 0, bob + sink * 40);
        cairo_rotate(cr, roll * kDeg);
        // Mast and sail.
        Limb(cr, 4, 0, 4, -88, 2.5, 2);
        FillOutlined(cr, Rgb(110, 76, 44), 1);
        cairo_move_to(cr, -34, -80);
        cairo_curve_to(cr, -26, -60, -26, -34, -34, -18);
        cairo_line_to(cr, 42, -18);
        cairo_curve_to(cr, 34, -34, 34, -60, 42, -80);
        cairo_close_path(cr);
        FillVertical(cr, Rgb(250, 246, 230), Rgb(210, 200, 180), -80, -18);
        // The three stripes, at x -30, -4 and 22, are gathered into one path and filled together
        // by the single cairo_fill below.
        for (int s = 0; s < 3; ++s) {
            cairo_rectangle(cr, -30 + s * 26, -78, 12, 58);
        }
        Set(cr, WithAlpha(Rgb(190, 40, 40), 0.7));
        cairo_fill(cr);
        Limb(cr, -38, -80, 46, -80, 2, 2);
        FillOutlined(cr, Rgb(110, 76, 44), 1);
        // Hull with a ram at the bow (left) and oars.
        cairo_move_to(cr, -70, -6);
        cairo_line_to(cr, 60, -10);
        cairo_curve_to(cr, 68, -18, 70, -26, 66, -30);
        cairo_curve_to(cr, 60, -4, 56, 10, 40, 12);
        cairo_line_to(cr, -48, 12);
        cairo_curve_to(cr, -56, 8, -62, 4, -70, -6);
        cairo_close_path(cr);
        FillVertical(cr, Rgb(150, 96, 52), Rgb(80, 48, 26), -10, 12);
        for (int o = 0; o < 5; ++o) {
            // The oar tips swing up to 4 pixels either way by the picture index, not by the act's
            // t, so the oars keep moving whichever act is shown.
            Limb(cr, -30 + o * 16, 2, -36 + o * 16 - std::sin(i * 0.8) * 4, 18, 1.2, 1.2);
            FillOutlined(cr, Rgb(120, 84, 50), 0.6);
        }
        for (int sh = 0; sh < 5; ++sh) {
            Ellipse(cr, -36 + sh * 18, -10, 5, 5);
            FillOutlined(cr, Rgb(210, 170, 70), 0.8);
        }
        Ellipse(cr, -58, -2, 2.5, 2.5);
        FillOutlined(cr, Rgb(240, 240, 240), 0.6);
        if (flash > 0) {
            Ellipse(cr, -64, -24, 12, 10);
            FillRadial(cr, Rgb(255, 250, 180), Rgb(255, 120, 0, 0), -64, -24, 13);
        }
        // Lifts the clip as well as the movement. The water reaches down to y 40 and would
        // otherwise be cut off at 14.
        cairo_restore(cr);
        // Water in front of the hull.
        cairo_move_to(cr, -75, 14);
        // Six waves of 25 pixels span the width from -75 to 75. The first control point of each
        // lies at 8 or 11, alternating along the row and swapping with every frame, which makes
        // the surface ripple.
        for (int w = 0; w < 6; ++w)
            cairo_curve_to(cr, -70 + w * 25, 8 + (i + w) % 2 * 3, -62 + w * 25, 8, -50 + w * 25, 14);
        cairo_line_to(cr, 75, 40);
        cairo_line_to(cr, -75, 40);
        cairo_close_path(cr);
        // The lower colour has no alpha, so the water fades out towards the picture's bottom edge
        // instead of ending in a hard line.
        FillVertical(cr, Rgb(120, 200, 240, 0.9), Rgb(40, 110, 180, 0), 8, 40);
    };
    return a;
}

// Catapult: idle 0, attack 1-6 (cocked at 3, thrown as 4 follows), move 7-12, die 13-18.
Animation Catapult() {
    Animation a = Framed("Catapult", 104, 90, 52, 84);
    // The pictures are not stored in the order of the sequence ids, so the ranges here and the
    // index tests in the paint lambda must be changed together.
    a.frameCount = 19;
    a.sequences = {{1, "move", Range(7, 6), 110},
                   {2, "attack", Range(1, 6), 140},
                   {3, "die", Range(13, 6), 130},
                   {4, "idle", {0}, 300}};
    a.paint = [](cairo_t* cr, const int i) {
        // The arm from the axle: pulled back and down (positive) to load, flung forward to the
        // crossbar (negative) as it throws.
        static const double kArm[7] = {55, 62, 70, 76, -14, 12, 40};
        // Frames 0 to 6 read the arm from the table, while rolling and wrecked ones keep its
        // resting 55 degrees. The jump from 76 at frame 3 to -14 at frame 4 is the throw itself.
        double arm = 55, roll = 0, wreck = 0;
        if (i <= 6)
            arm = kArm[i];
        else if (i <= 12)
            roll = (i - 7) / 6.0;
        else
            wreck = (i - 13) / 5.0;
        const Color wood = Rgb(150, 100, 56), dark = Rgb(96, 62, 34);
        cairo_save(cr);
        cairo_push_group(cr);
        // Frame.
        cairo_save(cr);
        // The beams have a transform of their own, shifting by 6 and tipping by 12 degrees at the
        // end, so that the wheels can roll apart independently.
        cairo_translate(cr, wreck * 6, 0);
        cairo_rotate(cr, wreck * 12 * kDeg);
        Limb(cr, -40, -16, 40, -16, 4, 4);
        FillOutlined(cr, wood, 1.2);
        Limb(cr, -20, -16, 0, -50, 3.5, 3.5);
        FillOutlined(cr, wood, 1.2);
        Limb(cr, 20, -16, 0, -50, 3.5, 3.5);
        FillOutlined(cr, wood, 1.2);
        cairo_restore(cr);
        // The throwing arm from the axle at (6, -24); at rest it leans back, cocked far back,
        // flung forward (left) on release.
        if (wreck < 0.6) {
            // The arm is drawn only while wreck is below 0.6: frames 13 to 15 show it at 55, 61
            // and 67 degrees, and from 16 on it is gone.
            cairo_save(cr);
            cairo_translate(cr, 6, -24);
            cairo_rotate(cr, (arm + wreck * 30) * kDeg);
            Limb(cr, 0, 0, 0, -46, 3, 2.5);
            FillOutlined(cr, dark, 1.2);
            Ellipse(cr, 0, -48, 7, 4);
            FillOutlined(cr, dark, 1);
            // The stone is left out on frames 4 and 5, just after the throw, and is back in the
            // bowl at 6.
            if (i <= 3 || i >= 6) {
                Ellipse(cr, 0, -53, 5, 5);
                FillRadial(cr, Rgb(200, 196, 190), Rgb(100, 96, 90), -1, -55, 6);
            }
            cairo_restore(cr);
        }
        // Wheels.
        for (const double x : {-28.0, 28.0}) {
            // As it breaks up, the left wheel slides 14 pixels left and the right one 10 pixels
            // right, both sinking by 2.
            const double wx = x + wreck * (x < 0 ? -14 : 10), wy = -10 + wreck * 2;
            Ellipse(cr, wx, wy, 10, 10);
            FillOutlined(cr, wood, 1.6);
            for (int s = 0; s < 4; ++s) {
                // Four lines through the hub look the same after every 45 degrees. Rolling turns
                // them 15 degrees a frame, so after six frames they have turned 90 and the loop
                // closes without a jump. The minus sign turns them anticlockwise, as for a cart
                // rolling left.
                const double t = (s * 45 - roll * 90 + wreck * 40) * kDeg;
                cairo_move_to(cr, wx + std::cos(t) * 9, wy + std::sin(t) * 9);
                cairo_line_to(cr, wx - std::cos(t) * 9, wy - std::sin(t) * 9);
            }
            Set(cr, dark);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        // The first die frame has wreck 0 and so no smoke. After that the puffs grow and thin out,
        // the rightmost rising fastest: 28 pixels at the end against 10 for the leftmost.
        if (wreck > 0) {
            for (int p = 0; p < 4; ++p) {
                Ellipse(cr, -20 + p * 14, -30 - wreck * (10 + p * 6), 8 + wreck * 6, 6 + wreck * 5);
                Set(cr, WithAlpha(Rgb(120, 116, 110), 0.5 * (1 - wreck * 0.5)));
                cairo_fill(cr);
            }
        }
        cairo_pop_group_to_source(cr);
        // Only frame 18, with wreck at 1, passes 0.9; frame 17 is at 0.8 and still opaque.
        cairo_paint_with_alpha(cr, wreck > 0.9 ? 0.6 : 1);
        cairo_restore(cr);
    };
    return a;
}

// Spearman: attack 0-6 (the thrust as 4 turns to 5), walk 7-14, die 15-20, idle 21-24.
Animation PersianSpearman() {
    Kit k{Rgb(214, 166, 122), Rgb(60, 90, 160), Rgb(200, 180, 140), Rgb(30, 24, 20), Rgb(220, 190, 90)};
    k.head = HeadKind::Turban;
    k.weapon = Weapon::Spear;
    k.shield = true;
    k.beard = true;
    Animation a = Framed("PersianSpearman", 72, 80, 36, 76);
    // The attack comes first here, so EnemyLayout and EnemyFrameAt do not fit and the lambda makes
    // its own cuts at 7, 15 and 21.
    a.frameCount = 25;
    a.sequences = {{1, "move", Range(7, 8), 100},
                   {2, "attack", Range(0, 7), 110},
                   {3, "die", Range(15, 6), 120},
                   {4, "idle", {21, 22, 23, 24, 23, 22}, 180}};
    a.paint = [k](cairo_t* cr, const int i) {
        // The thrust: drawn back over 1-4, fully out at 5, back by 6.
        static const double kReach[7] = {0.1, 0.0, 0.15, 0.35, 0.6, 1.0, 0.5};
        if (i < 7) {
            // Attack at t 0 serves only as a base for the joints left alone; the front arm and the
            // lean are set by hand from the reach.
            Stance st = Attack(Weapon::Spear, 0);
            const double r = kReach[i];
            st.shF = 80;
            // The elbow straightens as the reach grows: -70 degrees at frame 1, -28 at frame 4 and
            // 0 at frame 5, where the lean also peaks at 14.
            st.elF = -70 + 70 * r;
            st.lean = 2 + 12 * r;
            DrawHumanoid(cr, k, st);
        } else if (i < 15) {
            DrawHumanoid(cr, k, Walk((i - 7) / 8.0));
        } else if (i < 21) {
            DrawHumanoid(cr, k, Die((i - 15) / 5.0));
        } else {
            DrawHumanoid(cr, k, Idle((i - 21) / 4.0));
        }
    };
    return a;
}

// Minotaur: walk 0-7, die 8-13, idle 14-16, attack 17-21 (its blow lands as 20 turns to 21).
Animation Minotaur() {
    Kit k{Rgb(130, 84, 60), Rgb(120, 60, 40), Rgb(110, 70, 50), Rgb(60, 40, 30), Rgb(160, 160, 170)};
    k.head = HeadKind::Bull;
    k.weapon = Weapon::Club;
    // At 60 pixels for size 1 this stands 81 tall, hence the larger picture.
    k.size = 1.35;
    k.bulk = 1.4;
    Animation a = Framed("Minotaur", 96, 104, 48, 100);
    a.frameCount = 22;
    a.sequences = {{1, "move", Range(0, 8), 110},
                   {2, "attack", Range(17, 5), 130},
                   {3, "die", Range(8, 6), 130},
                   {4, "idle", {14, 15, 16, 15}, 200}};
    a.paint = [k](cairo_t* cr, const int i) {
        // The attack's t is stretched over four steps and scaled by 0.95, so frame 21 stops at
        // 0.95, just short of the full stroke. Die again divides by one less than its count to
        // reach 1.
        if (i < 8)
            DrawHumanoid(cr, k, Walk(i / 8.0));
        else if (i < 14)
            DrawHumanoid(cr, k, Die((i - 8) / 5.0));
        else if (i < 17)
            DrawHumanoid(cr, k, Idle((i - 14) / 3.0));
        else
            DrawHumanoid(cr, k, Attack(Weapon::Club, (i - 17) / 4.0 * 0.95));
    };
    return a;
}

// Golem: the punch, 0-11 (fired as entry 10 follows index 9), idle 12-15.
Animation Golem() {
    Kit k{Rgb(140, 132, 120), Rgb(120, 112, 100), Rgb(110, 104, 96), Rgb(90, 86, 80), Rgb(80, 200, 255)};
    k.head = HeadKind::Bare;
    k.size = 1.7;
    k.bulk = 1.9;
    Animation a = Framed("Golem", 120, 128, 60, 124);
    // AllAnimations leaves this number alone and does not replace it with the position in the
    // list.
    a.id = 500;
    a.frameCount = 16;
    a.sequences = {{4, "idle", {12, 13, 14, 15, 14, 13}, 220}, {2, "attack", Range(0, 12), 100}};
    a.paint = [k](cairo_t* cr, const int i) {
        Stance st;
        if (i < 12) {
            // Wind up over 0-8, the fist driven down and forward at 9-10, then back.
            const double wind = i <= 8 ? i / 8.0 : 1 - (i - 8) / 3.0;
            st = Idle(0);
            // The shoulder swings back from -30 to -150 degrees over frames 0 to 8, then jumps to
            // 100 at frame 9 and eases to 70 and 40. The lean goes with it, from -6 at frame 8 to
            // 16 at frame 9.
            st.shF = i <= 8 ? -30 - 120 * wind : 100 - (i - 9) * 30;
            st.elF = i <= 8 ? 30 : 0;
            st.lean = i <= 8 ? -6 * wind : 16 - (i - 9) * 5;
            // The legs hold one braced pose through the whole punch, so only the upper body moves.
            st.hipF = 14;
            st.kneeF = 12;
            st.hipB = -12;
        } else {
            st = Idle((i - 12) / 4.0);
        }
        DrawHumanoid(cr, k, st);
        // Glowing eye and runes.
        const double s = k.size;
        // Painted over the finished figure, so it has to follow the body by hand: each degree of
        // lean shifts it 0.55 units left before scaling. At frame 9 the lean of 16 puts it at x
        // -13.8 times the size. A change to the head in DrawHumanoid needs matching here.
        Ellipse(cr, (-5 - st.lean * 0.55) * s, (-91 + st.bob) * s, 2 * s, 1.6 * s);
        FillRadial(cr, Rgb(220, 250, 255), Rgb(60, 180, 255, 0.3), (-5 - st.lean * 0.55) * s,
                   (-91 + st.bob) * s, 2.4 * s);
    };
    return a;
}

Animation Kronos() {
    Kit k{Rgb(98, 110, 140), Rgb(120, 40, 40), Rgb(90, 100, 130), Rgb(214, 214, 222), Rgb(232, 184, 64)};
    k.head = HeadKind::Plain;
    k.weapon = Weapon::Scythe;
    k.beard = true;
    // An opaque colour is what switches the sash on; Kit's default is fully transparent.
    k.sash = Rgb(232, 184, 64); // the boss's gold strap and circlet
    k.size = 1.6;
    k.bulk = 1.5;
    Animation a = Humanoid("Kronos", k, 120, 128);
    return a;
}

// The order of the push_back calls below decides the ids, so inserting an entry in the middle
// renumbers all that follow except the one fixed at 500.
std::vector<Animation> AllAnimations() {
    const Color fair = Rgb(244, 206, 176), tan = Rgb(214, 166, 122);
    std::vector<Animation> out;
    Kit undead{Rgb(236, 230, 210), Rgb(90, 80, 70), Rgb(230, 224, 204), Rgb(0, 0, 0), Rgb(140, 110, 80)};
    undead.head = HeadKind::Skull;
    undead.bones = true;
    undead.weapon = Weapon::Sword;
    undead.shield = true;
    Kit archer{fair, Rgb(70, 130, 70), Rgb(120, 90, 60), Rgb(120, 74, 40), Rgb(200, 180, 120)};
    archer.head = HeadKind::Hood;
    archer.weapon = Weapon::Bow;
    Kit athena{fair, Rgb(236, 236, 228), Rgb(236, 236, 228), Rgb(110, 70, 40), Rgb(200, 204, 214)};
    athena.head = HeadKind::Helmet;
    athena.weapon = Weapon::Spear;
    athena.shield = true;
    athena.skirt = true;
    // Stands 69 pixels tall instead of 60, which is why her picture below is 72 x 84 and not 64 x
    // 76.
    athena.size = 1.15;
    Kit swordman{tan, Rgb(170, 40, 40), Rgb(196, 132, 60), Rgb(40, 30, 26), Rgb(196, 132, 60)};
    swordman.head = HeadKind::Helmet;
    swordman.weapon = Weapon::Sword;
    swordman.shield = true;
    Kit pArcher{tan, Rgb(140, 60, 120), Rgb(200, 180, 140), Rgb(30, 24, 20), Rgb(230, 200, 90)};
    pArcher.head = HeadKind::Turban;
    pArcher.weapon = Weapon::Bow;
    pArcher.beard = true;

    auto citizen = [&](const Color& tunic, const Color& hair, const HeadKind head, const bool skirt,
                       const double size, const Weapon item, const bool beard) {
        // The legs take a darker shade of the tunic, so a citizen needs only two colours chosen;
        // skin and metal are the same for all of them.
        Kit c{fair, tunic, Darker(tunic, 0.2), hair, Rgb(200, 180, 120)};
        c.head = head;
        c.skirt = skirt;
        c.size = size;
        c.weapon = item;
        c.beard = beard;
        return c;
    };

    out.push_back(Humanoid("Undead", undead, 64, 76));
    out.push_back(Fighter("Archer", archer, 64, 76));
    out.push_back(Fighter("Athena", athena, 72, 84));
    out.push_back(Catapult());
    out.push_back(Citizen("Citizen_Boy", citizen(Rgb(70, 120, 200), Rgb(120, 74, 40), HeadKind::Plain, false,
                                                 0.82, Weapon::None, false)));
    out.push_back(Citizen("Citizen_Girl", citizen(Rgb(230, 110, 150), Rgb(230, 180, 80), HeadKind::LongHair,
                                                  true, 0.8, Weapon::None, false)));
    out.push_back(Citizen("Citizen_Kid", citizen(Rgb(240, 190, 60), Rgb(90, 60, 30), HeadKind::Plain, false,
                                                 0.62, Weapon::None, false)));
    out.push_back(Citizen("Citizen_Man", citizen(Rgb(150, 110, 70), Rgb(60, 40, 30), HeadKind::Plain, false,
                                                 0.95, Weapon::Basket, true)));
    out.push_back(Citizen("Citizen_Oldman", citizen(Rgb(180, 176, 160), Rgb(230, 230, 230), HeadKind::Plain,
                                                    true, 0.9, Weapon::Staff, true)));
    out.push_back(Citizen("Citizen_Woman", citizen(Rgb(90, 160, 150), Rgb(70, 40, 30), HeadKind::LongHair,
                                                   true, 0.92, Weapon::Basket, false)));
    out.push_back(Flier("Dragon", true));
    out.push_back(Golem());
    out.push_back(Flier("Griffin", false));
    out.push_back(Horsman());
    out.push_back(Kronos());
    out.push_back(Minotaur());
    out.push_back(Humanoid("PersianArcher", pArcher, 64, 76));
    out.push_back(PersianSpearman());
    out.push_back(Ship());
    out.push_back(Fighter("Swordman", swordman, 64, 76));
    out.push_back(BeastWalker("Goat", Beast::Goat));
    out.push_back(BeastWalker("Sheep", Beast::Sheep));
    out.push_back(Walker("Man", citizen(Rgb(120, 100, 180), Rgb(50, 34, 24), HeadKind::Plain, false, 0.95,
                                        Weapon::Staff, true)));
    out.push_back(Walker("Woman", citizen(Rgb(200, 80, 70), Rgb(40, 26, 20), HeadKind::LongHair, true, 0.92,
                                          Weapon::Basket, false)));
    // The others are numbered by their place in the load order.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i].id != 500) out[i].id = static_cast<int>(i) + 1;
    return out;
}

const std::vector<Animation>& Animations() {
    // Built once on the first call and kept until the program ends, which lets the jobs from
    // AddUnitJobs hold references to its elements.
    static const std::vector<Animation> all = AllAnimations();
    return all;
}

// Both the painting jobs and the text files take their paths from here, so the two cannot drift
// apart. Frame 7 of the Ship gives gfx/animations/Ship/Ship_07.png, counted from 0.
std::string FramePath(const Animation& a, const int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d.png", i);
    return "gfx/animations/" + a.name + "/" + a.name + buf;
}

} // namespace

// Paints nothing itself: it queues one job per frame, and the pictures appear only when the caller
// runs them.
void AddUnitJobs(const std::string& gameDir, std::vector<std::function<bool()>>& jobs) {
    for (const Animation& a : Animations())
        for (int i = 0; i < a.frameCount; ++i)
            jobs.push_back([&a, i, gameDir] {
                // The animation is held by reference, since the static list outlives the job, but
                // the index and the folder are copied because the loop variable and the caller's
                // string may be gone by then.
                return PaintPng(gameDir + "/" + FramePath(a, i), a.w, a.h, a.hx, a.hy,
                                [&a, i](cairo_t* cr) { a.paint(cr, i); });
            });
}

bool WriteUnitFiles(const std::string& gameDir) {
    bool ok = true;
    for (const Animation& a : Animations()) {
        TextOut out;
        out.Entry("id", Int(a.id));
        out.Entry("Name", Quote(a.name));
        out.Entry("SpecialData", "0");
        out.Open("Frames");
        // Written once, as all the frames share it. The Frame entries after it follow in picture
        // order, and the sequences refer to them by that order.
        out.Entry("Handle", Int(a.hx) + ", " + Int(a.hy));
        for (int i = 0; i < a.frameCount; ++i)
            out.Entry("Frame", Quote("[BDIR]" + FramePath(a, i)));
        out.Close();
        out.Open("Anims");
        for (const Sequence& s : a.sequences) {
            // Joins the indexes with spaces, counting from 1: {8, 9, 10} becomes "9 10 11".
            std::string data;
            for (const int f : s.frames)
                data += (data.empty() ? "" : " ") + Int(f + 1);
            out.Open("Anim");
            out.Entry("id", Int(s.id));
            out.Entry("Name", Quote(s.name));
            out.Entry("Data", Quote(data));
            out.Entry("AnimTime", Int(s.time));
            if (s.mirrored) out.Entry("Scale", "-1, 1");
            out.Close();
        }
        out.Close();
        // Write stands before && ok so that it still runs after an earlier failure; the other way
        // round, one bad file would keep the remaining ones from being written.
        ok = out.Write(gameDir + "/gfx/animations/Anim_" + a.name + ".txt") && ok;
    }
    return ok;
}

} // namespace fig
