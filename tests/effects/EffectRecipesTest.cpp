/*
 * Calls each effect recipe with fixed arguments and compares the particles it spawns with a table
 * of expected counts, pictures and values. A table row carries the call and a check; the
 * parameterized test seeds the random source, runs the call into a fresh package under a hand-held
 * clock, reads both pools back and hands each live particle to the row's check. Because values are
 * jittered, most checks are ranges, repeated over 40 seeds. The separate tests below cover what
 * one particle alone cannot show: the spread of delays, the order of angles, clamping, full pools,
 * the default package and the follow-up of a pulse.
 */
#include "effects/EffectRecipes.h"
#include "platform/Random.h"
#include "tests/effects/EffectKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using qvtest::LiveAlpha;
using qvtest::LiveLight;

namespace {

using Particles = std::vector<const TParticle*>;
using Call = std::function<void(TParticlePackage*)>;
// Checks every particle of a call against its recipe; `start` is the game clock of the call.
using Check = std::function<void(const TParticle&, int start)>;

// One row of the table. The counts light and alpha are exact, one for each pool, while pictures is
// only the set of allowed values of n: a picture that never turns up does not fail the row.
struct RecipeCase {
    std::string name;
    Call call;
    int light, alpha;
    std::set<int> pictures;
    Check check;
};

// Both ends count as inside, so equal limits demand an exact value.
bool InRange(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}
// The clock is held by hand and does not move during a call, so the difference is exactly the
// delay the recipe gave the particle.
int Delay(const TParticle& p, int start) {
    return p.startTime - start;
}

// A streak of a ring blast: flies straight out at one angle, pointing along its way.
void ExpectRing(const TParticle& p) {
    // Equal start and end angles keep the streak on one straight line, and the picture is turned
    // 90 degrees back from that angle: a streak flying at 25 has rotation -65 from start to end.
    EXPECT_EQ(p.PositioningType, 1);
    EXPECT_FLOAT_EQ(p.posRotX1, p.posRotX2);
    EXPECT_FLOAT_EQ(p.posRotX1, p.posRotY1);
    EXPECT_FLOAT_EQ(p.rot1, p.posRotX1 - 90);
    EXPECT_FLOAT_EQ(p.rot2, p.rot1);
}

// Checks the colour at the end of life only; the limits are 245 plus or minus 10 for red, 150 plus
// or minus 15 for green and 50 plus or minus 15 for blue. Callers check the start colour
// themselves where it matters.
void ExpectOrange(const TParticle& p) {
    EXPECT_TRUE(InRange(p.r2, 235, 255) && InRange(p.g2, 135, 165) && InRange(p.b2, 35, 65))
        << p.r2 << " " << p.g2 << " " << p.b2;
}

// Builds the check for streaks that fly outward from the centre to radius. The returned lambda
// copies its arguments, so it stays valid inside the table after this call has ended. A
// delaySpread of 0 demands exactly the given delay; in the SmallBlast rows the spread is a third
// of the lifetime in whole numbers, such as 500 / 3 = 166.
Check Blast(float radius, int delay, int lifetime, int delaySpread, int red, int green, int blue, float k) {
    return [=](const TParticle& p, int start) {
        ExpectRing(p);
        ExpectOrange(p);
        EXPECT_EQ(p.n, 7);
        EXPECT_FLOAT_EQ(p.w1, 0);
        EXPECT_FLOAT_EQ(p.w2, radius);
        EXPECT_FLOAT_EQ(p.h2, radius);
        EXPECT_EQ(p.r1, red);
        EXPECT_EQ(p.g1, green);
        EXPECT_EQ(p.b1, blue);
        EXPECT_FLOAT_EQ(p.sx1, 0.5f);
        EXPECT_FLOAT_EQ(p.sx2, 1);
        // The factor k stretches only the length of the streak: with k 0.5 it grows from 0.125 to
        // 3, while its width goes from 0.5 to 1 whatever k is.
        EXPECT_FLOAT_EQ(p.sy1, 0.25f * k);
        EXPECT_FLOAT_EQ(p.sy2, 6 * k);
        EXPECT_EQ(p.lifeTime, lifetime);
        EXPECT_TRUE(InRange(static_cast<float>(Delay(p, start)), static_cast<float>(delay),
                            static_cast<float>(delay + delaySpread)));
    };
}

// The reverse of Blast: streaks start out at radiusFrom, close in on the centre and fade in on the
// way. In both rows that use it maxDelay is a third of the lifetime in whole numbers, 2000 / 3 =
// 666 and 1000 / 3 = 333.
Check Gathering(float radiusFrom, float sy1, float sy2, int maxDelay, int lifetime) {
    return [=](const TParticle& p, int start) {
        ExpectRing(p);
        ExpectOrange(p);
        EXPECT_FLOAT_EQ(p.w1, radiusFrom);
        EXPECT_FLOAT_EQ(p.w2, 0);
        EXPECT_FLOAT_EQ(p.a1, 0);
        EXPECT_FLOAT_EQ(p.a2, 1);
        EXPECT_FLOAT_EQ(p.sy1, sy1);
        EXPECT_FLOAT_EQ(p.sy2, sy2);
        EXPECT_EQ(p.lifeTime, lifetime);
        EXPECT_TRUE(InRange(static_cast<float>(Delay(p, start)), 0, static_cast<float>(maxDelay)));
    };
}

// The two particles of each call rise, hold and fade.
Check RisingBack(float riseLo, float riseHi) {
    // The rise is y1 - y2, positive when the particle ends higher on the screen, because y grows
    // downward. GlowRise passes 16 for both limits and so must rise by exactly 16.
    return [=](const TParticle& p, int) {
        EXPECT_EQ(p.isAlphaBack, 1);
        EXPECT_FLOAT_EQ(p.x1, p.x2);
        EXPECT_TRUE(InRange(p.y1 - p.y2, riseLo, riseHi)) << p.y1 - p.y2;
        EXPECT_FLOAT_EQ(p.a1, 0);
    };
}

// For rows where the counts, the allowed pictures and the general checks of the test loop are
// enough, and for rows that must spawn nothing.
Check Any() {
    return [](const TParticle&, int) {};
}

// The expected counts follow from the arguments. A ring blast makes 360 / step streaks in whole
// numbers: step 10 gives 36, step 25 gives 14, and a step of 0 or less gives none. BigBurst makes
// its count plus a half and a third of it, also in whole numbers: 180 + 90 + 60 = 330, and 2 + 1 +
// 0 = 3. When a recipe's number of particles changes, its row has to change too.
const std::vector<RecipeCase>& Cases() {
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<RecipeCase> cases = {
        {"SmallBlast step 10",
         [](auto* pk) { EffectSmallBlast(100, 100, 64, 0, 500, 10, 0, 255, 0, 0.5f, pk); },
         36,
         0,
         {7},
         Blast(64, 0, 500, 166, 0, 255, 0, 0.5f)},
        {"SmallBlast step 20",
         [](auto* pk) { EffectSmallBlast(100, 100, 64, 0, 750, 20, 255, 255, 0, 0.25f, pk); },
         18,
         0,
         {7},
         Blast(64, 0, 750, 250, 255, 255, 0, 0.25f)},
        {"SmallBlast step 25",
         [](auto* pk) { EffectSmallBlast(100, 100, 1, 0, 500, 25, 0, 255, 255, 1, pk); },
         14,
         0,
         {7},
         Blast(1, 0, 500, 166, 0, 255, 255, 1)},
        {"SmallBlast step 180",
         [](auto* pk) { EffectSmallBlast(0, 0, 200, 100, 1000, 180, 250, 200, 100, 2, pk); },
         2,
         0,
         {7},
         Blast(200, 100, 1000, 333, 250, 200, 100, 2)},
        {"SmallBlast step 0",
         [](auto* pk) { EffectSmallBlast(0, 0, 1, 0, 500, 0, 0, 0, 0, 1, pk); },
         0,
         0,
         {},
         Any()},
        {"SmallBlast negative step",
         [](auto* pk) { EffectSmallBlast(0, 0, 1, 0, 500, -10, 0, 0, 0, 1, pk); },
         0,
         0,
         {},
         Any()},
        {"SmallBlastSpread",
         [](auto* pk) { EffectSmallBlastSpread(0, 0, 1, 50, 900, 30, 1, 2, 3, 1, pk); },
         12,
         0,
         {7},
         Blast(1, 50, 900, 900, 1, 2, 3, 1)},
        {"BombBlast",
         [](auto* pk) { EffectBombBlast(0, 0, 1, 40, 750, 10, 255, 150, 50, 1, pk); },
         36,
         0,
         {7},
         Blast(1, 40, 750, 0, 255, 150, 50, 1)},
        {"ArrowHit",
         [](auto* pk) { EffectArrowHit(10, 20, 0.75f, 0, 2000, 60, 0, 0, 0, 0.5f, pk); },
         0,
         6,
         {7},
         [](const TParticle& p, int start) {
             // Blast does not fit here, since these streaks do not end in orange: the row checks
             // the shared ring geometry and then the fade from 0.25 to 0. Six streaks come from
             // step 60.
             ExpectRing(p);
             EXPECT_EQ(p.blend, 3);
             EXPECT_FLOAT_EQ(p.a1, 0.25f);
             EXPECT_FLOAT_EQ(p.a2, 0);
             EXPECT_EQ(Delay(p, start), 0);
         }},
        {"GolemPunch",
         [](auto* pk) { EffectGolemPunch(-8, 530, 0.1f, 300, 500, 0, 255, 255, 0.2f, pk); },
         1,
         0,
         {7},
         Blast(0.1f, 300, 500, 0, 0, 255, 255, 0.2f)},
        {"TownSpell",
         [](auto* pk) { EffectTownSpell(612, 144, 0.2f, 0, 1000, 255, 255, 255, 0.1f, pk); },
         1,
         0,
         {7},
         [](const TParticle& p, int) {
             // The end colour has no red and nearly full green and blue, so the orange check that
             // Blast makes would fail.
             ExpectRing(p);
             EXPECT_EQ(p.r2, 0);
             EXPECT_TRUE(InRange(p.g2, 225, 255) && InRange(p.b2, 225, 255));
         }},
        {"MonsterAttack",
         [](auto* pk) { EffectMonsterAttack(0, 0, 255, 150, 50, pk); },
         72,
         0,
         {7},
         Gathering(1, 6, 0.25f, 666, 2000)},
        {"MonsterAttackSmall",
         [](auto* pk) { EffectMonsterAttackSmall(0, 0, 255, 150, 50, pk); },
         72,
         0,
         {7},
         Gathering(0.3f, 1.2f, 0.05f, 333, 1000)},
        {"Fireworks",
         [](auto* pk) { EffectFireworks(0, 0, 100, 0, 1000, 20, 200, 100, 50, 1, pk); },
         18 + 36 + 72,
         0,
         {7, 8, 9, 10, 11},
         [](const TParticle& p, int start) {
             // The three groups of 18, 36 and 72 streaks share three delays; 500 and 333 are the
             // half and the third of the 1000 passed in.
             const int d = Delay(p, start);
             EXPECT_TRUE(d == 0 || d == 500 || d == 333) << d;
         }},
        {"BigBurst count 180",
         [](auto* pk) { EffectBigBurst(0, 0, 250, 0, 1000, 180, pk); },
         330,
         0,
         {8, 9, 10, 11},
         [](const TParticle& p, int start) {
             // Particles fly from the centre to between half and the whole of the 250 passed in,
             // with the same reach on both axes so that the burst stays round.
             EXPECT_FLOAT_EQ(p.w1, 0);
             EXPECT_TRUE(InRange(p.w2, 125, 250));
             EXPECT_FLOAT_EQ(p.w2, p.h2);
             const int d = Delay(p, start);
             // The first alternative admits a spread of small delays; 250 and 500 are exact, a
             // quarter and a half of the 1000 passed in.
             EXPECT_TRUE(d <= 100 || d == 250 || d == 500) << d;
         }},
        {"BigBurst count 2",
         [](auto* pk) { EffectBigBurst(0, 0, 10, 0, 1000, 2, pk); },
         3,
         0,
         {8, 9, 10, 11},
         Any()},
        {"BigBurstWarm",
         [](auto* pk) { EffectBigBurstWarm(0, 0, 250, 0, 1000, 90, pk); },
         90 + 45 + 30,
         0,
         {8, 9, 10, 11},
         [](const TParticle& p, int) { EXPECT_TRUE(p.sx1 == 0.25f || p.sx1 == 0.5f); }},
        {"MonsterDefeat",
         [](auto* pk) { EffectMonsterDefeat(500, 300, pk); },
         662,
         161,
         {7, 8, 9, 10, 11},
         [](const TParticle& p, int start) {
             // Only the debris goes into the alpha pool, which is blend 3. The light particles of
             // the same call come from several bursts with different values, so they leave here
             // with just the general checks done.
             if (p.blend != 3) return;
             EXPECT_TRUE(p.n == 8 || p.n == 9);
             // Shows that the delays are multiples of 3, not that they differ;
             // MonsterDefeatDebrisDelays below covers that.
             EXPECT_EQ(Delay(p, start) % 3, 0);
             EXPECT_EQ(p.lifeTime, 4000);
             EXPECT_TRUE(InRange(p.r1, 150, 200) && InRange(p.g1, 150, 200) && InRange(p.b1, 150, 200));
             EXPECT_EQ(p.r1, p.r2);
             EXPECT_FLOAT_EQ(p.sx1, 0.5f);
             EXPECT_FLOAT_EQ(p.sx2, 3);
         }},
        {"DefeatBurst",
         [](auto* pk) { EffectDefeatBurst(500, 300, pk); },
         990,
         161,
         {8, 9, 10, 11},
         [](const TParticle& p, int start) {
             // As in MonsterDefeat, only the alpha particles are looked at; here they are 5 ms
             // apart and live for 6000.
             if (p.blend != 3) return;
             EXPECT_EQ(Delay(p, start) % 5, 0);
             EXPECT_EQ(p.lifeTime, 6000);
         }},
        {"Implosion",
         [](auto* pk) { EffectImplosion(500, 300, pk); },
         0,
         81,
         {8, 9},
         [](const TParticle& p, int) {
             // Wherever a particle starts, it must end exactly on the point of the call.
             EXPECT_EQ(p.isAlphaBack, 1);
             EXPECT_FLOAT_EQ(p.x2, 500);
             EXPECT_FLOAT_EQ(p.y2, 300);
         }},
        {"ChipBurst",
         [](auto* pk) { EffectChipBurst(200, 200, 255, 0, 0, 16, 500, 100, pk); },
         2,
         0,
         {5, 12},
         [](const TParticle& p, int start) {
             // The delay is passed through unchanged. With size 16 at y 200 the sparks end 32 to
             // 48 lower, two to three times the size, and at most 32 to either side.
             EXPECT_EQ(Delay(p, start), 100);
             EXPECT_TRUE(InRange(p.y2 - 200, 32, 48));
             EXPECT_TRUE(InRange(std::abs(p.x2 - 200), 0, 32));
             if (p.n == 12) {
                 EXPECT_EQ(p.b2, 0);
             }
         }},
        {"HammerOver",
         [](auto* pk) { EffectHammerOver(200, 200, 0, 0, 0, 16, 500, 0, pk); },
         2,
         0,
         {5, 12},
         [](const TParticle& p, int) {
             // The middle point keeps the x of the call.
             EXPECT_FLOAT_EQ(p.mx1, 200);
             if (p.n == 12) {
                 EXPECT_EQ(p.g1, 0);
             }
         }},
        {"PotionOver",
         [](auto* pk) { EffectPotionOver(200, 200, 0, 0, 0, 16, 500, 0, pk); },
         2,
         0,
         {5, 12},
         Any()},
        {"BookOver",
         [](auto* pk) { EffectBookOver(528, 440, 0, 0, 0, 8, 1000, 0, pk); },
         2,
         0,
         {5, 12},
         [](const TParticle& p, int) { EXPECT_FLOAT_EQ(p.sx2, p.n == 5 ? 2 : 3); }},
        {"BombTrail",
         [](auto* pk) { EffectBombTrail(300, 300, 1, 0, 0.25f, 20, 500, pk); },
         1,
         0,
         {9, 10},
         [](const TParticle& p, int) {
             // Placed by angle and distance like the ring streaks, but with zero reach on one axis
             // and the passed 0.25 on the other.
             EXPECT_EQ(p.PositioningType, 1);
             EXPECT_FLOAT_EQ(p.w2, 0);
             EXPECT_FLOAT_EQ(p.h2, 0.25f);
         }},
        {"Aura",
         [](auto* pk) { EffectAura(10, 10, 1, 0, 2500, pk); },
         1,
         0,
         {8, 11},
         [](const TParticle& p, int) {
             // The row passes no colour, so red 255 and green 0 come from the recipe itself.
             EXPECT_EQ(p.r1, 255);
             EXPECT_EQ(p.g1, 0);
             EXPECT_FLOAT_EQ(p.sx2, 1);
         }},
        {"GreenAura",
         [](auto* pk) { EffectGreenAura(10, 10, 1, 0, 2500, pk); },
         1,
         0,
         {8, 9},
         [](const TParticle& p, int) {
             EXPECT_FLOAT_EQ(p.a1, 0.25f);
             // The turn may go either way, hence the absolute value: at least half a turn and at
             // most one and a half.
             EXPECT_TRUE(InRange(std::abs(p.rot2 - p.rot1), 180, 540));
         }},
        {"Fire",
         [](auto* pk) { EffectFire(100, 200, 750, 0.25f, pk); },
         1,
         0,
         {9},
         [](const TParticle& p, int) {
             // The flame goes straight up by 16, from y 200 to 184, and its end size is one and a
             // half times the 0.25 passed in: 0.375.
             EXPECT_FLOAT_EQ(p.x2, 100);
             EXPECT_FLOAT_EQ(p.y2, 184);
             EXPECT_EQ(p.isUsingBothPoints, 1);
             EXPECT_FLOAT_EQ(p.sx2, 0.375f);
         }},
        {"CharFire",
         [](auto* pk) { EffectCharFire(100, 200, 750, 1, pk); },
         1,
         1,
         {9},
         [](const TParticle& p, int) { EXPECT_FLOAT_EQ(p.a1, p.blend == 3 ? 0.25f : 0.5f); }},
        {"UIStar",
         [](auto* pk) { EffectUIStar(400, 300, pk); },
         100,
         100,
         {13},
         [](const TParticle& p, int start) {
             // With the call at y 300 the stars end between y 750 and 900.
             EXPECT_TRUE(InRange(p.y2 - 300, 450, 600));
             EXPECT_TRUE(InRange(static_cast<float>(Delay(p, start)), 0, 150));
             EXPECT_TRUE(InRange(static_cast<float>(p.lifeTime), 1000, 3500));
         }},
        {"MapFire count 5",
         [](auto* pk) { EffectMapFire(50, 50, 1000, 8, 5, pk); },
         10,
         0,
         {5},
         [](const TParticle& p, int start) {
             // Five steps over 1000 ms put the delays 200 apart; the row expects two particles for
             // each step, 10 in all.
             EXPECT_EQ(Delay(p, start) % 200, 0);
             EXPECT_FLOAT_EQ(p.x1, p.x2);
         }},
        {"MapFire2",
         [](auto* pk) { EffectMapFire2(50, 50, 128, 4000, 50, 0, pk); },
         0,
         1,
         {9, 10},
         [](const TParticle& p, int) {
             // The smoke climbs by the full 128 passed in, from y 50 to -78.
             EXPECT_FLOAT_EQ(p.y2, 50 - 128);
             EXPECT_TRUE(InRange(p.r1, 0, 70));
             // Comparing one start channel and one end channel with r1 pins the smoke to a dark
             // grey whose shade is random.
             EXPECT_EQ(p.r1, p.g1);
             EXPECT_EQ(p.r1, p.b2);
             EXPECT_TRUE(InRange(p.sx1, 0.3f, 0.4f));
         }},
        {"ChimneySmoke",
         [](auto* pk) { EffectChimneySmoke(-9, 284, 128, 4000, 50, 0, pk); },
         0,
         1,
         {9, 10},
         [](const TParticle& p, int) { EXPECT_TRUE(InRange(p.sx1, 0.1f, 0.15f)); }},
        {"CrossFire",
         [](auto* pk) { EffectCrossFire(300, 300, 0, 160, 500, 64, 200, pk); },
         64,
         0,
         {9},
         [](const TParticle& p, int) {
             EXPECT_EQ(p.isAlphaSin, 1);
             // The start lies within 24 of the call point. The extra square root of 2 allows for
             // up to one unit of rounding on each axis.
             EXPECT_TRUE(InRange(std::hypot(p.x1 - 300, p.y1 - 300), 0, 24 + std::sqrt(2.0f)))
                 << p.x1 << "," << p.y1;
             // The flight covers 85 to 100 percent of the 160 passed in, with one unit of slack:
             // 135 to 161.
             EXPECT_TRUE(InRange(p.x2 - p.x1, 0.85f * 160 - 1, 161)) << p.x2 - p.x1;
         }},
        {"Flash", [](auto* pk) { EffectFlash(300, 300, 45, 1, 500, pk); }, 38, 0, {5, 7}, Any()},
        {"SparkleColumn",
         [](auto* pk) { EffectSparkleColumn(100, 100, 40, 0, 250, pk); },
         1,
         0,
         {3},
         [](const TParticle& p, int) {
             // Falls straight down by the 40 passed in, from y 100 to 140, while red rises from 0
             // to 255.
             EXPECT_FLOAT_EQ(p.x1, p.x2);
             EXPECT_FLOAT_EQ(p.y2, 140);
             EXPECT_EQ(p.r1, 0);
             EXPECT_EQ(p.r2, 255);
         }},
        {"TownWaterfall",
         [](auto* pk) { EffectTownWaterfall(941, 281, 72, 26, 0, 500, pk); },
         1,
         0,
         {3},
         [](const TParticle& p, int) {
             EXPECT_FLOAT_EQ(p.y2, 281);
             // The middle point sits above the end by the 72 passed in, give or take 6, so between
             // y 203 and 215.
             EXPECT_TRUE(InRange(281 - p.my1, 66, 78));
         }},
        {"Summary", [](auto* pk) { EffectSummary(0, 768, pk); }, 2, 0, {12}, RisingBack(256, 512)},
        {"AntiDragon", [](auto* pk) { EffectAntiDragon(624, 344, pk); }, 2, 0, {12}, RisingBack(64, 128)},
        {"Athena", [](auto* pk) { EffectAthena(624, 344, 70, pk); }, 2, 0, {12}, RisingBack(80, 190)},
        {"GlowRise", [](auto* pk) { EffectGlowRise(0, 0, pk); }, 2, 0, {12}, RisingBack(16, 16)},
        {"GlowMagenta",
         [](auto* pk) { EffectGlowMagenta(0, 0, pk); },
         2,
         0,
         {12},
         [](const TParticle& p, int) {
             EXPECT_EQ(p.isAlphaBack, 1);
             EXPECT_EQ(p.lifeTime, 300);
             // The call spawns two particles of one picture, told apart by their start size: the
             // one larger than 1 has red 66, the other 255.
             EXPECT_EQ(p.r1, p.sx1 > 1 ? 66 : 255);
         }},
        {"GlowCyan",
         [](auto* pk) { EffectGlowCyan(0, 0, pk); },
         2,
         0,
         {12},
         [](const TParticle& p, int) { EXPECT_EQ(p.r1, 0); }},
        {"RisingSpark",
         [](auto* pk) { EffectRisingSpark(0, 0, 800, 250, 10, 100, 40, 0, pk); },
         1,
         0,
         {0, 1},
         [](const TParticle& p, int) {
             // Channels vary by up to 15 around the arguments and are cut to 0..255: red 250 gives
             // 235 to 255 and green 10 gives 0 to 25.
             EXPECT_TRUE(InRange(p.r1, 235, 255));
             EXPECT_TRUE(InRange(p.g1, 0, 25));
             // The spark starts at y 0, so its rise is -y2: half to all of the 40 passed in.
             EXPECT_TRUE(InRange(-p.y2, 20, 40));
         }},
        {"Puff",
         [](auto* pk) { EffectPuff(0, 0, pk); },
         0,
         1,
         {9, 10},
         [](const TParticle& p, int) { EXPECT_TRUE(InRange(std::hypot(p.x2 - p.x1, p.y2 - p.y1), 22, 34)); }},
        {"Dust",
         [](auto* pk) { EffectDust(0, 0, 100, -50, 1000, 100, 0, pk); },
         0,
         1,
         {5},
         [](const TParticle& p, int) {
             EXPECT_FLOAT_EQ(p.x2 - p.x1, 100);
             EXPECT_TRUE(InRange(p.sx1, 0.75f, 3));
         }},
        {"SmokePuff", [](auto* pk) { EffectSmokePuff(0, 0, 64, 1000, 100, 0, pk); }, 0, 1, {9, 10}, Any()},
        {"RingPart",
         [](auto* pk) { EffectRingPart(0, 0, 100, 0, 1, 10, 1, 2, 3, 4, 5, 6, 40, 500, pk); },
         1,
         0,
         {9, 10},
         [](const TParticle& p, int start) {
             // The end point lies on a ring of radius 10 around the target (100, 0); the tolerance
             // of 1.5 leaves room for rounded coordinates.
             EXPECT_NEAR(std::hypot(p.x2 - 100, p.y2), 10, 1.5f);
             EXPECT_EQ(Delay(p, start), 40);
         }},
        {"RingLine",
         [](auto* pk) { EffectRingLine(0, 0, 150, 0, 1, 10, 1, 2, 3, 4, 5, 6, 500, pk); },
         20,
         0,
         {9, 10},
         Any()},
        {"RingCurve",
         [](auto* pk) { EffectRingCurve(0, 0, 150, 0, 75, 0, 1, 10, 1, 2, 3, 4, 5, 6, 500, pk); },
         20,
         0,
         {9, 10},
         Any()},
        {"RingCubic",
         [](auto* pk) { EffectRingCubic(0, 0, 150, 0, 50, 0, 100, 0, 1, 10, 1, 2, 3, 4, 5, 6, 500, pk); },
         20,
         0,
         {9, 10},
         Any()},
        {"Pulse",
         [](auto* pk) { EffectPulse(0, 0, 1000, 1, pk, 0.8f); },
         1,
         0,
         {5},
         [](const TParticle& p, int) {
             // A pulse of 1000 is two particles in turn: this one fades in over the first 500 and
             // carries the fade-out as its subPart.
             EXPECT_FLOAT_EQ(p.a2, 0.8f);
             EXPECT_EQ(p.lifeTime, 500);
             // A fatal check, because the next line reads through the pointer. It leaves only this
             // lambda; the loop that called it goes on.
             ASSERT_NE(p.subPart, nullptr);
             // The fade-out starts at the alpha where the fade-in ends, so the brightness does not
             // jump at the change.
             EXPECT_FLOAT_EQ(p.subPart->a1, 0.8f);
         }},
        {"LeavesGreen",
         [](auto* pk) { EffectLeavesGreen(0, 0, 40, 0, 2000, 100, 4, pk); },
         4,
         0,
         {8, 9, 10, 11},
         [](const TParticle& p, int) {
             EXPECT_EQ(p.isAlphaBack, 1);
             // The leaves rise by at least the 40 passed in and by at most 15 more.
             EXPECT_TRUE(InRange(p.y1 - p.y2, 40, 55));
         }},
        {"LeafSingle",
         [](auto* pk) { EffectLeafSingle(0, 0, pk); },
         1,
         0,
         {8},
         [](const TParticle& p, int) { EXPECT_EQ(p.isAlphaBack, 1); }},
        {"LeavesPale",
         [](auto* pk) { EffectLeavesPale(0, 0, 40, 0, 2000, 100, 4, pk); },
         0,
         4,
         {8, 9, 10, 11},
         [](const TParticle& p, int) { EXPECT_FLOAT_EQ(p.sx2, 1.25f); }},
        {"LeavesPaleLarge",
         [](auto* pk) { EffectLeavesPaleLarge(0, 0, 40, 0, 2000, 100, 4, pk); },
         0,
         4,
         {8, 9, 10, 11},
         [](const TParticle& p, int) { EXPECT_FLOAT_EQ(p.sx2, 4); }},
        {"LeavesDrift",
         [](auto* pk) { EffectLeavesDrift(600, 0, 40, 0, 2000, 100, 4, pk); },
         0,
         4,
         {8, 9, 10, 11},
         [](const TParticle& p, int) { EXPECT_TRUE(InRange(600 - p.x2, 450, 500)); }},
    };
    return cases;
}

// GoogleTest finds this function by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const RecipeCase& c, std::ostream* out) {
    *out << c.name;
}

