#include "effects/CatapultBalls.h"
#include "effects/SummaryStars.h"
#include "effects/TownClouds.h"
#include "effects/TownSparkles.h"
#include "platform/Random.h"
#include "tests/effects/EffectKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

class ScreenEffects : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SeedRandom(11);
        FrameDelta = 1;
        plat::ResetPen();
    }
    void TearDown() override {
        TownSparklesList.clear();
        TownCloudsList.clear();
        CatapultBallsList.clear();
        ClearSummaryStars();
        TownCoverPixmap = {};
        TownSparkleNextTime = 0;
        ClearParticles(TownParticles.get());
    }
    qvtest::HandClock clock;
};

plat::Pixmap Filled(int w, int h, std::uint32_t value) {
    plat::Pixmap p;
    p.width = w, p.height = h;
    p.argb.assign(static_cast<std::size_t>(w) * h, value);
    return p;
}

// Only exactly transparent white forbids a sparkle; every other pixel allows one.
TEST_F(ScreenEffects, SparklesFollowTheCoverMask) {
    const std::uint32_t kinds[] = {0x00FFFFFF, 0x00000000, 0xFF000000, 0xFFFFFFFF, 0x80FFFFFF, 0x01FFFFFF};
    TownCoverPixmap = Filled(594, 242, 0);
    for (int b = 0; b < 242; ++b)
        for (int a = 0; a < 594; ++a)
            TownCoverPixmap.argb[static_cast<std::size_t>(b) * 594 + a] = kinds[a % 6];
    for (int i = 0; i < 3000; ++i)
        TTownSparkle::AddNew();
    std::map<std::uint32_t, int> hits;
    for (const TownSparkleRef& s : TownSparklesList) {
        const int a = s->x - 602, b = s->y - 36;
        ASSERT_TRUE(a >= 0 && a < 594 && b >= 0 && b < 242);
        ++hits[TownCoverPixmap.at(a, b)];
        EXPECT_TRUE(s->Scale >= 0.25f && s->Scale < 0.5f);
        EXPECT_FLOAT_EQ(s->dScale, 0);
    }
    EXPECT_EQ(hits.count(0x00FFFFFF), 0u);
    for (const std::uint32_t allowed : {0x00000000u, 0xFF000000u, 0xFFFFFFFFu, 0x80FFFFFFu, 0x01FFFFFFu})
        EXPECT_GT(hits[allowed], 0) << std::hex << allowed;
}

// A mask smaller than the sampled area gets no sparkle beyond its edge.
TEST_F(ScreenEffects, SparklesStayInsideASmallMask) {
    TownCoverPixmap = Filled(100, 50, 0xFFFFFFFF);
    for (int i = 0; i < 3000; ++i)
        TTownSparkle::AddNew();
    ASSERT_FALSE(TownSparklesList.empty());
    for (const TownSparkleRef& s : TownSparklesList) {
        EXPECT_LT(s->x - 602, 100);
        EXPECT_LT(s->y - 36, 50);
    }
}

// A mask that did not load, or whose pixels do not match its size, places nothing.
TEST_F(ScreenEffects, NoSparklesWithoutAMask) {
    TownCoverPixmap = {};
    for (int i = 0; i < 500; ++i)
        TTownSparkle::AddNew();
    EXPECT_TRUE(TownSparklesList.empty());
    TownCoverPixmap.width = 594;
    TownCoverPixmap.height = 242;
    for (int i = 0; i < 500; ++i)
        TTownSparkle::AddNew();
    EXPECT_TRUE(TownSparklesList.empty());
    EXPECT_FALSE(plat::LoadPixmap("no/such/cover.png", TownCoverPixmap));
    TTownSparkle::DrawAll();
    EXPECT_TRUE(TownSparklesList.empty());
}

// At most one batch of ten tries per pass, however long the clock jumped.
TEST_F(ScreenEffects, OneBatchPerPass) {
    TownCoverPixmap = Filled(594, 242, 0xFFFFFFFF);
    clock.Advance(1000);
    TTownSparkle::DrawAll();
    EXPECT_EQ(TownSparklesList.size(), 10u);
    TTownSparkle::DrawAll();
    EXPECT_EQ(TownSparklesList.size(), 10u);
    clock.Advance(21);
    TTownSparkle::DrawAll();
    EXPECT_EQ(TownSparklesList.size(), 20u);
}

// A sparkle shrinks to nothing over 34 passes and leaves on the 35th; the pen is put back.
TEST_F(ScreenEffects, SparkleLifeAndPen) {
    TownCoverPixmap = Filled(594, 242, 0xFFFFFFFF);
    clock.Advance(1000);
    TTownSparkle::DrawAll();
    const TownSparkleRef first = TownSparklesList.front();
    TownSparkleNextTime = 1 << 30;
    for (int pass = 2; pass <= 34; ++pass)
        TTownSparkle::DrawAll();
    EXPECT_FLOAT_EQ(first->p, 1);
    EXPECT_EQ(TownSparklesList.size(), 10u);
    TTownSparkle::DrawAll();
    EXPECT_TRUE(TownSparklesList.empty());
    const plat::Pen& pen = plat::CurrentPen();
    EXPECT_EQ(pen.blend, plat::Blend::Alpha);
    EXPECT_FLOAT_EQ(pen.rotation, 0);
    EXPECT_FLOAT_EQ(pen.scale.x, 1);
    EXPECT_FLOAT_EQ(pen.alpha, 1);
}

