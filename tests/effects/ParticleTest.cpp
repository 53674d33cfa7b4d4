// Particles advance, ease and end inside their package's draw, on the game clock.
#include "effects/ParticleSpawn.h"
#include "tests/effects/EffectKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Spawns particles at a known clock time, advances the clock and draws the package, since the draw
// is what computes their values, ends them and hands a slot on to a sub-particle. Single values
// are checked from a table of cases, and slots, pools and ownership in separate tests. The members
// are public because the table's lambdas reach them through a ParticleTest reference. The
// sub-particle fixture further down builds on the same package of four slots per pool.
class ParticleTest : public ParticleClockTest {
public:
    ParticlePackageRef package = CreateParticlePackage(4);

    // Takes the spawn by value so that it can fill in the package and a missing lifetime. A
    // lifetime of 0 becomes 1000 here, so a test of a particle without a lifetime has to call
    // SpawnParticle itself.
    TParticle* Path(TParticleSpawn spawn) {
        spawn.package = package.get();
        if (spawn.lifeTime == 0) spawn.lifeTime = 1000;
        return SpawnParticle(spawn);
    }
};

// One row: how to spawn, when to look and what to expect then. The spawn is a function because the
// package it needs exists only once the fixture has been built.
struct ValueCase {
    std::string name;
    std::function<TParticle*(ParticleTest&)> spawn; // every spawn here lives 1000 ms
    int at;                                         // ms after the spawn
    std::function<void(const TParticle&)> check;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class ParticleValues : public ParticleTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ParticleValues, AtChosenTimesOfItsLife) {
    const ValueCase& c = GetParam();
    TParticle* const particle = c.spawn(*this);
    ASSERT_NE(particle, nullptr);
    // A single jump and a single draw are enough, because the values follow from the clock and not
    // from the number of draws before.
    Advance(c.at);
    package->draw();
    c.check(*particle);
}

TParticleSpawn Fade(const float a1, const float a2) {
    return {.a1 = a1, .a2 = a2};
}

