#pragma once
// Shared pieces of the effect recipes.
#include "effects/ParticleSpawn.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace recipe {

inline int Rand(int lo, int hi) {
    return plat::RandomInt(lo, hi);
}
inline float Rnd(float lo, float hi) {
    return plat::RandomReal(lo, hi);
}
inline bool CoinFlip() {
    return Rand(0, 1) == 0;
}
inline int Clamp255(int v) {
    return std::clamp(v, 0, 255);
}
// Spawn positions are whole units.
inline int Whole(float v) {
    return static_cast<int>(v);
}
inline float CosDeg(float d) {
    return std::cos(d * std::numbers::pi_v<float> / 180.0f);
}
inline float SinDeg(float d) {
    return std::sin(d * std::numbers::pi_v<float> / 180.0f);
}

struct Colour {
    int r = 255, g = 255, b = 255;
};
inline Colour Jitter(Colour base, int spread) {
    return {Clamp255(base.r + Rand(-spread, spread)), Clamp255(base.g + Rand(-spread, spread)),
            Clamp255(base.b + Rand(-spread, spread))};
}
inline Colour Grey(int v) {
    return {v, v, v};
}

inline void SetColours(TParticleSpawn& s, Colour from, Colour to) {
    s.r1 = from.r, s.g1 = from.g, s.b1 = from.b;
    s.r2 = to.r, s.g2 = to.g, s.b2 = to.b;
}
inline void SetColours(TRotatingSpawn& s, Colour from, Colour to) {
    s.r1 = from.r, s.g1 = from.g, s.b1 = from.b;
    s.r2 = to.r, s.g2 = to.g, s.b2 = to.b;
}
template <class Spawn> void SetScale(Spawn& s, float from, float to) {
    s.sx1 = s.sy1 = from;
    s.sx2 = s.sy2 = to;
}

// A path spawn from (x1, y1) to (x2, y2); quadratic through the control point unless changed.
inline TParticleSpawn Path(float x1, float y1, float x2, float y2, float mx, float my) {
    TParticleSpawn s;
    s.x1 = Whole(x1), s.y1 = Whole(y1), s.x2 = Whole(x2), s.y2 = Whole(y2);
    s.mx1 = Whole(mx), s.my1 = Whole(my);
    return s;
}
// A particle that stays where it is.
inline TParticleSpawn Standing(float x, float y) {
    return Path(x, y, x, y, x, y);
}
// A cubic path whose control points lie at fractions of the way in x and in y, as smoke rises.
inline TParticleSpawn SmokePath(float x1, float y1, float x2, float y2) {
    const float fx1 = Rnd(0.2f, 0.35f), fy1 = Rnd(0.75f, 1.0f);
    const float fx2 = Rnd(0.6f, 0.75f), fy2 = Rnd(0.4f, 0.6f);
    TParticleSpawn s = Path(x1, y1, x2, y2, x1 + fx1 * (x2 - x1), y1 + fy1 * (y2 - y1));
    s.mx2 = Whole(x1 + fx2 * (x2 - x1));
    s.my2 = Whole(y1 + fy2 * (y2 - y1));
    s.isUsingBothPoints = 1;
    return s;
}
// An orbit spawn around (x, y) at one angle that stays, so the particle flies straight out.
inline TRotatingSpawn Ray(float x, float y, float angle, float radiusFrom, float radiusTo) {
    TRotatingSpawn s;
    s.ox = Whole(x), s.oy = Whole(y);
    s.w1 = s.h1 = radiusFrom;
    s.w2 = s.h2 = radiusTo;
    s.posRotX1 = s.posRotX2 = s.posRotY1 = s.posRotY2 = angle;
    return s;
}

// The orange that blast streaks cool to.
inline Colour BlastEnd() {
    return Jitter({250, 150, 50}, 15);
}

} // namespace recipe
