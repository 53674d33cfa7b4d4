// Rings of sparks traced along lines and curves, and drifting leaves.
#include "App/values/Bezier.h"
#include "effects/EffectRecipes.h"
#include "effects/RecipeKit.h"

#include <vector>

using namespace recipe;

// Spawns one spark that leaves (x1, y1) and ends on a circle of the given radius around the
// centre. Many such calls with different random angles make the ring; a radius of 0 sends the
// spark to the centre itself.
void EffectRingPart(float x1, float y1, float centreX, float centreY, float endScale, float radius,
                    int startRed, int startGreen, int startBlue, int endRed, int endGreen, int endBlue,
                    int delay, int lifetime, TParticlePackage* package) {
    // A single angle serves both coordinates, which keeps the end point on the circle. Separate
    // draws for x and y would scatter it inside a square.
    const float a = static_cast<float>(Rand(0, 359));
    const float ex = centreX + CosDeg(a) * radius, ey = centreY + SinDeg(a) * radius;
    // The control point is the middle of the way, which turns a quadratic curve into a straight
    // line run at constant speed.
    TParticleSpawn s = Path(x1, y1, ex, ey, (x1 + ex) / 2, (y1 + ey) / 2);
    s.n = Rand(9, 10);
    SetColours(s, {startRed, startGreen, startBlue}, {endRed, endGreen, endBlue});
    s.a1 = 1, s.a2 = 0;
    SetScale(s, 0.25f, endScale);
    s.rot1 = static_cast<float>(Rand(-90, 90));
    // The extra 360 makes the spark turn in one direction only, by 180 to 540 degrees: from 90 to
    // -90 + 360 = 270 at the least, from -90 to 450 at the most.
    s.rot2 = static_cast<float>(Rand(-90, 90) + 360);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

namespace {

// The settings shared by all parts of one line or curve. The callers fill it by position, so a
// change in the order of the fields must be made in all three of them.
struct RingLooks {
    float endScale, radius;
    int sr, sg, sb, er, eg, eb;
    int lifetime;
    TParticlePackage* package;
};

struct Point {
    float x, y;
};

// Points about 15 units apart along a curve given by t in [0, 1], ends included.
template <class Curve> std::vector<Point> Spaced(Curve curve) {
    // The length is first estimated from 32 straight chords. On a bent curve that comes out
    // slightly short, which only affects how many points are chosen.
    constexpr int Probe = 32;
    float length = 0;
    Point last = curve(0.0f);
    for (int i = 1; i <= Probe; ++i) {
        const Point p = curve(static_cast<float>(i) / Probe);
        length += std::hypot(p.x - last.x, p.y - last.y);
        last = p;
    }
    // Rounding up keeps the average step at 15 or less: a length of 50 gives ceil(3.33) = 4
    // segments of 12.5. The minimum of 1 covers a curve of no length, which still yields two
    // points and avoids a division by zero below.
    const int segments = std::max(1, static_cast<int>(std::ceil(length / 15.0f)));
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    // Steps are even in t, not in distance, so points on a bent curve lie closer together where it
    // moves slowly. The last step is exactly t = 1.
    for (int i = 0; i <= segments; ++i)
        points.push_back(curve(static_cast<float>(i) / static_cast<float>(segments)));
    return points;
}

// Between each point and the next, one part each way.
void RingAlong(const std::vector<Point>& points, const RingLooks& l) {
    // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned size
    // around. Five points give four stretches and eight parts.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a = points[i], b = points[i + 1];
        // The delay is 0 for both directions, so the whole line lights up at once instead of
        // running from one end to the other.
        EffectRingPart(a.x, a.y, b.x, b.y, l.endScale, l.radius, l.sr, l.sg, l.sb, l.er, l.eg, l.eb, 0,
                       l.lifetime, l.package);
        EffectRingPart(b.x, b.y, a.x, a.y, l.endScale, l.radius, l.sr, l.sg, l.sb, l.er, l.eg, l.eb, 0,
                       l.lifetime, l.package);
    }
}

} // namespace

void EffectRingLine(float x1, float y1, float x2, float y2, float endScale, float radius, int startRed,
                    int startGreen, int startBlue, int endRed, int endGreen, int endBlue, int lifetime,
                    TParticlePackage* package) {
    const RingLooks looks{endScale, radius,   startRed, startGreen, startBlue,
                          endRed,   endGreen, endBlue,  lifetime,   package};
    // The lambda refers to the arguments by reference, which holds because Spaced has finished
    // with it before this function returns.
    RingAlong(Spaced([&](float t) { return Point{x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}; }), looks);
}

void EffectRingCurve(float x1, float y1, float x2, float y2, float mx, float my, float endScale, float radius,
                     int startRed, int startGreen, int startBlue, int endRed, int endGreen, int endBlue,
                     int lifetime, TParticlePackage* package) {
    const RingLooks looks{endScale, radius,   startRed, startGreen, startBlue,
                          endRed,   endGreen, endBlue,  lifetime,   package};
    // The Bezier helpers take both end points first and the control point after them, not in the
    // order along the curve.
    RingAlong(Spaced([&](float t) {
                  return Point{QuadBezierX(x1, x2, mx, t), QuadBezierY(y1, y2, my, t)};
              }),
              looks);
}

void EffectRingCubic(float x1, float y1, float x2, float y2, float mx1, float my1, float mx2, float my2,
                     float endScale, float radius, int startRed, int startGreen, int startBlue, int endRed,
                     int endGreen, int endBlue, int lifetime, TParticlePackage* package) {
    const RingLooks looks{endScale, radius,   startRed, startGreen, startBlue,
                          endRed,   endGreen, endBlue,  lifetime,   package};
    RingAlong(Spaced([&](float t) {
                  return Point{CubicBezierX(x1, x2, mx1, mx2, t), CubicBezierY(y1, y2, my1, my2, t)};
              }),
              looks);
}