// Most cases look at 500 of 1000 ms, a progress of 0.5. A linear value is then halfway, while a
// sine-eased one is at sin(0.5 * 90 degrees) = 0.70711 of its way.
const std::vector<ValueCase> kValueCases = {
    {"AlphaLinear", [](ParticleTest& t) { return t.Path(Fade(0, 1)); }, 500,
     [](const TParticle& p) { EXPECT_FLOAT_EQ(p.alpha, 0.5f); }},
    {"AlphaSine",
     [](ParticleTest& t) {
         TParticleSpawn s = Fade(0, 1);
         s.isAlphaSin = 1;
         return t.Path(s);
     },
     500, [](const TParticle& p) { EXPECT_NEAR(p.alpha, 0.70711f, 1e-4); }},
    {"AlphaBackRising",
     [](ParticleTest& t) {
         TParticle* p = t.Path(Fade(0, 1));
         // With this flag alpha reaches its end value early, holds it and goes back. At 125 ms the
         // progress is 0.125, half of the first quarter, so alpha is 0.5.
         p->isAlphaBack = 1;
         return p;
     },
     125, [](const TParticle& p) { EXPECT_FLOAT_EQ(p.alpha, 0.5f); }},
    {"AlphaBackHolding",
     [](ParticleTest& t) {
         TParticle* p = t.Path(Fade(0, 1));
         // At 749 ms, just before the last quarter begins, alpha still has its full value.
         p->isAlphaBack = 1;
         return p;
     },
     749, [](const TParticle& p) { EXPECT_FLOAT_EQ(p.alpha, 1.0f); }},
    {"AlphaBackFalling",
     [](ParticleTest& t) {
         TParticle* p = t.Path(Fade(0, 1));
         // At 875 ms half of the last quarter has passed, so alpha is back at 0.5.
         p->isAlphaBack = 1;
         return p;
     },
     875, [](const TParticle& p) { EXPECT_FLOAT_EQ(p.alpha, 0.5f); }},
    {"ColourTruncated",
     [](ParticleTest& t) { return t.Path({.r1 = 0, .g1 = 255, .b1 = 0, .r2 = 255, .g2 = 0, .b2 = 255}); },
     500,
     [](const TParticle& p) {
         // 255 * 0.5 = 127.5 loses its fraction, whether the channel rises from 0 or falls from
         // 255.
         EXPECT_EQ(p.r, 127);
         EXPECT_EQ(p.g, 127);
         EXPECT_EQ(p.b, 127);
     }},
    {"ScaleEachAxisItsOwnEase",
     [](ParticleTest& t) { return t.Path({.sx1 = 0, .sx2 = 1, .sy1 = 2, .sy2 = 0, .isScaleXSin = 1}); }, 500,
     [](const TParticle& p) {
         // Only x has the sine flag. The y scale goes from 2 to 0 linearly and is at 1.
         EXPECT_NEAR(p.sx, 0.70711f, 1e-4);
         EXPECT_FLOAT_EQ(p.sy, 1.0f);
     }},
    {"RotationSine", [](ParticleTest& t) { return t.Path({.rot1 = 0, .rot2 = 100, .isRotationSin = 1}); },
     500, [](const TParticle& p) { EXPECT_NEAR(p.rotation, 70.711f, 1e-3); }},
    {"StraightPath",
     [](ParticleTest& t) { return t.Path({.x2 = 100, .mx1 = 50, .my1 = 100, .isUsingBothPoints = -1}); }, 500,
     [](const TParticle& p) {
         // The shape -1 ignores the control point: y stays at 0 although my1 is 100.
         EXPECT_FLOAT_EQ(p.x, 50);
         EXPECT_FLOAT_EQ(p.y, 0);
     }},
    {"QuadraticPath", [](ParticleTest& t) { return t.Path({.x2 = 100, .mx1 = 50, .my1 = 100}); }, 500,
     [](const TParticle& p) {
         // With one control point the middle is 0.25 * start + 0.5 * control + 0.25 * end: x = 25
         // + 25 = 50 and y = 50. The next case gets the same y from shape number 7.
         EXPECT_FLOAT_EQ(p.x, 50);
         EXPECT_FLOAT_EQ(p.y, 50);
     }},
    {"OtherShapeNumbersAreQuadratic",
     [](ParticleTest& t) { return t.Path({.x2 = 100, .mx1 = 50, .my1 = 100, .isUsingBothPoints = 7}); }, 500,
     [](const TParticle& p) { EXPECT_FLOAT_EQ(p.y, 50); }},
    {"CubicPath",
     [](ParticleTest& t) {
         return t.Path({.x2 = 100, .mx1 = 0, .my1 = 100, .mx2 = 100, .my2 = 100, .isUsingBothPoints = 1});
     },
     500,
     [](const TParticle& p) {
         // With two control points the middle weights are 0.125, 0.375, 0.375 and 0.125: x = 37.5
         // + 12.5 = 50 and y = 37.5 + 37.5 = 75.
         EXPECT_FLOAT_EQ(p.x, 50);
         EXPECT_FLOAT_EQ(p.y, 75);
     }},
    {"PathSine",
     [](ParticleTest& t) { return t.Path({.x2 = 100, .isUsingBothPoints = -1, .isRouteSin = 1}); }, 500,
     [](const TParticle& p) { EXPECT_NEAR(p.x, 70.711f, 1e-3); }},
    {"OrbitSeparateAngles",
     [](ParticleTest& t) {
         // Start and end values are equal, so easing plays no part and only the use of the two
         // angles is tested.
         return SpawnRotatingParticle({.ox = 10,
                                       .oy = 10,
                                       .w1 = 100,
                                       .w2 = 100,
                                       .h1 = 100,
                                       .h2 = 100,
                                       .posRotX1 = 0,
                                       .posRotX2 = 0,
                                       .posRotY1 = 90,
                                       .posRotY2 = 90,
                                       .lifeTime = 1000,
                                       .package = t.package.get()});
     },
     500,
     [](const TParticle& p) {
         // The x angle goes through the cosine and the y angle through the sine: 10 + 100 * cos 0
         // = 110 and 10 + 100 * sin 90 = 110. One shared angle could not give both.
         EXPECT_NEAR(p.x, 110, 1e-3);
         EXPECT_NEAR(p.y, 110, 1e-3);
     }},
    {"OrbitRadiiAndAnglesEase",
     [](ParticleTest& t) {
         return SpawnRotatingParticle({.ox = 0,
                                       .oy = 0,
                                       .w1 = 0,
                                       .w2 = 100,
                                       .h1 = 0,
                                       .h2 = 100,
                                       .posRotX1 = 0,
                                       .posRotX2 = 180,
                                       .posRotY1 = 0,
                                       .posRotY2 = 180,
                                       .lifeTime = 1000,
                                       .package = t.package.get(),
                                       .isDistHeightSin = 1,
                                       .isRouteRotRotationXSin = 1});
     },
     500,
     [](const TParticle& p) {
         // Each radius and angle has its own ease. Width and y angle are linear, 50 and 90; height
         // and x angle are sine-eased, 70.711 and 180 * 0.70711 = 127.279. The y position is then
         // 70.711 * sin 90.
         EXPECT_NEAR(p.width, 50, 1e-3);
         EXPECT_NEAR(p.height, 70.711f, 1e-3);
         EXPECT_NEAR(p.posRotX, 127.279f, 1e-3);
         EXPECT_NEAR(p.posRotY, 90, 1e-3);
         EXPECT_NEAR(p.y, 70.711f, 1e-3);
     }},
    {"EndValuesAfterTheEnd",
     [](ParticleTest& t) { return t.Path({.x2 = 40, .a1 = 1, .a2 = 0, .isUsingBothPoints = -1}); }, 5000,
     [](const TParticle& p) {
         // The draw comes 4000 ms after the end, yet the progress stops at 1 and the values stay
         // at their end points instead of running past them.
         EXPECT_FLOAT_EQ(p.per, 1);
         EXPECT_FLOAT_EQ(p.x, 40);
         EXPECT_FLOAT_EQ(p.alpha, 0);
     }},
};

