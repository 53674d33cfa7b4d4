#pragma once
// Small 2D rigs posed frame by frame for the town's raster animations. Every puppet faces left
// (-x) and stands with its feet on (0, 0); angles are degrees, positive swinging a limb forward.
#include "tools/figuregen/Paint.h"

namespace fig {

enum class Weapon { None, Sword, Spear, Bow, Club, Scythe, Staff, Basket };
enum class HeadKind { Plain, Helmet, Turban, Skull, Bull, Hood, Bare, LongHair };

struct Kit {
    Color skin, tunic, legs, hair, metal;
    HeadKind head = HeadKind::Plain;
    Weapon weapon = Weapon::None;
    bool shield = false;
    bool skirt = false; // a long dress over the legs
    bool bones = false; // thin white limbs
    bool beard = false;
    Color sash{0, 0, 0, 0}; // a band across the chest and a circlet on the brow when opaque
    double size = 1;        // 1 = 60 px tall
    double bulk = 1;        // torso and limb thickness
};

// The joints of one frame.
struct Stance {
    double lean = 0;            // the whole body about the hips
    double hipF = 0, kneeF = 0; // front leg
    double hipB = 0, kneeB = 0; // back leg
    double shF = 0, elF = 0;    // front arm
    double shB = 0, elB = 0;    // back arm
    double head = 0;
    double bob = 0;  // lift of the hips
    double fall = 0; // 0 standing .. 1 lying on the back
    double alpha = 1;
    double draw = 0; // bow string drawn, 0..1
};

void DrawHumanoid(cairo_t* cr, const Kit& kit, const Stance& st);

// Walk, attack, die and idle stances at phase t (0..1).
Stance Walk(double t);
Stance Attack(Weapon weapon, double t);
Stance Die(double t);
Stance Idle(double t);

// Four-legged beasts: a horse (with or without rider), a goat and a sheep.
enum class Beast { Horse, Goat, Sheep };
struct BeastStance {
    double phase = 0;  // leg cycle
    double stride = 1; // 0 standing
    double rear = 0;   // front lifted, degrees
    double fall = 0;
    double head = 0; // head down (grazing) in degrees
    double alpha = 1;
};
void DrawBeast(cairo_t* cr, Beast beast, const BeastStance& st);

} // namespace fig