namespace {

enum class LeafKind { Green, Pale, PaleLarge, Drift };

// Shared by the four leaf effects. The kind picks path, tint, scale and pool; scatter, spin,
// fading and timing are common. A count of 0 or less spawns nothing.
void Leaves(LeafKind kind, float x, float y, float height, int lifetime, int delayLimit, int count,
            TParticlePackage* package) {
    const int h = Whole(height);
    for (int i = 1; i <= count; ++i) {
        const float sx = x + static_cast<float>(Rand(-3, 3));
        const float sy = y + static_cast<float>(Rand(-3, 3));
        // Smaller y is higher on the screen: with h = 100 a leaf ends 100 to 115 units above its
        // start.
        const float ey = sy - static_cast<float>(Rand(h, h + 15));
        TParticleSpawn s;
        if (kind == LeafKind::Drift) {
            const float ex = x - static_cast<float>(Rand(450, 500));
            // With the control point at 0.15 of the way across and 0.5 of the way up, the climb is
            // even while the sideways drift gathers speed: at half time the leaf has covered 0.3 *
            // 0.5 + 0.7 * 0.25 = 0.325 of its way left.
            s = Path(sx, sy, ex, ey, sx + 0.15f * (ex - sx), sy + 0.5f * (ey - sy));
        } else {
            const float ex = x + static_cast<float>(Rand(-15, 15));
            // The control point is already at the final height, so the climb slows down: three
            // quarters of it are done at half time. Its random x bends the path sideways.
            s = Path(sx, sy, ex, ey, x + static_cast<float>(Rand(-15, 15)), ey);
        }
        s.n = Rand(8, 11);
        s.a1 = 0, s.a2 = 0.25f;
        s.rot1 = 0;
        s.rot2 = static_cast<float>(Rand(360, 720));
        switch (kind) {
        case LeafKind::Green: {
            const Colour c{0, Rand(200, 240), 0};
            SetColours(s, c, c);
            SetScale(s, 0.75f, 1.2f);
            s.blend = 4;
            break;
        }
        case LeafKind::Pale:
        case LeafKind::PaleLarge: {
            // One draw serves both ends, so the leaf keeps its shade for its whole life; two draws
            // would make it change on the way.
            const int grey = Rand(200, 240);
            SetColours(s, Grey(grey), Grey(grey));
            if (kind == LeafKind::Pale) {
                SetScale(s, 0.5f, 1.25f);
            } else {
                SetScale(s, 1, 4);
            }
            s.blend = 3;
            break;
        }
        case LeafKind::Drift: {
            const int grey = Rand(50, 150);
            SetColours(s, Grey(grey), Grey(grey));
            SetScale(s, 1, 2);
            s.blend = 3;
            break;
        }
        }
        // A separate delay for each leaf spreads the burst over time, although all of them live
        // equally long.
        s.delay = Rand(0, delayLimit);
        s.lifeTime = lifetime;
        s.package = package;
        // The flag makes opacity return to a1, here 0; without it the leaf would reach 0.25 at its
        // end and vanish abruptly. The pointer is tested because a spawn may yield no particle.
        if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
    }
}

} // namespace

// The unnamed fourth argument has no effect in any of the four wrappers; it only keeps its place
// in the signature.
void EffectLeavesGreen(float x, float y, float height, float, int lifetime, int delayLimit, int count,
                       TParticlePackage* package) {
    Leaves(LeafKind::Green, x, y, height, lifetime, delayLimit, count, package);
}

void EffectLeavesPale(float x, float y, float height, float, int lifetime, int delayLimit, int count,
                      TParticlePackage* package) {
    Leaves(LeafKind::Pale, x, y, height, lifetime, delayLimit, count, package);
}

void EffectLeavesPaleLarge(float x, float y, float height, float, int lifetime, int delayLimit, int count,
                           TParticlePackage* package) {
    Leaves(LeafKind::PaleLarge, x, y, height, lifetime, delayLimit, count, package);
}

void EffectLeavesDrift(float x, float y, float height, float, int lifetime, int delayLimit, int count,
                       TParticlePackage* package) {
    Leaves(LeafKind::Drift, x, y, height, lifetime, delayLimit, count, package);
}

// A green leaf (picture 8) blown up and away; its green is that of the green leaves.
void EffectLeafSingle(float x, float y, TParticlePackage* package) {
    const float a0 = static_cast<float>(Rand(0, 359));
    const float d0 = static_cast<float>(Rand(0, 32));
    const float sx = x + CosDeg(a0) * d0, sy = y + SinDeg(a0) * d0;
    // Angles from -135 to -45 point upwards, within 45 degrees of straight up: -90 with a distance
    // of 64 ends 64 units above the start.
    const float a = static_cast<float>(Rand(-135, -45));
    const float d = static_cast<float>(Rand(0, 64));
    TParticleSpawn s = Path(sx, sy, sx + CosDeg(a) * d, sy + SinDeg(a) * d, sx, sy);
    // Selects the straight path, so the control point passed to Path is not used and the leaf
    // moves at constant speed.
    s.isUsingBothPoints = -1;
    s.n = 8;
    const Colour c{0, Rand(200, 240), 0};
    SetColours(s, c, c);
    s.a1 = 0, s.a2 = 0.25f;
    SetScale(s, 0.5f, 1);
    s.rot1 = 0;
    s.rot2 = static_cast<float>(Rand(360, 720));
    s.blend = 4;
    s.delay = Rand(0, 50);
    s.lifeTime = 3000;
    s.package = package;
    if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
}
