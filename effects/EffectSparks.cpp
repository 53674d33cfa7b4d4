// Sparks over chips, auras, the bomb trail, the star widget's shower and the rising glows.
#include "effects/EffectRecipes.h"
#include "effects/RecipeKit.h"

using namespace recipe;

namespace {

// The halo and the core of a chip spark, on one path.
void ChipPair(const TParticleSpawn& path, float haloScale2, Colour coreFrom, Colour coreTo, float coreScale2,
              int lifetime, int delay, TParticlePackage* package) {
    // Works on a copy, so the caller's path stays as it was. Only the route comes from it; the
    // looks and the timing are set here.
    TParticleSpawn halo = path;
    halo.n = 5;
    SetColours(halo, {}, {});
    halo.a1 = 0.25f, halo.a2 = 0;
    SetScale(halo, 0.5f, haloScale2);
    halo.blend = 4;
    halo.delay = delay;
    halo.lifeTime = lifetime;
    halo.package = package;
    SpawnParticle(halo);

    // Copied after the halo is complete, so the core shares its route, blend, delay, lifetime and
    // package. A field set on the halo later would not reach it, and the two would drift apart.
    TParticleSpawn core = halo;
    core.n = 12;
    SetColours(core, coreFrom, coreTo);
    core.a1 = 1, core.a2 = 0;
    SetScale(core, 0.5f, coreScale2);
    SpawnParticle(core);
}

// From (x, y) to a random point within the spread, the control point at the start.
TParticleSpawn HoverPath(float x, float y, int spread) {
    // Whole coordinates are needed for the integer draw, so the end point falls on whole units
    // while the start keeps its fraction. The two draws are independent and fill a square, not a
    // circle.
    const int ex = Whole(x) + Rand(-spread, spread);
    const int ey = Whole(y) + Rand(-spread, spread);
    return Path(x, y, static_cast<float>(ex), static_cast<float>(ey), x, y);
}

} // namespace

void EffectChipBurst(float x, float y, int, int, int, int spread, int lifetime, int delay,
                     TParticlePackage* package) {
    const int side = CoinFlip() ? 1 : -1;
    // The second draw pushes the landing point to the chosen side. With a spread of 40 and side 1
    // it lies between -40 + 20 = -20 and 40 + 40 = 80 units from x, so a few sparks still cross
    // over.
    const float x2 = x + static_cast<float>(Rand(-spread, spread) + side * Rand(spread / 2, spread));
    const float y2 = y + static_cast<float>(Rand(32, 48));
    // The control point above the start makes the spark hop before it falls. With 20 units up here
    // and an end 40 below, it climbs 5 units by t = 0.25 and is back at its starting height at t =
    // 0.5.
    const float my = y - static_cast<float>(Rand(16, 24));
    const TParticleSpawn path = Path(x, y, x2, y2, x + 0.33f * (x2 - x), my);
    // Red and green are drawn separately, so the yellow varies a little in hue before all cores
    // settle on the same pure yellow.
    const Colour coreFrom{Rand(230, 255), Rand(230, 255), Rand(0, 50)};
    ChipPair(path, 1, coreFrom, {255, 255, 0}, 2, lifetime, delay, package);
}

void EffectHammerOver(float x, float y, int, int, int, int spread, int lifetime, int delay,
                      TParticlePackage* package) {
    const TParticleSpawn path = HoverPath(x, y, spread);
    // The two scales are the final ones of halo and core; both grow from 0.5, so the core ends
    // twice as large as the halo.
    ChipPair(path, 1, {Rand(230, 255), 0, 0}, {255, 255, 0}, 2, lifetime, delay, package);
}

void EffectPotionOver(float x, float y, int, int, int, int spread, int lifetime, int delay,
                      TParticlePackage* package) {
    const TParticleSpawn path = HoverPath(x, y, spread);
    const Colour from{0, Rand(200, 255), 0};
    const Colour to{Rand(200, 255), Rand(200, 255), 0};
    ChipPair(path, 1, from, to, 2, lifetime, delay, package);
}

