// Flames, fires, smoke, dust, flashes and water spray.
#include "effects/EffectRecipes.h"
#include "effects/RecipeKit.h"

using namespace recipe;

namespace {

// A flame licking up 64 s units, its bend to one side or the other.
TParticleSpawn FlamePath(float x, float y, float scale) {
    // One value f serves both bend points with opposite signs, which makes an S shape. With f =
    // 20, sign 1 and scale 1 the first bend is at x - 20, level with the base, and the second at x
    // + 20, 16 higher. Alpha, blend, lifetime and package are left for the caller to set.
    const float f = Rnd(-32, 32);
    const float sign = CoinFlip() ? 1.0f : -1.0f;
    TParticleSpawn s = Path(x, y, x, y - 64 * scale, x - sign * f * scale, y);
    s.mx2 = Whole(x + sign * f * scale);
    s.my2 = Whole(y - 16 * scale);
    s.isUsingBothPoints = 1;
    s.n = 9;
    // Starts in a pure red and ends in orange, as green rises from 0 to between 100 and 150.
    SetColours(s, {Rand(200, 255), 0, 0}, {Rand(200, 255), Rand(100, 150), 0});
    SetScale(s, scale, 1.5f * scale);
    s.rot1 = 0;
    s.rot2 = static_cast<float>(Rand(-360, 360));
    s.delay = 0;
    return s;
}

// A point a random distance up to `radius` away, at a random angle.
void Within(float x, float y, int radius, float& outX, float& outY) {
    const float a = static_cast<float>(Rand(0, 359));
    // Picking the distance evenly crowds the points towards the centre: about half fall within
    // radius / 2, which is a quarter of the area.
    const float d = static_cast<float>(Rand(0, radius));
    outX = x + CosDeg(a) * d;
    outY = y + SinDeg(a) * d;
}

} // namespace

