// Big bursts of flares in three rings, and the debris of a defeated monster.
#include "App/values/Dim.h"
#include "effects/EffectRecipes.h"
#include "effects/RecipeKit.h"

using namespace recipe;

namespace {

struct BurstRing {
    Colour colour;
    float scale1, scale2;
};

// Ring `ring` (0, 1, 2) holds count, count / 2 or count / 3 flares; its start index s counts in
// the ring's own steps.
void BurstRingOf(float x, float y, float radius, int delay, int lifetime, int count, int ring,
                 const BurstRing& looks, TParticlePackage* package) {
    // A count of 180 gives rings of 180, 90 and 60 flares. A count of 2 leaves ring 2 with none,
    // and the return then avoids a division by zero in the step.
    const int particles = count / (ring + 1);
    if (particles <= 0) return;
    const float step = 360.0f / static_cast<float>(particles);
    const int s = Rand(0, 360);
    for (int j = 1; j <= particles; ++j) {
        const float a = static_cast<float>(s + j) * step;
        // Flares start at the centre and stop at a random distance between half and the full
        // radius, 125 to 250 for a radius of 250, so the ring has depth.
        TRotatingSpawn p = Ray(x, y, a, 0, static_cast<float>(Rand(Whole(radius / 2), Whole(radius))));
        p.n = Rand(8, 11);
        p.a1 = 1, p.a2 = 0;
        p.rot1 = static_cast<float>(Rand(0, 360));
        p.rot2 = static_cast<float>(Rand(0, 360));
        p.blend = 4;
        // The start colour is settled in its own statement because C++ leaves the order of two
        // calls in one argument list open.
        const Colour from = Jitter(looks.colour, 50);
        SetColours(p, from, Jitter(looks.colour, 50));
        SetScale(p, looks.scale1, looks.scale2);
        // The rings go off as three waves: ring 0 scattered over the first 100 ms, ring 1 at 250
        // and ring 2 at 500. With a lifetime of 1000 the burst is over 1500 ms after delay.
        p.delay = delay + (ring == 0 ? Rand(0, 100) : ring == 1 ? 250 : 500);
        p.lifeTime = lifetime;
        p.package = package;
        SpawnRotatingParticle(p);
    }
}

void Burst(float x, float y, float radius, int delay, int lifetime, int count, const BurstRing (&rings)[3],
           TParticlePackage* package) {
    for (int ring = 0; ring < 3; ++ring)
        BurstRingOf(x, y, radius, delay, lifetime, count, ring, rings[ring], package);
}

// Indexed by ring, so the first entry belongs to the fullest and earliest ring.
constexpr BurstRing HotRings[3] = {
    {{250, 130, 20}, 0.1f, 0.75f}, {{250, 20, 20}, 0.1f, 0.75f}, {{220, 220, 0}, 0.1f, 1}};
constexpr BurstRing WarmRings[3] = {
    {{250, 100, 0}, 0.25f, 1.5f}, {{250, 20, 20}, 0.25f, 1}, {{250, 250, 0}, 0.5f, 1.2f}};

// Grey chunks thrown out on the 320 x 400 ellipse, one every delayStep ms.
void Debris(float x, float y, int delayStep, int lifetime, TParticlePackage* package) {
    // The bound is inclusive, giving 161 chunks. With a delayStep of 3 the last one starts at 480
    // ms.
    for (int i = 0; i <= 160; ++i) {
        const int n = Rand(8, 9);
        const float d = static_cast<float>(Rand(0, 359));
        // Each axis gets its own random distance, so chunks land all over the inside of the
        // ellipse and not just on its rim.
        const float ex = x + CosDeg(d) * static_cast<float>(Rand(0, 320));
        const float ey = y + SinDeg(d) * static_cast<float>(Rand(0, 400));
        TRGB grey;
        grey.r = Rand(150, 200);
        grey.g = Rand(150, 200);
        grey.b = Rand(150, 200);
        // The end rotation is a whole number of quarter turns, from -180 to 180.
        const float rot2 = static_cast<float>(Rand(-2, 2) * 90);
        SpawnParticleColour(0, n, Whole(x), Whole(y), Whole(ex), Whole(ey), Whole(ex), Whole(ey), grey, 1, 0,
                            0.5f, 3, 0, rot2, 3, delayStep * i, lifetime, package);
    }
}

} // namespace

void EffectBigBurst(float x, float y, float radius, int delay, int lifetime, int count,
                    TParticlePackage* package) {
    Burst(x, y, radius, delay, lifetime, count, HotRings, package);
}

void EffectBigBurstWarm(float x, float y, float radius, int delay, int lifetime, int count,
                        TParticlePackage* package) {
    Burst(x, y, radius, delay, lifetime, count, WarmRings, package);
}

// The two big bursts add 330 flares each. The small blast's step of 180 yields just two streaks,
// at 0 and 180 degrees, and its k of 2 makes them long. The debris outlasts the rest, until 4480
// ms.
void EffectMonsterDefeat(float x, float y, TParticlePackage* package) {
    EffectBigBurst(x, y, 250, 0, 1000, 180, package);
    EffectSmallBlast(x, y, 200, 100, 1000, 180, 250, 200, 100, 2, package);
    EffectBigBurst(x, y, 150, 200, 1000, 180, package);
    Debris(x, y, 3, 4000, package);
}

// Three bursts of shrinking radius follow each other 250 ms apart; the last flares end at 2000 ms,
// while the debris goes on until 6800.
void EffectDefeatBurst(float x, float y, TParticlePackage* package) {
    EffectBigBurst(x, y, 250, 0, 1000, 180, package);
    EffectBigBurst(x, y, 200, 250, 1000, 180, package);
    EffectBigBurst(x, y, 150, 500, 1000, 180, package);
    Debris(x, y, 5, 6000, package);
}

// The debris run backwards: chunks drawn in from the ellipse. Its pictures and greys are those
// of the debris.
void EffectImplosion(float x, float y, TParticlePackage* package) {
    for (int i = 0; i <= 80; ++i) {
        const float d = static_cast<float>(Rand(0, 359));
        const float sx = x + CosDeg(d) * static_cast<float>(Rand(0, 320));
        const float sy = y + SinDeg(d) * static_cast<float>(Rand(0, 400));
        TParticleSpawn s = Path(sx, sy, x, y, sx, sy);
        s.n = Rand(8, 9);
        SetColours(s, {Rand(150, 200), Rand(150, 200), Rand(150, 200)}, {});
        // The end colour was passed empty; copying the start into it keeps each chunk's grey
        // unchanged along the way.
        s.r2 = s.r1, s.g2 = s.g1, s.b2 = s.b1;
        s.a1 = 0, s.a2 = 0.5f;
        SetScale(s, 3, 0.5f);
        s.rot1 = 0;
        s.rot2 = static_cast<float>(Rand(-2, 2) * 90);
        s.blend = 3;
        s.delay = 5 * i;
        s.lifeTime = 4000;
        s.package = package;
        // The flag is set on the particle itself and not in the spawn record, so the returned
        // pointer is tested first.
        if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
    }
}
