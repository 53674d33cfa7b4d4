/*
 * Drives the frame timer and the game clock from a fake millisecond clock, so every elapsed time
 * is known exactly. UpdateFrameTime turns the time between calls into FrameDelta, while
 * AppMilliSecs advances the game clock on each read. Both keep their state in globals, which the
 * fixture sets up again for each test.
 */
#include "App/base/FrameTime.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

// A hand-driven clock; it starts well above 0, which the game clock reads as "not started".
class FrameTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetClockForTests([this] { return now; });
        DeltaTime = TDeltaTime::Create(60);
        // These globals outlive a test; a leftover last reading would make the next test's first
        // tick count a step.
        AppClock = AppClockSum = AppClockLastMs = AppClockStep = 0;
    }
    void TearDown() override {
        DeltaTime.reset();
        plat::SetClockForTests({});
    }
    int now = 5000;
};

TEST_F(FrameTimeTest, FrameDeltaIsTheFrameInSixtiethsOfASecondUnclamped) {
    UpdateFrameTime(); // the first update measures from 0
    // 5000 ms at 60 frames a second is 5000 * 60 / 1000 = 300.
    EXPECT_FLOAT_EQ(FrameDelta, 300.0f);
    const struct {
        int stepMs;
        float delta;
    } cases[] = {{16, 0.96f}, {17, 1.02f}, {33, 1.98f}, {100, 6.0f}, {0, 0.0f}, {1000, 60.0f}};
    for (const auto& c : cases) {
        now += c.stepMs;
        UpdateFrameTime();
        EXPECT_NEAR(FrameDelta, c.delta, 1e-4) << c.stepMs << " ms";
        EXPECT_EQ(DeltaTime->ElapsedTime, c.stepMs);
    }
}

TEST_F(FrameTimeTest, ResetDeltaMakesTheNextFrameMeasureOnlyItself) {
    UpdateFrameTime();
    now += 500; // a long set-up
    // Swallows the 500 ms, so the next frame gives 16 * 0.06 = 0.96 and not 30.96.
    ResetDelta();
    EXPECT_FLOAT_EQ(FrameDelta, 0.0f);
    now += 16;
    UpdateFrameTime();
    EXPECT_NEAR(FrameDelta, 0.96f, 1e-4);
}

TEST_F(FrameTimeTest, FramesAreCountedPerWholeSecond) {
    for (int i = 0; i < 200; ++i) {
        now += 16;
        UpdateFrameTime();
    }
    // A second holds 62.5 frames of 16 ms, and only whole frames are counted.
    EXPECT_EQ(GetFPS(), 62);
    EXPECT_EQ(DeltaTime->FPS(), DeltaTime->CurrFps);
}

TEST_F(FrameTimeTest, EveryTimerJoinsTheListAndLeavesItWhenDestroyed) {
    ASSERT_EQ(AllDeltaTimes.size(), 1u);
    {
        auto second = TDeltaTime::Create(30);
        EXPECT_EQ(AllDeltaTimes.size(), 2u);
        EXPECT_FLOAT_EQ(second->dDelta, 1000.0f / 30);
        second->SetFPS(50);
        EXPECT_FLOAT_EQ(second->dFps, 50);
        EXPECT_FLOAT_EQ(second->dDelta, 20);
    }
    // The list holds plain pointers, so a destroyed timer must not stay in it.
    ASSERT_EQ(AllDeltaTimes.size(), 1u);
    EXPECT_EQ(AllDeltaTimes.front(), DeltaTime.get());
}

TEST_F(FrameTimeTest, GameClockAddsStepsAndSkipsTimeWhilePaused) {
    EXPECT_EQ(AppMilliSecs(), 0); // the first tick starts from now
    now += 10;
    EXPECT_EQ(AppMilliSecs(), 10);
    now += 25;
    EXPECT_EQ(AppMilliSecs(), 35);
    EXPECT_EQ(GetAppClockStep(), 25);
    // The next read after a pause adds nothing, whatever time has passed; counting resumes from
    // there, so 35 + 7 = 42.
    PauseAppClock();
    now += 5000; // inactive
    EXPECT_EQ(AppMilliSecs(), 35);
    EXPECT_EQ(GetAppClockStep(), 0);
    now += 7;
    EXPECT_EQ(AppMilliSecs(), 42);
    EXPECT_EQ(AppClock, 42);
}

TEST_F(FrameTimeTest, EveryClockReadTicks) {
    AppMilliSecs();
    now += 3;
    const int first = AppMilliSecs();
    now += 4;
    EXPECT_EQ(AppMilliSecs(), first + 4); // two reads in one frame differ
}

TEST_F(FrameTimeTest, ClockRunningBackwardsStillAdvancesTheGameClock) {
    AppMilliSecs();
    now += 20;
    AppMilliSecs();
    now -= 5;
    // The step of -5 is counted by its size: 20 + 5 = 25.
    EXPECT_EQ(AppMilliSecs(), 25);
}

} // namespace