// GoogleTest builds the test names from these strings, so every case name must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ParticleValues, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ParticleTest, ADelayedParticleIsNeitherDrawnNorCountedAndKeepsItsProgress) {
    TParticle* const particle = Path({.a1 = 0, .a2 = 1, .delay = 300});
    Advance(100);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
    EXPECT_EQ(particle->visible, 0);
    EXPECT_FLOAT_EQ(particle->per, 0);
    // This brings the clock to 300, exactly the delay, where the particle becomes visible.
    Advance(200);
    package->draw();
    EXPECT_EQ(package->Counter, 1);
    EXPECT_EQ(particle->visible, 1);
}

// The draw at the end shows the final values, counts the particle and only then frees the slot.
// The next draw counts nothing, and the next spawn gets the same first slot back.
TEST_F(ParticleTest, AParticleIsDrawnOnceAtItsEndThenItsSlotIsReused) {
    TParticle* const first = Path({.x2 = 10, .isUsingBothPoints = -1});
    EXPECT_EQ(first, &package->lightBlend_particles[0]);
    Advance(1000);
    package->draw();
    EXPECT_EQ(package->Counter, 1);
    EXPECT_FLOAT_EQ(first->per, 1);
    EXPECT_FLOAT_EQ(first->x, 10);
    EXPECT_EQ(first->isOnUse, 0);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
    EXPECT_EQ(Path({}), first);
}

