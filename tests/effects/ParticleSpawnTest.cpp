// The spawn functions fill particles from their arguments on the game clock.
#include "effects/ParticleSpawn.h"
#include "App/values/Dim.h"
#include "tests/effects/EffectKit.h"

#include <gtest/gtest.h>

namespace {

// Spawns particles through each public form and checks the stored fields, then moves the game
// clock and draws the package to see them appear and end. Every test gets a new package with three
// slots per blend pool, while the default and start-up packages are globals shared by the program.
// Tests that touch those globals therefore have to hand them back empty.
class ParticleSpawnTest : public ParticleClockTest {
protected:
    ParticlePackageRef package = CreateParticlePackage(3);
};

// Times are counted from Start(): the particle starts at 500 and ends at 1500. The draws come at
// 499, 500, 1000, 1499 and 1500, one millisecond either side of each limit, because a particle
// changes state only when its package is drawn.
TEST_F(ParticleSpawnTest, APooledParticleShowsAfterItsDelayEndsOnTimeAndHoldsWhileTheClockIsPaused) {
    TParticle* const particle = SpawnParticle({.x1 = 0,
                                               .x2 = 100,
                                               .delay = 500,
                                               .lifeTime = 1000,
                                               .package = package.get(),
                                               .isUsingBothPoints = -1});
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->startTime - Start(), 500);
    EXPECT_EQ(particle->endTime - Start(), 1500);
    EXPECT_EQ(particle->lifeTime, 1000);
    Advance(499);
    package->draw();
    EXPECT_EQ(package->Counter, 0);
    // The start is inclusive: at exactly 500 the particle is drawn and counted.
    Advance(1);
    package->draw();
    EXPECT_EQ(package->Counter, 1);
    Advance(500);
    // The paused minute must not count. The clock stands at 1000 for the next draw, so the
    // progress is (1000 - 500) / 1000 = 0.5 and x is halfway from 0 to 100.
    AdvancePaused(60000);
    package->draw();
    EXPECT_FLOAT_EQ(particle->per, 0.5f);
    EXPECT_FLOAT_EQ(particle->x, 50);
    Advance(499);
    package->draw();
    EXPECT_EQ(particle->isOnUse, 1);
    // At 1500 the particle is still drawn once, at its end position, and the same draw frees its
    // slot. That is why Counter is 1 although isOnUse is already 0.
    Advance(1);
    package->draw();
    EXPECT_EQ(package->Counter, 1);
    EXPECT_FLOAT_EQ(particle->x, 100);
    EXPECT_EQ(particle->isOnUse, 0);
}

// A null package means the default one in spawning, in the search for a free slot and in clearing.
// The slot checks need the default alpha pool to be empty at the start.
TEST_F(ParticleSpawnTest, WithNoPackageTheDefaultPackageIsUsed) {
    ASSERT_NE(DefaultParticlePackage, nullptr);
    EXPECT_EQ(DefaultParticlePackage->Max_Particles, 1500);
    TParticle* const particle = SpawnParticle({.blend = 3, .lifeTime = 100});
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle, &DefaultParticlePackage->alphaBlend_particles[0]);
    EXPECT_EQ(particle->package, DefaultParticlePackage.get());
    // Slot 0 is held by the particle above, so the search moves on to slot 1.
    EXPECT_EQ(GetFreeParticle(nullptr, 3), &DefaultParticlePackage->alphaBlend_particles[1]);
    // Clearing also returns the slot to the shared default package, so the particle does not stay
    // behind for later tests.
    ClearParticles(nullptr);
    EXPECT_EQ(particle->isOnUse, 0);
}

TEST_F(ParticleSpawnTest, TheStartUpPackagesHaveTheirPoolSizes) {
    const struct {
        // A reference binds to the global itself, so the row adds no further owner of the package.
        const ParticlePackageRef& package;
        int size;
    } packages[] = {{DefaultParticlePackage, 1500},
                    {UnitFireBallParticles, 500},
                    {TownParticles, 2000},
                    {TownParticles2, 250},
                    {EnemyAttackPackage, 1000}};
    for (const auto& row : packages) {
        // The null check has to stop the test, since the next lines read through the pointer.
        ASSERT_NE(row.package, nullptr);
        EXPECT_EQ(row.package->Max_Particles, row.size);
        // The size holds for each blend pool separately: a package of 500 has 500 alpha slots and
        // another 500 light slots.
        EXPECT_EQ(row.package->alphaBlend_particles.size(), static_cast<std::size_t>(row.size));
        EXPECT_EQ(row.package->lightBlend_particles.size(), static_cast<std::size_t>(row.size));
    }
}

