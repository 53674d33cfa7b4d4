// The ring blast and its variants: streaks that fly straight out from a centre and lengthen.
#include "effects/EffectRecipes.h"
#include "effects/RecipeKit.h"

using namespace recipe;

namespace {

// The defaults are the plain outward blast, so a variant sets just the fields in which it differs.
// With k = 2 a streak's length scale runs from 0.5 to 12 while its width scale runs from 0.5 to 1.
struct RingLooks {
    int picture = 7;
    float a1 = 1, a2 = 0;
    float radiusFrom = 0, radiusScale = 1; // end radius = radius x radiusScale
    float sx1 = 0.5f, sx2 = 1;
    float sy1k = 0.25f, sy2k = 6; // times k
    int blend = 4;
};

enum class DelayKind { Third, Whole, None };

// Turns the kind of stagger into one streak's start time. With delay 100 and lifetime 900, Third
// gives 100 to 400, Whole gives 100 to 1000, and None gives 100.
int RingDelay(DelayKind kind, int delay, int lifetime) {
    switch (kind) {
    case DelayKind::Third:
        return delay + Rand(0, lifetime / 3);
    case DelayKind::Whole:
        return delay + Rand(0, lifetime);
    case DelayKind::None:
        break;
    }
    return delay;
}

// One streak at angle a.
void RingParticle(float x, float y, float radius, float a, int delay, int lifetime, Colour from, Colour to,
                  float k, const RingLooks& looks, TParticlePackage* package) {
    // radiusFrom is passed on as it is; only the end radius is multiplied by radius.
    TRotatingSpawn s = Ray(x, y, a, looks.radiusFrom, radius * looks.radiusScale);
    s.n = looks.picture;
    SetColours(s, from, to);
    s.a1 = looks.a1, s.a2 = looks.a2;
    s.sx1 = looks.sx1, s.sx2 = looks.sx2;
    s.sy1 = looks.sy1k * k, s.sy2 = looks.sy2k * k;
    // The picture is stretched along its own vertical axis, so turning it by a - 90 lays the long
    // side along the flight. Equal start and end angles keep it from spinning on the way.
    s.rot1 = s.rot2 = a - 90;
    s.blend = looks.blend;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnRotatingParticle(s);
}

// i = 0, 1, ... while i <= 360 / step - 1.
template <class Each> void ForRingAngles(float step, Each each) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones,
    // before the division.
    if (!(step > 0)) return;
    const float n = 360.0f / step;
    // A step of 60 gives i = 0 to 5, angles 0 to 300; 360 is left out since it would double the
    // streak at 0. A step of 100 gives 0, 100 and 200, and a step above 360 gives nothing.
    for (int i = 0; static_cast<float>(i) <= n - 1; ++i)
        each(static_cast<float>(i) * step);
}

void RingBlast(float x, float y, float radius, int delay, int lifetime, float step, Colour from, float k,
               DelayKind delayKind, const RingLooks& looks, TParticlePackage* package) {
    ForRingAngles(step, [&](float a) {
        // End colour and delay are worked out inside the loop, so each streak gets its own.
        const Colour to = BlastEnd();
        RingParticle(x, y, radius, a, RingDelay(delayKind, delay, lifetime), lifetime, from, to, k, looks,
                     package);
    });
}

} // namespace

void EffectSmallBlast(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                      int blue, float k, TParticlePackage* package) {
    // The stagger of up to a third makes the ring ragged: with delay 0 and lifetime 900 the last
    // streak can end at 1200.
    RingBlast(x, y, radius, delay, lifetime, step, {red, green, blue}, k, DelayKind::Third, {}, package);
}

void EffectSmallBlastSpread(float x, float y, float radius, int delay, int lifetime, float step, int red,
                            int green, int blue, float k, TParticlePackage* package) {
    // Starts are spread over a full lifetime, so streaks may still be flying until delay + 2 x
    // lifetime.
    RingBlast(x, y, radius, delay, lifetime, step, {red, green, blue}, k, DelayKind::Whole, {}, package);
}

void EffectBombBlast(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                     int blue, float k, TParticlePackage* package) {
    // No stagger: the whole ring leaves at once and ends together at delay + lifetime.
    RingBlast(x, y, radius, delay, lifetime, step, {red, green, blue}, k, DelayKind::None, {}, package);
}

void EffectArrowHit(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                    int blue, float k, TParticlePackage* package) {
    // Leaves together like the bomb blast, but starts at a quarter of the alpha and uses blend 3
    // instead of 4.
    RingLooks looks;
    looks.a1 = 0.25f;
    looks.blend = 3;
    RingBlast(x, y, radius, delay, lifetime, step, {red, green, blue}, k, DelayKind::None, looks, package);
}