// Time alone does not touch a particle. Its position and even its isOnUse flag stay as the last
// draw left them, so code that reads them between draws sees old values.
TEST_F(ParticleTest, AnUndrawnPackageStandsStillAndJumpsWhenDrawnAgain) {
    TParticle* const particle = Path({.x2 = 100, .isUsingBothPoints = -1});
    Advance(250);
    package->draw();
    EXPECT_FLOAT_EQ(particle->x, 25);
    Advance(5000);
    EXPECT_EQ(particle->isOnUse, 1);
    EXPECT_FLOAT_EQ(particle->x, 25);
    package->draw();
    EXPECT_FLOAT_EQ(particle->x, 100);
    EXPECT_EQ(particle->isOnUse, 0);
}

TEST_F(ParticleTest, OnlyTheGameClockMovesAParticleNotTheFrameLength) {
    TParticle* const particle = Path({.x2 = 100, .isUsingBothPoints = -1});
    Advance(100);
    // Three draws with frame lengths of 1 and 30 follow at the same clock time. At 100 of 1000 ms
    // x has to be 10 after all of them.
    FrameDelta = 1;
    package->draw();
    FrameDelta = 30;
    package->draw();
    package->draw();
    // FrameDelta is global, so it is set back to 0 for the tests that follow.
    FrameDelta = 0;
    EXPECT_FLOAT_EQ(particle->x, 10);
}

// With a lifetime of 0 the progress goes straight to 1 on the first draw, which still counts the
// particle and then frees it.
TEST_F(ParticleTest, AParticleWithoutALifetimeEndsAtItsStart) {
    TParticle* const particle = SpawnParticle({.x2 = 8, .lifeTime = 0, .package = package.get()});
    package->draw();
    EXPECT_EQ(package->Counter, 1);
    EXPECT_FLOAT_EQ(particle->per, 1);
    EXPECT_EQ(particle->isOnUse, 0);
}

TEST_F(ParticleTest, AFullPoolRefusesASpawnAndTheOtherPoolIsNotUsedInstead) {
    // Two slots per pool: blend 3 uses the alpha pool and blend 4 the light pool.
    const ParticlePackageRef small = CreateParticlePackage(2);
    TParticle* const a = SpawnParticle({.x1 = 1, .blend = 3, .lifeTime = 1000, .package = small.get()});
    TParticle* const b = SpawnParticle({.x1 = 2, .blend = 3, .lifeTime = 1000, .package = small.get()});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The third alpha spawn is refused with null. It neither overwrites a live particle nor moves
    // to the light pool, as the next checks show, so callers have to expect null.
    EXPECT_EQ(SpawnParticle({.x1 = 3, .blend = 3, .lifeTime = 1000, .package = small.get()}), nullptr);
    EXPECT_FLOAT_EQ(a->x1, 1);
    EXPECT_FLOAT_EQ(b->x1, 2);
    for (const TParticle& light : small->lightBlend_particles)
        EXPECT_EQ(light.isOnUse, 0);
    // Blend numbers 5 and 0 belong to no pool, and such a spawn is refused although light slots
    // are free.
    EXPECT_EQ(SpawnParticle({.blend = 5, .lifeTime = 1000, .package = small.get()}), nullptr);
    EXPECT_EQ(SpawnRotatingParticle({.blend = 0, .lifeTime = 1000, .package = small.get()}), nullptr);
    EXPECT_EQ(SpawnParticle({.blend = 4, .lifeTime = 1000, .package = small.get()}),
              &small->lightBlend_particles[0]);
    small->draw();
    // Counter covers both pools: two alpha particles and one light particle.
    EXPECT_EQ(small->Counter, 3);
}

// Clear only marks the slots as free. The vectors keep their size, so the pointers taken before it
// stay valid and the next spawn returns the same object.
TEST_F(ParticleTest, PackageClearFreesEverySlotAndKeepsTheObjects) {
    TParticle* const alpha = Path({.blend = 3});
    TParticle* const light = Path({.blend = 4});
    package->Clear();
    EXPECT_EQ(alpha->isOnUse, 0);
    EXPECT_EQ(light->isOnUse, 0);
    EXPECT_EQ(package->alphaBlend_particles.size(), 4u);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
    EXPECT_EQ(Path({.blend = 3}), alpha);
}