// The arguments are chosen so that a lost or swapped coordinate shows up in the checks below,
// which fold several fields into one number.
TEST_F(ParticleSpawnTest, APathSpawnCopiesEveryValue) {
    TParticle* const p = SpawnParticle({.n = 9,
                                        .x1 = 1,
                                        .y1 = 2,
                                        .x2 = 3,
                                        .y2 = 4,
                                        .mx1 = 5,
                                        .my1 = 6,
                                        .mx2 = 7,
                                        .my2 = 8,
                                        .r1 = 10,
                                        .g1 = 20,
                                        .b1 = 30,
                                        .r2 = 40,
                                        .g2 = 50,
                                        .b2 = 60,
                                        .a1 = 0.1f,
                                        .a2 = 0.2f,
                                        .sx1 = 0.3f,
                                        .sx2 = 0.4f,
                                        .sy1 = 0.5f,
                                        .sy2 = 0.6f,
                                        .rot1 = 7,
                                        .rot2 = 8,
                                        .blend = 3,
                                        .delay = 0,
                                        .lifeTime = 900,
                                        .package = package.get(),
                                        .isUsingBothPoints = 1,
                                        .isAlphaSin = 1,
                                        .isScaleXSin = 0,
                                        .isScaleYSin = 1,
                                        .isRotationSin = 0,
                                        .isRouteSin = 1,
                                        .isColorSin = 1});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->n, 9);
    // Each coordinate fills its own decimal digit: 1 + 2 * 10 + 3 * 100 + 4 * 1000 = 4321.
    // Swapping two of them would change the number.
    EXPECT_FLOAT_EQ(p->x1 + p->y1 * 10 + p->x2 * 100 + p->y2 * 1000, 4321);
    EXPECT_FLOAT_EQ(p->mx1 + p->my1 * 10 + p->mx2 * 100 + p->my2 * 1000, 8765);
    EXPECT_FLOAT_EQ(p->r1 + p->g1 + p->b1, 60);
    EXPECT_FLOAT_EQ(p->r2 + p->g2 + p->b2, 150);
    EXPECT_FLOAT_EQ(p->a2, 0.2f);
    EXPECT_FLOAT_EQ(p->sy2, 0.6f);
    EXPECT_FLOAT_EQ(p->rot2, 8);
    // The current scale starts at the start scale before the first update.
    EXPECT_FLOAT_EQ(p->sx, 0.3f);
    EXPECT_FLOAT_EQ(p->sy, 0.5f);
    EXPECT_EQ(p->isUsingBothPoints, 1);
    // Four flags were passed as 1 and two as 0. Checking the two groups apart shows that no flag
    // went to a field of the other group.
    EXPECT_EQ(p->isAlphaSin + p->isScaleYSin + p->isRouteSin + p->isColorSin, 4);
    EXPECT_EQ(p->isScaleXSin + p->isRotationSin, 0);
    EXPECT_EQ(p->PositioningType, 0);
    EXPECT_EQ(p->isOnUse, 1);
    EXPECT_FLOAT_EQ(p->per, 0);
}

// An orbit spawn is told apart from a path spawn by PositioningType, 1 against 0. It takes a
// centre, two radius pairs and two angle pairs in place of path points.
TEST_F(ParticleSpawnTest, AnOrbitSpawnSetsItsNineEaseFlags) {
    TParticle* const p = SpawnRotatingParticle({.n = 2,
                                                .ox = 11,
                                                .oy = 12,
                                                .w1 = 1,
                                                .w2 = 2,
                                                .h1 = 3,
                                                .h2 = 4,
                                                .posRotX1 = 5,
                                                .posRotX2 = 6,
                                                .posRotY1 = 7,
                                                .posRotY2 = 8,
                                                .sx1 = 0.25f,
                                                .blend = 4,
                                                .lifeTime = 100,
                                                .package = package.get(),
                                                .isAlphaSin = 1,
                                                .isScaleXSin = 1,
                                                .isScaleYSin = 1,
                                                .isRotationSin = 1,
                                                .isColorSin = 1,
                                                .isDistWidthSin = 1,
                                                .isDistHeightSin = 1,
                                                .isRouteRotRotationXSin = 1,
                                                .isRouteRotRotationYSin = 1});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PositioningType, 1);
    EXPECT_FLOAT_EQ(p->ox + p->oy, 23);
    EXPECT_FLOAT_EQ(p->w1 + p->w2 + p->h1 + p->h2, 10);
    // The four angles are 5, 6, 7 and 8, so the sum is 26 only if none is left at zero.
    EXPECT_FLOAT_EQ(p->posRotX1 + p->posRotX2 + p->posRotY1 + p->posRotY2, 26);
    EXPECT_EQ(p->isAlphaSin + p->isScaleXSin + p->isScaleYSin + p->isRotationSin + p->isColorSin +
                  p->isDistWidthSin + p->isDistHeightSin + p->isRouteRotRotationXSin +
                  p->isRouteRotRotationYSin,
              9);
    // These two flags are not among the nine that an orbit spawn takes, so they stay at 0.
    EXPECT_EQ(p->isRouteSin + p->isRouteRotationSin, 0);
    // No preset scale: the first update sets it.
    EXPECT_FLOAT_EQ(p->sx, 0);
}