// The first pass makes 48 clouds in the sky band; past x 1500 one comes back at -342.
TEST_F(ScreenEffects, CloudsFillTheSkyAndWrap) {
    TTownCloud::DrawAll();
    ASSERT_EQ(TownCloudsList.size(), 48u);
    for (const TownCloudRef& c : TownCloudsList) {
        EXPECT_TRUE(c->y >= 0 && c->y <= 64);
        EXPECT_TRUE(c->x >= -171 && c->x <= 1195.25f);
        EXPECT_TRUE(c->rSpeed >= -0.15f && c->rSpeed < 0.2f);
        EXPECT_TRUE(c->scale >= 1 && c->scale < 1.5f);
    }
    const TownCloudRef cloud = TownCloudsList.front();
    cloud->x = 1499.9f;
    cloud->ax = 0.25f;
    cloud->y = 33;
    TTownCloud::DrawAll();
    EXPECT_FLOAT_EQ(cloud->x, -342);
    EXPECT_FLOAT_EQ(cloud->y, 33);
    EXPECT_TRUE(cloud->ax >= 0.1f && cloud->ax < 0.25f);
    EXPECT_EQ(TownCloudsList.size(), 48u);
}

// A ball flies its arc in 100 passes, bursts on the next, and is drawn there once more.
TEST_F(ScreenEffects, CatapultBallFliesAndBursts) {
    const CatapultBallRef ball = CreateCatapultBall(1000, 500, -1);
    EXPECT_FLOAT_EQ(ball->x1, 1001);
    EXPECT_FLOAT_EQ(ball->y1, 412);
    EXPECT_TRUE(std::abs(ball->x2 - 541) <= 32);
    EXPECT_TRUE(std::abs(ball->y2 - 212) <= 32);
    EXPECT_FLOAT_EQ(ball->mx, (ball->x1 + ball->x2) / 2);
    EXPECT_FLOAT_EQ(ball->my, (ball->y1 + ball->y2) / 2 - 384);
    ClearParticles(TownParticles.get());
    // 100 steps of 0.01, give or take the rounding of their sum.
    int passes = 0;
    while (ball->p < 1 && passes < 200) {
        DrawCatapultBalls();
        ++passes;
    }
    EXPECT_TRUE(passes == 100 || passes == 101) << passes;
    EXPECT_FLOAT_EQ(ball->x, ball->x2);
    EXPECT_TRUE(qvtest::LiveAlpha(*TownParticles).empty());
    EXPECT_EQ(CatapultBallsList.size(), 1u);
    const CatapultBallRef second = CreateCatapultBall(0, 500, 1);
    DrawCatapultBalls();
    EXPECT_TRUE(CatapultBallsList.size() == 1u && CatapultBallsList.front() == second);
    EXPECT_FLOAT_EQ(second->p, 0.01f);
    EXPECT_FLOAT_EQ(ball->x, ball->x2);
    EXPECT_EQ(qvtest::LiveAlpha(*TownParticles).size(), 6u);
    for (const TParticle* p : qvtest::LiveAlpha(*TownParticles)) {
        EXPECT_FLOAT_EQ(p->ox, std::trunc(ball->x2));
        EXPECT_EQ(p->lifeTime, 2000);
    }
    EXPECT_TRUE(qvtest::LiveLight(*TownParticles).empty());
}

TEST_F(ScreenEffects, RightHandBallEndsLower) {
    const CatapultBallRef ball = CreateCatapultBall(100, 500, 1);
    EXPECT_FLOAT_EQ(ball->x1, 99);
    EXPECT_TRUE(std::abs(ball->x2 - 559) <= 32);
    EXPECT_TRUE(std::abs(ball->y2 - 322) <= 32);
}

// A delayed star waits on the game clock, then spins two turns plus its own into place.
TEST_F(ScreenEffects, SummaryStarWaitsThenSpinsIn) {
    const SummaryStarRef star = AddSummaryStar(581, 302, 15, 1500);
    clock.Advance(1499);
    DrawSummaryStars(0);
    EXPECT_FLOAT_EQ(star->per, 0);
    PauseAppClock();
    clock.Advance(5000); // while the game clock is paused
    PauseAppClock();
    DrawSummaryStars(0);
    EXPECT_FLOAT_EQ(star->per, 0);
    clock.Advance(1);
    for (int pass = 0; pass < 101; ++pass)
        DrawSummaryStars(0);
    EXPECT_FLOAT_EQ(star->per, 1);
    EXPECT_FLOAT_EQ(star->Rot, 735);
    EXPECT_FLOAT_EQ(star->ScaleX, 1);
    EXPECT_FLOAT_EQ(star->Alpha, 1);
    ClearSummaryStars();
    EXPECT_TRUE(SummaryStarsList.empty());
}

} // namespace