void EffectBookOver(float x, float y, int, int, int, int spread, int lifetime, int delay,
                    TParticlePackage* package) {
    const TParticleSpawn path = HoverPath(x, y, spread);
    const Colour from{Rand(225, 255), 0, Rand(225, 255)};
    const Colour to{0, Rand(225, 255), Rand(225, 255)};
    // Blue stays high at both ends while red gives way to green, which takes the core from magenta
    // to cyan.
    ChipPair(path, 2, from, to, 3, lifetime, delay, package);
}

namespace {

Colour TrailOrange() {
    return {Rand(200, 250), Rand(130, 170), Rand(35, 60)};
}
Colour TrailYellow() {
    return {Rand(200, 250), Rand(200, 250), 0};
}

} // namespace

void EffectBombTrail(float x, float y, float size, float angle, float radius, int delay, int lifetime,
                     TParticlePackage* package) {
    const int bound = Whole(size);
    // The start is scattered by at most a fifth of the size on each axis: a size of 10 moves it by
    // up to 2 units.
    const float px = x + 0.2f * static_cast<float>(Rand(-bound, bound));
    const float py = y + 0.2f * static_cast<float>(Rand(-bound, bound));
    TRotatingSpawn s = Ray(px, py, angle, 0, 0);
    s.h2 = radius;
    s.n = Rand(9, 10);
    const int pick = Rand(1, 10);
    // Draws of 1 to 5 give dark red, 6 to 8 orange and the rest yellow, so red is the commonest
    // start colour. The end colour is drawn on its own, so a spark may keep roughly the same
    // colour or change it.
    const Colour from = pick <= 5 ? Colour{Rand(180, 220), 0, 0} : pick <= 8 ? TrailOrange() : TrailYellow();
    const int endPick = Rand(1, 3);
    const Colour to = endPick == 1   ? TrailOrange()
                      : endPick == 2 ? TrailYellow()
                                     : Colour{Rand(150, 250), 0, 0};
    SetColours(s, from, to);
    s.a1 = 1, s.a2 = 0;
    // The final scale is random between half the size and the whole size, which makes the trail
    // uneven even when the calls are identical.
    SetScale(s, 0.5f, size * Rnd(0.5f, 1));
    s.rot1 = static_cast<float>(Rand(-90, 90));
    s.rot2 = static_cast<float>(Rand(-90, 90) + 360);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnRotatingParticle(s);
}

void EffectAura(float x, float y, float scale, int delay, int lifetime, TParticlePackage* package) {
    // No distance is given, so the particle stays on (x, y) and only grows, turns and fades.
    TRotatingSpawn s = Ray(x, y, 0, 0, 0);
    s.n = CoinFlip() ? 11 : 8;
    SetColours(s, {255, 0, 255}, {0, 255, 255});
    s.a1 = 1, s.a2 = 0;
    SetScale(s, 0, scale);
    s.rot1 = static_cast<float>(Rand(-90, 90));
    s.rot2 = static_cast<float>(Rand(-90, 90) + 360);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnRotatingParticle(s);
}

void EffectGreenAura(float x, float y, float scale, int delay, int lifetime, TParticlePackage* package) {
    TRotatingSpawn s = Ray(x, y, 0, 0, 0);
    s.n = CoinFlip() ? 9 : 8;
    // Two colour runs are mixed: one darkens from bright green, the other brightens from dark
    // green to a pale tint. Overlapping calls therefore do not all dim together.
    if (CoinFlip()) {
        SetColours(s, {0, 255, 0}, {0, 150, 0});
    } else {
        SetColours(s, {0, 100, 0}, {150, 255, 150});
    }
    s.a1 = 0.25f, s.a2 = 0;
    SetScale(s, 0, scale);
    s.rot1 = static_cast<float>(Rand(-90, 90));
    // Adding or taking away a full turn decides the direction. Either way the particle turns by
    // 180 to 540 degrees, so it never stands still.
    const int turn = CoinFlip() ? 360 : -360;
    s.rot2 = static_cast<float>(Rand(-90, 90) + turn);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnRotatingParticle(s);
}