// One streak per call at a random angle; a fuller effect takes repeated calls.
void EffectGolemPunch(float x, float y, float radius, int delay, int lifetime, int red, int green, int blue,
                      float k, TParticlePackage* package) {
    const float a = static_cast<float>(Rand(0, 360));
    const Colour to = BlastEnd();
    RingParticle(x, y, radius, a, delay, lifetime, {red, green, blue}, to, k, {}, package);
}

void EffectTownSpell(float x, float y, float radius, int delay, int lifetime, int red, int green, int blue,
                     float k, TParticlePackage* package) {
    const float a = static_cast<float>(Rand(0, 360));
    // Green and blue are picked separately from 225 to 255 while red ends at 0, so the streaks
    // finish in slightly different cyans.
    const int g = Clamp255(240 + Rand(-15, 15));
    const int b = Clamp255(240 + Rand(-15, 15));
    RingParticle(x, y, radius, a, delay, lifetime, {red, green, blue}, {0, g, b}, k, {}, package);
}

namespace {

// The ring blast run backwards: streaks gather into the centre.
void Gather(float x, float y, Colour from, float radiusFrom, float sy1, float sy2, int delayMax, int lifetime,
            TParticlePackage* package) {
    RingLooks looks;
    looks.radiusFrom = radiusFrom;
    // A zero scale puts the end at the centre whatever radius is passed, which is why the call
    // below can hand over a plain 1. Alpha and width are swapped as well: streaks fade in and grow
    // thinner on the way.
    looks.radiusScale = 0;
    looks.a1 = 0, looks.a2 = 1;
    looks.sx1 = 1, looks.sx2 = 0.5f;
    looks.sy1k = sy1, looks.sy2k = sy2;
    ForRingAngles(5, [&](float a) {
        const Colour to = BlastEnd();
        RingParticle(x, y, 1, a, Rand(0, delayMax), lifetime, from, to, 1, looks, package);
    });
}

} // namespace

void EffectMonsterAttack(float x, float y, int red, int green, int blue, TParticlePackage* package) {
    // Starts are scattered over 666 ms and each of the 72 streaks lives 2000, so the last arrives
    // by 2666 ms.
    Gather(x, y, {red, green, blue}, 1, 6, 0.25f, 666, 2000, package);
}

void EffectMonsterAttackSmall(float x, float y, int red, int green, int blue, TParticlePackage* package) {
    Gather(x, y, {red, green, blue}, 0.3f, 1.2f, 0.05f, 333, 1000, package);
}

// Three layers, each with twice the streaks of the one before: a step of 20 gives 18, then 36,
// then 72. The first is a plain bomb blast in the given colour.
void EffectFireworks(float x, float y, float radius, int delay, int lifetime, float step, int red, int green,
                     int blue, float k, TParticlePackage* package) {
    if (!(step > 0)) return;
    const Colour given{red, green, blue};
    RingBlast(x, y, radius, delay, lifetime, step, given, k, DelayKind::None, {}, package);

    // The second layer is shorter, reaching three quarters of the radius, and leaves half a
    // lifetime after the first, with both its colours varied around the given one.
    RingLooks second;
    second.radiusScale = 0.75f;
    second.sy1k = 0.1f, second.sy2k = 5;
    ForRingAngles(step / 2, [&](float a) {
        const Colour from = Jitter(given, 50);
        const Colour to = Jitter(given, 50);
        RingParticle(x, y, radius, a, delay + lifetime / 2, lifetime, from, to, k, second, package);
    });

    // The third layer flies half the radius, and its pictures tumble by one full turn give or take
    // a quarter, 270 to 450 degrees, instead of pointing along the flight.
    ForRingAngles(step / 4, [&](float a) {
        TRotatingSpawn s = Ray(x, y, a, 0, 0.5f * radius);
        s.n = Rand(8, 11);
        s.a1 = 1, s.a2 = 0;
        s.sx1 = 0.5f, s.sx2 = 1;
        s.rot1 = 0;
        s.rot2 = static_cast<float>(Rand(-90, 90) + 360);
        s.blend = 4;
        s.package = package;
        // Two sorts are mixed at random. With delay 0 and lifetime 900 the long sort lives from
        // 300 to 1650 ms, the short one from 500 to 1400; the 500 does not scale with lifetime.
        if (CoinFlip()) {
            SetColours(s, given, BlastEnd());
            s.sy1 = 0.1f * k, s.sy2 = 4 * k;
            s.delay = delay + lifetime / 3;
            s.lifeTime = static_cast<int>(static_cast<float>(lifetime) * 1.5f);
        } else {
            const Colour from = Jitter(given, 50);
            SetColours(s, from, Jitter(given, 50));
            s.sy1 = 0.1f * k, s.sy2 = 2 * k;
            s.delay = delay + 500;
            s.lifeTime = lifetime;
        }
        SpawnRotatingParticle(s);
    });
}