TEST_F(ParticleTest, MoveInTimeShiftsOnlyLiveParticlesByAFractionOfTheirLife) {
    TParticle* const live = Path({.delay = 100});
    const int start = live->startTime;
    // An idle slot is given a lifetime of its own, because with a lifetime of 0 a wrongly applied
    // shift would be 0 and go unnoticed.
    TParticle& idle = package->alphaBlend_particles[3];
    idle.startTime = 7;
    idle.lifeTime = 1000;
    package->MoveInTime(0.25f);
    // The shift is 0.25 * 1000 = 250 ms towards later and moves start and end together, so the
    // lifetime stays the same.
    EXPECT_EQ(live->startTime, start + 250);
    EXPECT_EQ(live->endTime, start + 1250);
    EXPECT_EQ(idle.startTime, 7);
}

TEST_F(ParticleTest, ParticleClearKeepsWhatEverySpawnSetsItself) {
    TParticle* const particle = Path({.x1 = 5, .a1 = 0.5f, .blend = 3, .isAlphaSin = 1});
    particle->isAlphaBack = 1;
    particle->Clear();
    EXPECT_EQ(particle->isOnUse, 0);
    EXPECT_EQ(particle->isAlphaSin, 0);
    EXPECT_EQ(particle->isAlphaBack, 0);
    EXPECT_EQ(particle->lifeTime, 0);
    EXPECT_FLOAT_EQ(particle->x1, 0);
    EXPECT_FLOAT_EQ(particle->a1, 0);
    // Blend, package and index tell which slot this object is, so they survive the reset while
    // times, positions and flags go back to zero.
    EXPECT_EQ(particle->blend, 3);
    EXPECT_EQ(particle->package, package.get());
    EXPECT_EQ(particle->myPackageIndex, 0);
}

TEST_F(ParticleTest, EaseSettersSetTheirFlags) {
    // The setters only write flags, so a bare particle without a package is enough here.
    TParticle particle;
    particle.SetAlphaScaleAndRotationSin();
    EXPECT_EQ(particle.isAlphaSin + particle.isScaleXSin + particle.isScaleYSin + particle.isRotationSin, 4);
    EXPECT_EQ(particle.isRouteSin + particle.isColorSin, 0);
    TParticle other;
    other.SetScaleSin();
    EXPECT_EQ(other.isScaleXSin + other.isScaleYSin, 2);
    EXPECT_EQ(other.isAlphaSin, 0);
}

// A standalone sub-particle holds its delay until its parent ends.
class SubParticleTest : public ParticleTest {
protected:
    // The position 77 marks the sub-particle, so a test can tell from x1 whether it has arrived in
    // a slot.
    TParticle* Sub(const int blend, const int delay) {
        return SpawnParticle({.standalone = 1,
                              .x1 = 77,
                              .x2 = 77,
                              .blend = blend,
                              .delay = delay,
                              .lifeTime = 1000,
                              .package = package.get()});
    }
    // The parent starts at x1 = 1, which cannot be mistaken for the sub-particle's 77.
    TParticle* Parent(const int blend, TParticle* sub) {
        return SpawnParticle(
            {.x1 = 1, .blend = blend, .lifeTime = 1000, .package = package.get(), .subPart = sub});
    }
};

TEST_F(SubParticleTest, AStandaloneParticleKeepsItsDelayAndTakesNoSlot) {
    TParticle* const sub = Sub(4, 500);
    // The start time is the bare delay, not clock time plus delay, because the moment the parent
    // ends is not yet known.
    EXPECT_EQ(sub->startTime, 500);
    EXPECT_EQ(sub->isOnUse, 1);
    for (const TParticle& slot : package->lightBlend_particles)
        EXPECT_EQ(slot.isOnUse, 0);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
}