void EffectUIStar(float x, float y, TParticlePackage* package) {
    for (int round = 0; round < 100; ++round) {
        const int dx = Rand(-256, 256);
        const int dy = Rand(450, 600);
        // The control point lies a quarter of the fall above the start, so a star first rises by
        // about 4 percent of dy and then drops: with dy = 480 it climbs 20 units by t = 1/6 and
        // passes its starting height again at t = 1/3.
        TParticleSpawn s = Path(x, y, x + static_cast<float>(dx), y + static_cast<float>(dy),
                                x + static_cast<float>(dx / 2), y - 0.25f * static_cast<float>(dy));
        s.n = 13;
        SetColours(s, {}, {});
        s.a1 = 1, s.a2 = 0;
        SetScale(s, 1, 1.5f);
        s.rot1 = 0;
        s.rot2 = static_cast<float>(Rand(-360, 360));
        s.delay = Rand(0, 150);
        // Lifetimes of 1000 to 3500 ms over similar distances make some stars fall much faster
        // than others.
        s.lifeTime = Rand(0, 2500) + 1000;
        s.package = package;
        // The same spawn goes to the alpha pool and then to the light pool, so two equal stars
        // overlap all the way. All random values must be drawn before this point, or the two would
        // separate.
        s.blend = 3;
        SpawnParticle(s);
        s.blend = 4;
        SpawnParticle(s);
    }
}

namespace {

// A halo and a core rising together straight up, accelerating; both rise, hold and fade.
void RisingPair(float x, float y, int rise, int delay, int lifetime, Colour halo, float haloScale,
                float coreScale, TParticlePackage* package) {
    // The control point is the start itself, so the height gained grows with the square of time:
    // after half the lifetime only a quarter of the rise is done.
    TParticleSpawn s = Path(x, y, x, y - static_cast<float>(rise), x, y);
    s.n = 12;
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SetColours(s, halo, halo);
    s.a1 = 0, s.a2 = 0.5f;
    SetScale(s, haloScale, haloScale);
    // Opacity climbs to a2 in the first quarter of the life, holds for two quarters and falls back
    // in the last. For 3000 ms that is 750, 1500 and 750 ms.
    if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
    // From here the spawn is reused for the core. Only colour, opacity and scale change, so the
    // pair stays on one path and in step.
    SetColours(s, {}, {});
    s.a1 = 0, s.a2 = 1;
    SetScale(s, coreScale, coreScale);
    if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
}

// A halo and a core standing in place for 300 ms.
void GlowPair(float x, float y, Colour halo, Colour core, TParticlePackage* package) {
    // The small random shift is drawn once for both particles, so the glow trembles between calls
    // while its core stays centred in its halo.
    const float px = x + static_cast<float>(Rand(-2, 4));
    const float py = y + static_cast<float>(Rand(-2, 4));
    TParticleSpawn s = Standing(px, py);
    s.n = 12;
    s.blend = 4;
    s.delay = Rand(0, 50);
    s.lifeTime = 300;
    s.package = package;
    SetColours(s, halo, halo);
    s.a1 = 0, s.a2 = 0.5f;
    SetScale(s, 1.25f, 1.25f);
    if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
    SetColours(s, core, core);
    s.a1 = 0, s.a2 = 1;
    SetScale(s, 0.5f, 0.5f);
    if (TParticle* p = SpawnParticle(s)) p->isAlphaBack = 1;
}

// Makes a fresh draw at each call, so a caller that needs the answer twice must keep it.
bool OneInSix() {
    return Rand(1, 6) == 1;
}

} // namespace

void EffectSummary(float x, float y, TParticlePackage* package) {
    // Drawn in separate statements, the three values always come in the same order. As arguments
    // of the call their order would be left to the compiler, and a seeded sequence could give
    // another picture.
    const int rise = Rand(256, 512);
    const int delay = Rand(0, 5000) + 1000;
    const int lifetime = Rand(2500, 3500);
    RisingPair(x, y, rise, delay, lifetime, {255, 255, 0}, 2, 0.5f, package);
}