class RecipeTest : public ::testing::TestWithParam<RecipeCase> {};

// Every recipe, under many seeds: how many particles go into which pool, and their values.
TEST_P(RecipeTest, SpawnsItsParticles) {
    const RecipeCase& c = GetParam();
    // Has to exist before the start time is read and has to outlive the calls, since it holds the
    // game clock still.
    qvtest::HandClock clock;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        plat::SeedRandom(seed);
        // A new package for each seed keeps the counts apart. The largest row, DefeatBurst, needs
        // 990 + 161 = 1151 particles, so 1200 leaves room and no effect is thinned out.
        const ParticlePackageRef package = CreateParticlePackage(1200);
        const int start = AppMilliSecs();
        c.call(package.get());
        // These are pointers into the package's own pools and are good only while the package
        // lives.
        const Particles light = LiveLight(*package), alpha = LiveAlpha(*package);
        ASSERT_EQ(static_cast<int>(light.size()), c.light) << "seed " << seed;
        ASSERT_EQ(static_cast<int>(alpha.size()), c.alpha) << "seed " << seed;
        for (const Particles* pool : {&light, &alpha}) {
            for (const TParticle* p : *pool) {
                EXPECT_TRUE(c.pictures.count(p->n)) << "picture " << p->n;
                // Light particles carry blend 4 and alpha particles blend 3; the checks in the
                // table rely on this to tell the pools apart.
                EXPECT_EQ(p->blend, pool == &light ? 4 : 3);
                for (const float channel : {p->r1, p->g1, p->b1, p->r2, p->g2, p->b2})
                    EXPECT_TRUE(InRange(channel, 0, 255));
                EXPECT_GE(Delay(*p, start), 0);
                c.check(*p, start);
            }
        }
        // The first seed that fails ends the test, which keeps one broken recipe from reporting
        // the same fault up to 40 times.
        if (::testing::Test::HasFailure()) break;
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so the rest is dropped:
// "SmallBlast step 10" becomes SmallBlaststep10. Names must still differ afterwards; a minus sign
// would vanish, and a step written as -10 would clash with step 10.
INSTANTIATE_TEST_SUITE_P(AllRecipes, RecipeTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string name;
    for (const char ch : info.param.name)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

// The debris of a monster leaves one chunk every 3 ms, from 0 to 480.
TEST(RecipeDetail, MonsterDefeatDebrisDelays) {
    qvtest::HandClock clock;
    plat::SeedRandom(7);
    const ParticlePackageRef package = CreateParticlePackage(1000);
    const int start = AppMilliSecs();
    EffectMonsterDefeat(0, 0, package.get());
    std::set<int> delays;
    for (const TParticle* p : LiveAlpha(*package))
        delays.insert(Delay(*p, start));
    // The recipe spawns 161 chunks, so 161 different delays mean that no two leave together. With
    // multiples of 3 from 0 to 480 that accounts for each step, as 480 / 3 + 1 = 161.
    ASSERT_EQ(delays.size(), 161u);
    EXPECT_EQ(*delays.begin(), 0);
    EXPECT_EQ(*delays.rbegin(), 480);
}

// The streaks of a ring blast start at angle 0 and step round; the last one stops short of 360.
TEST(RecipeDetail, RingBlastAngles) {
    // No seed is set, since only the angles are compared and they are not random.
    qvtest::HandClock clock;
    const ParticlePackageRef package = CreateParticlePackage(100);
    EffectSmallBlast(0, 0, 1, 0, 500, 25, 0, 0, 0, 1, package.get());
    std::vector<float> angles;
    // Live walks the pool from its first slot, so the comparison also relies on the streaks
    // filling the slots in the order they are spawned.
    for (const TParticle* p : LiveLight(*package))
        angles.push_back(p->posRotX1);
    // 360 / 25 is 14 in whole numbers, so the angles run from 0 to 13 * 25 = 325.
    ASSERT_EQ(angles.size(), 14u);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_FLOAT_EQ(angles[i], 25.0f * static_cast<float>(i));
}

// Jittered channels stay inside 0..255 even at the edge of their range.
TEST(RecipeDetail, JitterIsClamped) {
    qvtest::HandClock clock;
    int highest = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        plat::SeedRandom(seed);
        const ParticlePackageRef package = CreateParticlePackage(100);
        // Red 250 with a jitter of 15 could reach 265, so clamping is needed at the top, while 235
        // remains the lowest value.
        EffectRisingSpark(0, 0, 100, 250, 250, 250, 10, 0, package.get());
        const TParticle& p = *LiveLight(*package).front();
        highest = std::max(highest, static_cast<int>(p.r1));
        EXPECT_LE(p.r1, 255);
        EXPECT_GE(p.r1, 235);
    }
    // At least one seed has to reach the limit; otherwise the upper check in the loop would prove
    // nothing about clamping.
    EXPECT_EQ(highest, 255);
}

// The chip sparks take no colour from their arguments: red and blue give the same burst.
TEST(RecipeDetail, ChipBurstIgnoresColour) {
    qvtest::HandClock clock;
    const auto burst = [](int red, int blue) {
        // The same seed for both calls gives the same random values, so any difference could come
        // only from the colour arguments and exact comparison is possible.
        plat::SeedRandom(99);
        const ParticlePackageRef package = CreateParticlePackage(10);
        EffectChipBurst(100, 100, red, 0, blue, 16, 500, 0, package.get());
        // Copied out as plain numbers, because the package and its particles are gone once the
        // lambda returns.
        std::vector<float> values;
        for (const TParticle* p : LiveLight(*package))
            values.insert(values.end(), {p->r1, p->g1, p->b1, p->r2, p->g2, p->b2, p->x2, p->y2});
        return values;
    };
    EXPECT_EQ(burst(255, 0), burst(0, 255));
}

// A recipe into a nearly full pool spawns what fits; the pair's hold-and-fade marks only those.
TEST(RecipeDetail, FullPoolThinsTheEffect) {
    qvtest::HandClock clock;
    plat::SeedRandom(3);
    const ParticlePackageRef package = CreateParticlePackage(5);
    for (int i = 0; i < 3; ++i)
        EffectSummary(0, 768, package.get());
    const Particles light = LiveLight(*package);
    // Three calls ask for 3 * 2 = 6 particles and the pool has 5 slots, so the last call gets only
    // one of its pair.
    EXPECT_EQ(light.size(), 5u);
    // The lone particle of the last pair must carry the mark as well.
    for (const TParticle* p : light)
        EXPECT_EQ(p->isAlphaBack, 1);
    EXPECT_TRUE(LiveAlpha(*package).empty());
}

// No package means the default one.
TEST(RecipeDetail, NoPackageMeansTheDefault) {
    qvtest::HandClock clock;
    // The default package is shared by the whole program, so it is emptied before the count and
    // again afterwards to leave nothing for other tests.
    ClearParticles(nullptr);
    EffectAura(0, 0, 1, 0, 100, nullptr);
    EXPECT_EQ(LiveLight(*DefaultParticlePackage).size(), 1u);
    ClearParticles(nullptr);
}

// The pulse fades in over half its life, then its fade-out takes the same slot.
TEST(RecipeDetail, PulseFadesOutInItsPlace) {
    qvtest::HandClock clock;
    const ParticlePackageRef package = CreateParticlePackage(4);
    EffectPulse(50, 60, 1000, 1, package.get(), 0.8f);
    // The fade-in lasts 500 ms. One draw at its very end and another 1 ms later carry the pulse
    // past the change to its fade-out.
    clock.Advance(500);
    DrawParticles(package.get());
    clock.Advance(1);
    DrawParticles(package.get());
    const Particles light = LiveLight(*package);
    ASSERT_EQ(light.size(), 1u);
    EXPECT_FLOAT_EQ(light[0]->a1, 0.8f);
    EXPECT_FLOAT_EQ(light[0]->a2, 0);
    // Three of the four slots were free, so index 0 shows that the fade-out replaced the fade-in
    // and did not claim a new slot.
    EXPECT_EQ(light[0]->myPackageIndex, 0);
}

} // namespace
