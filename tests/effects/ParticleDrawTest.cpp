// What a package's draw puts on the screen, read back from the software renderer.
#include "App/image/Img.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleSpawn.h"
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/effects/EffectKit.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using qvtest::Blue;
using qvtest::Green;
using qvtest::Red;

// Each test gets a new fixture, and so a new package. The clock stands still unless a test
// advances it, which keeps particle ages exact.
class ParticleDrawTest : public ParticleClockTest {
protected:
    static constexpr int kW = 200, kH = 120;
    ParticlePackageRef package = CreateParticlePackage(4);

    void SetUp() override {
        ParticleClockTest::SetUp();
        // An ASSERT inside a helper leaves only that helper; this wrapper makes its failure stop
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(qvtest::OpenTestWindow("dummy", "software", kW, kH));
        // The grey level 40 is the background that the expected colours below are worked out from.
        plat::Clear(40, 40, 40);
        // Picture 0: an opaque white 8 x 8 square, centred.
        const std::vector<std::uint32_t> white(64, 0xFFFFFFFFu);
        auto img = std::make_shared<TImg>();
        img->image = plat::CreateImage(white.data(), 8, 8, plat::ImageDefault);
        img->w = 8;
        img->h = 8;
        MidHandleImg(*img);
        ParticleImages = {img};
    }
    // Undoes SetUp in reverse: the pictures and pen go before the platform shuts down, and the
    // clock is restored last.
    void TearDown() override {
        ParticleImages.clear();
        plat::ResetPen();
        plat::Shutdown();
        ParticleClockTest::TearDown();
    }

    // Both points are made the same, so the particle sits exactly at (x1, y1). The lifetime and
    // package given by the caller are overwritten.
    TParticle* Spot(TParticleSpawn spawn) {
        spawn.x2 = spawn.x1;
        spawn.y2 = spawn.y1;
        spawn.isUsingBothPoints = -1;
        spawn.lifeTime = 1000;
        spawn.package = package.get();
        return SpawnParticle(spawn);
    }
};

TEST_F(ParticleDrawTest, TheLightPoolAddsOverTheAlphaPoolWhateverTheSpawnOrder) {
    // The light particle is spawned first on purpose. Drawn in spawn order, the opaque red would
    // cover it and leave green at 0; drawn after the red, it adds up to yellow.
    ASSERT_NE(
        Spot({.x1 = 50, .y1 = 50, .r1 = 0, .g1 = 255, .b1 = 0, .r2 = 0, .g2 = 255, .b2 = 0, .blend = 4}),
        nullptr);
    ASSERT_NE(
        Spot({.x1 = 50, .y1 = 50, .r1 = 255, .g1 = 0, .b1 = 0, .r2 = 255, .g2 = 0, .b2 = 0, .blend = 3}),
        nullptr);
    package->draw();
    EXPECT_EQ(package->Counter, 2);
    const std::uint32_t p = plat::ReadFrame().at(50, 50);
    EXPECT_EQ(Red(p), 255);
    EXPECT_EQ(Green(p), 255);
    EXPECT_EQ(Blue(p), 0);
}

TEST_F(ParticleDrawTest, HalfAlphaBlendsOverAndHalfLightAdds) {
    Spot({.x1 = 30,
          .y1 = 30,
          .r1 = 255,
          .g1 = 0,
          .b1 = 0,
          .r2 = 255,
          .g2 = 0,
          .b2 = 0,
          .a1 = 0.5f,
          .a2 = 0.5f,
          .blend = 3});
    Spot({.x1 = 90, .y1 = 30, .a1 = 0.5f, .a2 = 0.5f, .blend = 4});
    package->draw();
    const plat::Pixmap frame = plat::ReadFrame();
    // Half of 255 over half of 40 gives 147.5 for red, and green keeps half of the background, 20.
    // The light particle adds instead: 40 + 127.5 = 167.5.
    EXPECT_NEAR(Red(frame.at(30, 30)), 147, 2);
    EXPECT_NEAR(Green(frame.at(30, 30)), 20, 2);
    EXPECT_NEAR(Green(frame.at(90, 30)), 167, 2);
    // The square around x = 90 spans 86 to 94, so this pixel is still background.
    EXPECT_EQ(Green(frame.at(110, 30)), 40);
}