void EffectAntiDragon(float x, float y, TParticlePackage* package) {
    const int rise = Rand(64, 128);
    const int delay = Rand(0, 5000) + 1000;
    const int lifetime = Rand(2500, 3500);
    RisingPair(x, y, rise, delay, lifetime, {0, 255, 255}, 2, 0.5f, package);
}

void EffectAthena(float x, float y, int delay, TParticlePackage* package) {
    const int rise = Rand(80, 190);
    const int lifetime = Rand(2000, 2500);
    RisingPair(x, y, rise, delay, lifetime, {255, 255, 0}, 3, 1.5f, package);
}

void EffectGlowRise(float x, float y, TParticlePackage* package) {
    RisingPair(x, y, 16, Rand(0, 1000), 3000, {255, 255, 0}, 2, 0.5f, package);
}

void EffectGlowMagenta(float x, float y, TParticlePackage* package) {
    // Now and then some green is let in, which lightens the core towards white and makes the glow
    // flicker when it is spawned repeatedly.
    const Colour core = OneInSix() ? Colour{255, Rand(0, 150), 255} : Colour{255, 0, 255};
    GlowPair(x, y, {66, 15, 66}, core, package);
}

void EffectGlowCyan(float x, float y, TParticlePackage* package) {
    Colour core{0, 255, 255};
    if (OneInSix()) {
        // One value for green and blue keeps the hue at cyan, so only the brightness changes.
        const int g = Rand(200, 255);
        core = {0, g, g};
    }
    GlowPair(x, y, {0, 150, 150}, core, package);
}

void EffectRisingSpark(float x, float y, int lifetime, int red, int green, int blue, int rise, int delay,
                       TParticlePackage* package) {
    // The halving is an integer division: a rise of 64 gives 32 to 64 units, a rise of 65 also
    // starts at 32.
    const int up = Rand(rise / 2, rise);
    TParticleSpawn s = Path(x, y, x, y - static_cast<float>(up), x, y);
    // Uses the straight path. The control point at the start would otherwise make the spark speed
    // up as the rising pairs do.
    s.isUsingBothPoints = -1;
    s.n = Rand(0, 1);
    const Colour c = Jitter({red, green, blue}, 15);
    SetColours(s, c, c);
    s.a1 = 1, s.a2 = 0;
    // Grows from nothing while opacity falls from 1 to 0, so the spark is most visible in the
    // middle of its flight.
    SetScale(s, 0, 1);
    s.blend = 4;
    s.delay = delay;
    s.lifeTime = lifetime;
    s.package = package;
    SpawnParticle(s);
}

void EffectPulse(float x, float y, int lifetime, float scale, TParticlePackage* package, float alpha) {
    // The fade-out gets the remainder of the division, so no time is lost: a lifetime of 301
    // becomes 150 and 151 ms.
    const int half = lifetime / 2;
    TParticleSpawn s = Standing(x, y);
    s.n = 5;
    SetColours(s, {255, 254, 150}, {255, 254, 150});
    SetScale(s, scale, scale);
    s.blend = 4;
    s.package = package;
    // The fade-out waits outside the pools and takes the fade-in's slot when that ends.
    TParticleSpawn out = s;
    // The copy above was made before a sub-particle was attached, so the fade-out ends the chain.
    out.standalone = 1;
    out.a1 = alpha, out.a2 = 0;
    // For a sub-particle the delay counts from the end of its parent, so 0 joins the two halves
    // without a gap.
    out.delay = 0;
    out.lifeTime = lifetime - half;
    // The fade-out has to exist before the fade-in is spawned, because the fade-in carries it
    // along from the start.
    s.subPart = SpawnParticle(out);
    s.a1 = 0, s.a2 = alpha;
    s.lifeTime = half;
    SpawnParticle(s);
}