TEST_F(SubParticleTest, ASameBlendSubParticleTakesItsParentsSlotAndShowsAfterItsDelay) {
    // This fills light slot 0, so the parent sits at index 1 and the test can tell an inherited
    // slot from the first one in the pool.
    Path({.blend = 4});
    TParticle* const parent = Parent(4, Sub(4, 200));
    ASSERT_EQ(parent->myPackageIndex, 1);
    Advance(1000);
    package->draw();
    EXPECT_EQ(package->Counter, 2); // the parent's last drawing
    TParticle& slot = package->lightBlend_particles[1];
    EXPECT_EQ(slot.isOnUse, 1);
    EXPECT_FLOAT_EQ(slot.x1, 77);
    // The stored delay is now added to the clock: 1000 + 200 = 1200 for the start, and one
    // lifetime later, 2200, for the end.
    EXPECT_EQ(slot.startTime - Start(), 1200);
    EXPECT_EQ(slot.endTime - Start(), 2200);
    // The takeover must leave the slot's own index and package in place, although the other values
    // come from the sub-particle.
    EXPECT_EQ(slot.myPackageIndex, 1);
    EXPECT_EQ(slot.package, package.get());
    Advance(199);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
    Advance(1);
    package->draw();
    EXPECT_EQ(package->Counter, 1);
}

// Alpha slot 0 is live and the parent has index 0 in the light pool. Reusing the parent's index in
// the alpha pool would overwrite that live particle, so the sub-particle has to search for a free
// slot and lands in slot 1.
TEST_F(SubParticleTest, ASubParticleOfTheOtherBlendTakesAFreeSlotOfItsOwnPool) {
    TParticle* const liveAlpha = Path({.x1 = 9, .blend = 3, .lifeTime = 5000});
    TParticle* const parent = Parent(4, Sub(3, 0));
    ASSERT_EQ(parent->myPackageIndex, 0);
    Advance(1000);
    package->draw();
    EXPECT_EQ(liveAlpha->isOnUse, 1);
    EXPECT_FLOAT_EQ(liveAlpha->x1, 9);
    EXPECT_EQ(package->alphaBlend_particles[1].isOnUse, 1);
    EXPECT_FLOAT_EQ(package->alphaBlend_particles[1].x1, 77);
    EXPECT_EQ(package->alphaBlend_particles[1].myPackageIndex, 1);
    EXPECT_EQ(package->lightBlend_particles[0].isOnUse, 0);
}

TEST_F(SubParticleTest, ASubParticleOfTheOtherBlendIsDroppedWhenItsPoolIsFull) {
    // The lifetime of 5000 keeps all four alpha slots busy when the parent ends at 1000, so the
    // sub-particle finds no room.
    for (int i = 0; i < 4; ++i)
        Path({.x1 = i, .blend = 3, .lifeTime = 5000});
    Parent(4, Sub(3, 0));
    Advance(1000);
    package->draw();
    // Each slot still holds its own x1, so none was given up for the sub-particle, and the
    // parent's slot is freed all the same.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(package->alphaBlend_particles[static_cast<std::size_t>(i)].x1, i);
    EXPECT_EQ(package->lightBlend_particles[0].isOnUse, 0);
}

// A spawn takes charge of its sub-particle even when it fails, as it must in a package with no
// slots. The pointer is used up afterwards: a later parent given the same one ends up without a
// sub-particle.
TEST_F(SubParticleTest, AFailedSpawnLetsItsSubParticleGo) {
    const ParticlePackageRef none = CreateParticlePackage(0);
    TParticle* const sub = Sub(4, 0);
    EXPECT_EQ(SpawnParticle({.lifeTime = 10, .package = none.get(), .subPart = sub}), nullptr);
    // Nothing left to leak: the leak checker of the sanitizer build watches this.
    EXPECT_EQ(Parent(4, sub)->subPart, nullptr);
}

} // namespace