void EffectFire(float x, float y, int lifetime, float scale, TParticlePackage* package) {
    TParticleSpawn s = FlamePath(x, y, scale);
    s.a1 = 0.5f, s.a2 = 0;
    s.blend = 4;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

// One record is spawned twice, so both flames share path, colours and spin and stay on top of each
// other. The first is the fainter layer with blend 3, the second the stronger one with blend 4.
void EffectCharFire(float x, float y, int lifetime, float scale, TParticlePackage* package) {
    TParticleSpawn s = FlamePath(x, y, scale);
    s.lifeTime = lifetime;
    s.package = package;
    s.a1 = 0.25f, s.a2 = 0;
    s.blend = 3;
    SpawnParticle(s);
    s.a1 = 0.5f, s.a2 = 0;
    s.blend = 4;
    SpawnParticle(s);
}

void EffectMapFire(float x, float y, int lifetime, int spread, int count, TParticlePackage* package) {
    // A count of zero or less skips the loop, and with it the division by count.
    for (int i = 1; i <= count; ++i) {
        const float px = x + static_cast<float>(Rand(-spread, spread));
        const float py = y + static_cast<float>(Rand(-spread, spread));
        TParticleSpawn s = Standing(px, py);
        s.n = 5;
        SetColours(s, {Rand(200, 255), 0, 0}, {255, 150, 0});
        s.blend = 4;
        // Spreads the starts evenly over one lifetime: 1000 ms and a count of 4 give 250, 500, 750
        // and 1000. The product is taken in long long because lifetime x i could overflow an int.
        s.delay = static_cast<int>(static_cast<long long>(lifetime) * i / count);
        s.lifeTime = lifetime;
        s.package = package;
        // Each spot gets two dots with the same place and timing: a wide faint one, then a small
        // one with twice the alpha as its core.
        s.a1 = 0.25f, s.a2 = 0;
        SetScale(s, 0.5f, 0.5f);
        SpawnParticle(s);
        s.a1 = 0.5f, s.a2 = 0;
        SetScale(s, 0.2f, 0.2f);
        SpawnParticle(s);
    }
}

namespace {

void Smoke(float x, float y, float height, int lifetime, int delayLimit, float q, TParticlePackage* package) {
    // The puff climbs by height and drifts at most 8 units sideways.
    const float ex = x + static_cast<float>(Rand(-8, 8));
    TParticleSpawn s = SmokePath(x, y, ex, y - height);
    s.n = Rand(9, 10);
    // Drawn once and used for both ends, so a puff keeps its shade and just fades.
    const int grey = Rand(0, 70);
    SetColours(s, Grey(grey), Grey(grey));
    s.a1 = 0.5f, s.a2 = 0;
    SetScale(s, q, 2 * q);
    // The second rotation is built from the first, so a puff may start at any angle but turns by
    // no more than 90 degrees.
    const int r = Rand(-360, 360);
    s.rot1 = static_cast<float>(r);
    s.rot2 = static_cast<float>(r + Rand(-90, 90));
    s.blend = 3;
    s.delay = Rand(0, delayLimit);
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

} // namespace

void EffectMapFire2(float x, float y, float height, int lifetime, int delayLimit, int,
                    TParticlePackage* package) {
    // The puff grows from 0.3 to 0.4 up to 0.6 to 0.8, since Smoke doubles the scale it is given.
    Smoke(x, y, height, lifetime, delayLimit, Rnd(0.3f, 0.4f), package);
}

void EffectChimneySmoke(float x, float y, float height, int lifetime, int delayLimit, int,
                        TParticlePackage* package) {
    // About a third of the map fire's size: 0.1 to 0.15, doubling to 0.2 to 0.3.
    Smoke(x, y, height, lifetime, delayLimit, Rnd(0.1f, 0.15f), package);
}

// Sends count flames along one direction. Each has its own start within 24 units of the point and
// its own length, 85 to 100 percent of the given one, so the jet has a ragged outline.
void EffectCrossFire(float x, float y, float angle, float length, int lifetime, int count, int delayLimit,
                     TParticlePackage* package) {
    const float ux = CosDeg(angle), uy = SinDeg(angle);
    for (int i = 1; i <= count; ++i) {
        float sx = 0, sy = 0;
        Within(x, y, 24, sx, sy);
        const float len = length * Rnd(0.85f, 1);
        const float ex = sx + ux * len, ey = sy + uy * len;
        const float side = CoinFlip() ? 1.0f : -1.0f;
        // The bends lie at 30 and 66 percent of the way, on opposite sides, so a flame snakes.
        // With angle 0, a flame 100 long, side 1 and d1 = d2 = 20, they are at (30, 20) and (66,
        // -20) from the start.
        const float d1 = static_cast<float>(Rand(20, 30)), d2 = static_cast<float>(Rand(20, 30));
        // Sideways is the direction turned by 90 degrees.
        TParticleSpawn s = Path(sx, sy, ex, ey, sx + 0.3f * (ex - sx) - uy * side * d1,
                                sy + 0.3f * (ey - sy) + ux * side * d1);
        s.mx2 = Whole(sx + 0.66f * (ex - sx) + uy * side * d2);
        s.my2 = Whole(sy + 0.66f * (ey - sy) - ux * side * d2);
        s.isUsingBothPoints = 1;
        s.n = 9;
        const int t = Rand(200, 250);
        // All flames end yellow, but half start red and half orange: t = 200 goes from (200, 0, 0)
        // or (200, 100, 0) to (200, 200, 0).
        SetColours(s, CoinFlip() ? Colour{t, 0, 0} : Colour{t, t / 2, 0}, {t, t, 0});
        s.a1 = 1, s.a2 = 0;
        s.isAlphaSin = 1;
        SetScale(s, 0.3f, 1.7f);
        s.rot1 = 0;
        s.rot2 = static_cast<float>(Rand(-360, 360));
        s.blend = 4;
        s.delay = Rand(0, delayLimit);
        s.lifeTime = lifetime;
        s.package = package;
        SpawnParticle(s);
    }
}

// The glints are soft dots (picture 5) at the flash's scale.
void EffectFlash(float x, float y, float angle, float scale, int lifetime, TParticlePackage* package) {
    // The cast drops any fraction of a degree. For angle 90 the base is 50, and the eight streaks
    // lie at 55, 60 and so on up to 90.
    const int base = static_cast<int>(angle) - 40;
    for (int i = 1; i <= 8; ++i) {
        const float d = static_cast<float>(base + 5 * i);
        const float ex = x + CosDeg(d) * 64 * scale, ey = y + SinDeg(d) * 64 * scale;
        TParticleSpawn s = Path(x, y, ex, ey, ex, ey);
        s.n = 7;
        // The streaks start warm and end in an even light grey: t = 220 goes from about (220, 154,
        // 110) to (220, 220, 220).
        const int t = Rand(220, 250);
        SetColours(s,
                   {t, static_cast<int>(0.7f * static_cast<float>(t)),
                    static_cast<int>(0.5f * static_cast<float>(t))},
                   {t, t, t});
        s.a1 = 0.2f, s.a2 = 0;
        s.sx1 = scale, s.sx2 = 1.2f * scale;
        s.sy1 = 2 * scale, s.sy2 = 2.4f * scale;
        // Lays the stretched side of the picture along the flight, with no spin.
        s.rot1 = s.rot2 = d - 90;
        s.blend = 4;
        s.lifeTime = lifetime;
        s.package = package;
        SpawnParticle(s);
    }
    // Thirty glints 12 degrees apart close the circle. At an alpha of 0.02 a single one is barely
    // visible; the glow comes from their overlap near the centre. They last a fifth longer than
    // the streaks.
    for (int j = 0; j < 30; ++j) {
        const float d = static_cast<float>(12 * j);
        const float ex = x + CosDeg(d) * 24 * scale, ey = y + SinDeg(d) * 24 * scale;
        TParticleSpawn s = Path(x, y, ex, ey, ex, ey);
        s.n = 5;
        SetColours(s, {250, 240, 170}, {250, 240, 170});
        s.a1 = 0.02f, s.a2 = 0;
        SetScale(s, scale, scale / 2);
        s.blend = 4;
        s.lifeTime = static_cast<int>(1.2f * static_cast<float>(lifetime));
        s.package = package;
        SpawnParticle(s);
    }
}

// One puff per call. Timing is fixed: it starts within 100 ms and lives 500, so it is gone by 600.
void EffectPuff(float x, float y, TParticlePackage* package) {
    const float sx = x + static_cast<float>(Rand(-12, 12));
    const float sy = y + static_cast<float>(Rand(-12, 12));
    const float a = static_cast<float>(Rand(0, 359));
    const float d = static_cast<float>(Rand(24, 32));
    TParticleSpawn s = Path(sx, sy, sx + CosDeg(a) * d, sy + SinDeg(a) * d, sx, sy);
    s.isUsingBothPoints = -1;
    s.n = Rand(9, 10);
    SetColours(s, Grey(230), Grey(250));
    s.a1 = 1, s.a2 = 0;
    SetScale(s, 0.2f, 1);
    s.rot1 = 0;
    s.rot2 = static_cast<float>(Rand(0, 720) - 360);
    s.blend = 3;
    s.delay = Rand(0, 100);
    s.lifeTime = 500;
    s.package = package;
    SpawnParticle(s);
}

// dx and dy are an offset from the scattered start, not a target, so dust from one spot drifts in
// parallel.
void EffectDust(float x, float y, float dx, float dy, int lifetime, int delayLimit, int,
                TParticlePackage* package) {
    const float sx = x + static_cast<float>(Rand(-32, 32));
    const float sy = y + static_cast<float>(Rand(-32, 32));
    TParticleSpawn s = SmokePath(sx, sy, sx + dx, sy + dy);
    s.n = 5;
    const int grey = Rand(200, 255);
    SetColours(s, Grey(grey), Grey(grey));
    s.a1 = 0.25f, s.a2 = 0;
    // Scales start between 0.75 and 3 and double, so the largest puffs end at 6.
    const float q = 3 * Rnd(0.25f, 1);
    SetScale(s, q, 2 * q);
    s.blend = 3;
    s.delay = Rand(0, delayLimit);
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

void EffectSmokePuff(float x, float y, float distance, int lifetime, int delayLimit, int,
                     TParticlePackage* package) {
    const float sx = x + static_cast<float>(Rand(-32, 32));
    const float sy = y + static_cast<float>(Rand(-32, 32));
    float ex = 0, ey = 0;
    // The end is picked around the scattered start and not around x, y, so a puff can end farther
    // than distance from the given point.
    Within(sx, sy, Whole(distance), ex, ey);
    TParticleSpawn s = SmokePath(sx, sy, ex, ey);
    s.n = Rand(9, 10);
    const int grey = Rand(0, 70);
    SetColours(s, Grey(grey), Grey(grey));
    s.a1 = 1, s.a2 = 0;
    const float q = 3 * Rnd(0.25f, 1);
    SetScale(s, q, 2 * q);
    const int r = Rand(-360, 360);
    s.rot1 = static_cast<float>(r);
    s.rot2 = static_cast<float>(r + Rand(-90, 90));
    s.blend = 3;
    s.delay = Rand(0, delayLimit);
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

namespace {

// Cyan droplets that whiten as they fall.
void Droplet(TParticleSpawn s, int delay, int lifetime, TParticlePackage* package) {
    s.n = 3;
    SetColours(s, {0, 255, 255}, {255, 255, 255});
    s.a1 = 1, s.a2 = 0;
    SetScale(s, 0.25f, 0.35f);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

} // namespace

void EffectSparkleColumn(float x, float y, float height, int delay, int lifetime, TParticlePackage* package) {
    const float px = x + static_cast<float>(Rand(-1, 1));
    // y grows downwards, so adding height makes the drop fall; the shift of at most 1 unit keeps
    // the column thin.
    Droplet(Path(px, y, px, y + height, px, y), delay, lifetime, package);
}

void EffectTownWaterfall(float x, float y, float arcHeight, float reach, int delay, int lifetime,
                         TParticlePackage* package) {
    const float px = x + static_cast<float>(Rand(-1, 1));
    // Only the cosine of the angle is used, so drops land left and right on the level of y, like a
    // round fountain seen from the side. With reach 50 and no jitter, 60 degrees lands at x + 25.
    const float a = static_cast<float>(Rand(0, 360));
    const float ex = x + CosDeg(a) * (reach + static_cast<float>(Rand(-5, 5)));
    const float top = y - (arcHeight - static_cast<float>(Rand(-5, 5)));
    // The bend point sits halfway across, about arcHeight above the source, so drops rise before
    // they fall.
    Droplet(Path(px, y, ex, y, (px + ex) / 2, top), delay, lifetime, package);
}