// The short forms take one colour and one scale pair. The colour goes to both the start and the
// end, and the scale pair to both axes, except in the tall line, which doubles it for y.
TEST_F(ParticleSpawnTest, TheShortFormsFillOneColourAndOneScalePair) {
    TRGB colour;
    colour.r = 200;
    colour.g = 100;
    colour.b = 50;
    const struct {
        const char* name;
        TParticle* particle;
        // Expected isUsingBothPoints: 0 for one control point, 1 for two, -1 for a straight line.
        int shape;
        float mx2, sy2, rot2;
    } rows[] = {
        {"colour",
         SpawnParticleColour(0, 4, 0, 0, 10, 10, 5, 5, colour, 1, 0, 0.5f, 2, 0, 90, 4, 0, 100,
                             package.get()),
         0, 0, 2, 90},
        {"colour both",
         SpawnParticleColourBoth(0, 4, 0, 0, 10, 10, 5, 5, 6, 6, colour, 1, 0, 0.5f, 2, 0, 90, 4, 0, 100,
                                 package.get()),
         1, 6, 2, 90},
        {"line", SpawnLineParticle(4, 0, 0, 10, 10, 200, 100, 50, 1, 0, 0.5f, 2, 4, 0, 100, package.get()),
         -1, 0, 2, 0},
    };
    // All three particles were spawned while the table was built, so each row reads a slot that is
    // still in use.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.particle, nullptr);
        const TParticle& p = *row.particle;
        EXPECT_EQ(p.isUsingBothPoints, row.shape);
        EXPECT_FLOAT_EQ(p.mx2, row.mx2);
        EXPECT_FLOAT_EQ(p.r1, 200);
        EXPECT_FLOAT_EQ(p.r2, 200);
        EXPECT_FLOAT_EQ(p.b2, 50);
        EXPECT_FLOAT_EQ(p.sx1, 0.5f);
        EXPECT_FLOAT_EQ(p.sy1, 0.5f);
        EXPECT_FLOAT_EQ(p.sy2, row.sy2);
        EXPECT_FLOAT_EQ(p.rot2, row.rot2);
        EXPECT_EQ(p.subPart, nullptr);
        EXPECT_EQ(p.isAlphaSin + p.isScaleXSin + p.isRouteSin, 0);
    }
    package->Clear();
    // The package is cleared only after the loop, because the rows point into its slots; the tall
    // line then starts from an empty package.
    TParticle* const tall =
        SpawnTallLineParticle(4, 0, 0, 10, 10, 1, 2, 3, 1, 0, 0.5f, 2, 3, 0, 100, package.get());
    ASSERT_NE(tall, nullptr);
    // The y scale runs at twice the x scale: 0.5 becomes 1 and 2 becomes 4.
    EXPECT_FLOAT_EQ(tall->sy1, 1);
    EXPECT_FLOAT_EQ(tall->sy2, 4);
    EXPECT_FLOAT_EQ(tall->sx2, 2);
}

TEST_F(ParticleSpawnTest, ClearAllClearsTheListedPackages) {
    TParticle* const particle = SpawnParticle({.lifeTime = 100, .package = package.get()});
    // The fixture's package is not in the list by itself, so this call must leave its particle
    // alone.
    ClearAllParticlePackages(); // nothing is listed
    EXPECT_EQ(particle->isOnUse, 1);
    ParticlePackagesList.push_back(package);
    ClearAllParticlePackages();
    // The list is global, so the test's package is taken out again; otherwise it would stay listed
    // after the test.
    ParticlePackagesList.clear();
    EXPECT_EQ(particle->isOnUse, 0);
}

// The first two calls only have to return without touching the null pointer. On a real particle
// the combined setter sets four flags, and the route and colour setters one each, which makes six.
TEST_F(ParticleSpawnTest, TheSetterFunctionsAcceptNone) {
    ParticleSetAlphaSin(nullptr);
    ParticleSetAlphaScaleAndRotationSin(nullptr);
    TParticle* const particle = SpawnParticle({.lifeTime = 100, .package = package.get()});
    ParticleSetAlphaScaleAndRotationSin(particle);
    ParticleSetRouteSin(particle);
    ParticleSetColorSin(particle);
    EXPECT_EQ(particle->isAlphaSin + particle->isScaleXSin + particle->isScaleYSin + particle->isRotationSin +
                  particle->isRouteSin + particle->isColorSin,
              6);
}

} // namespace