TEST_F(ParticleDrawTest, ThePackageAlphaAndOffsetApplyToEveryParticle) {
    Spot({.x1 = 20, .y1 = 20, .blend = 4});
    package->PackageAlpha = 0.5f;
    package->Ax = 100;
    package->Ay = 40;
    package->draw();
    const plat::Pixmap frame = plat::ReadFrame();
    // The offset moves the square from (20, 20) to (120, 60), so nothing may be drawn at the old
    // place.
    EXPECT_EQ(Green(frame.at(20, 20)), 40);
    EXPECT_NEAR(Green(frame.at(120, 60)), 167, 2);
    // The pen is left as the last particle set it.
    EXPECT_FLOAT_EQ(plat::CurrentPen().alpha, 0.5f);
    EXPECT_EQ(plat::CurrentPen().blend, plat::Blend::Light);
}

TEST_F(ParticleDrawTest, ScaleAndColourReachThePen) {
    Spot({.x1 = 100,
          .y1 = 60,
          .r1 = 0,
          .g1 = 0,
          .b1 = 0,
          .r2 = 0,
          .g2 = 0,
          .b2 = 200,
          .sx1 = 2,
          .sx2 = 2,
          .sy1 = 1,
          .sy2 = 1,
          .blend = 3});
    // Takes the particle to the very end of its 1000 ms life, where it is still drawn and has its
    // end colour, blue 200. At the start it would be black.
    Advance(1000);
    package->draw();
    const plat::Pixmap frame = plat::ReadFrame();
    // The 8 x 8 square doubled in width covers x 92 to 108 and y 56 to 64. So 7 pixels to either
    // side is inside, while 9 to the left or 5 down is outside.
    EXPECT_EQ(Blue(frame.at(100 - 7, 60)), 200);
    EXPECT_EQ(Blue(frame.at(100 + 7, 60)), 200);
    EXPECT_EQ(Blue(frame.at(100 - 9, 60)), 40);
    EXPECT_EQ(Blue(frame.at(100, 60 + 5)), 40);
}

TEST_F(ParticleDrawTest, APictureIndexTheListLacksDrawsNothing) {
    // The list holds one picture, so 3 lies past its end and -1 before its start.
    Spot({.n = 3, .x1 = 50, .y1 = 50, .blend = 4});
    Spot({.n = -1, .x1 = 50, .y1 = 50, .blend = 4});
    package->draw();
    EXPECT_EQ(Green(plat::ReadFrame().at(50, 50)), 40);
}

TEST_F(ParticleDrawTest, EveryLightParticleIsDrawnWhicheverPicturesThePoolHolds) {
    // The three entries share one picture, so every valid index looks the same and only the index
    // handling is tested.
    ParticleImages.push_back(ParticleImages[0]);
    ParticleImages.push_back(ParticleImages[0]);
    const ParticlePackageRef wide = CreateParticlePackage(6);
    // Indexes repeat out of order with a missing one in between, so a draw that groups particles
    // by picture must still reach them all. The squares are 30 pixels apart and 8 wide, so none
    // hides another.
    const int pictures[] = {2, 0, 2, -1, 0, 1};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(SpawnParticle({.n = pictures[i],
                                 .x1 = 20 + 30 * i,
                                 .y1 = 80,
                                 .x2 = 20 + 30 * i,
                                 .y2 = 80,
                                 .blend = 4,
                                 .lifeTime = 1000,
                                 .package = wide.get(),
                                 .isUsingBothPoints = -1}),
                  nullptr);
    }
    wide->draw();
    // The particle with index -1 is counted too, although it draws nothing.
    EXPECT_EQ(wide->Counter, 6);
    const plat::Pixmap frame = plat::ReadFrame();
    for (int i = 0; i < 6; ++i) {
        // Full light on the background, 40 + 255, stops at 255; the place of the missing picture
        // stays 40.
        EXPECT_EQ(Green(frame.at(20 + 30 * i, 80)), pictures[i] < 0 ? 40 : 255) << "particle " << i;
    }
}

} // namespace
