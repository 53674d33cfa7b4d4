/*
 * Checks values that animate over time, from a single step toward a target to pulsars, percenters
 * and timers. They advance once per Update or Count call by a step scaled with the global
 * FrameDelta, where 1 is one frame at 60 a second. Durations are in milliseconds, so 100 ms takes
 * 6 calls. The fixture sets FrameDelta to 1 and restores it afterwards; tests that change it
 * affect the calls that follow.
 */
#include "App/values/Pulsar.h"

#include "App/base/FrameTime.h"
#include "platform/Random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

class PulsarTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = FrameDelta;
        FrameDelta = 1;
    }
    void TearDown() override { FrameDelta = saved_; }

private:
    float saved_ = 0;
};

TEST_F(PulsarTest, MoveTowardStopsAtTheTarget) {
    const float inf = std::numeric_limits<float>::infinity();
    // A factor of 0 or more scales the step itself; -1 takes FrameDelta instead, so 0.25 at delta
    // 2 moves 0.5. The step is always given as positive, and the target decides the direction. A
    // step past the target stops on it: 0.9 + 0.25 gives 1.
    const struct {
        float value, target, step, factor, delta, result;
    } cases[] = {
        {0, 1, 0.25f, 1, 1, 0.25f},
        {0, 1, 0.25f, 2, 1, 0.5f},
        {0, 1, 0.25f, 0, 1, 0},
        {0, 1, 0.25f, -1, 2, 0.5f},
        {0.9f, 1, 0.25f, -1, 1, 1},
        {1, 0, 0.25f, -1, 1, 0.75f},
        {0.1f, 0, 0.25f, -1, 1, 0},
        {0.5f, 0.5f, 9, -1, 1, 0.5f},
        {0, 1, 0.25f, -1, 100, 1},
        // A zero duration: the infinite step arrives at once, even with no time passed.
        {0, 1, inf, -1, 0, 1},
        {0, 1, inf, -1, 1, 1},
        {1, 0, inf, 0, 1, 0},
        {0.3f, 0.7f, 1, std::numeric_limits<float>::quiet_NaN(), 1, 0.7f},
    };
    for (const auto& c : cases) {
        FrameDelta = c.delta;
        const float result = MoveToward(c.value, c.target, c.step, c.factor);
        // Infinity times zero is NaN, which would stay in an animation for good. Such a step has
        // to land on the target instead.
        EXPECT_FALSE(std::isnan(result));
        EXPECT_FLOAT_EQ(result, c.result) << c.value << " -> " << c.target << " step " << c.step;
    }
}

TEST_F(PulsarTest, StepPerFrame) {
    EXPECT_FLOAT_EQ(StepPerFrame(1000, 60), 1.0f / 60);
    // 10 ms is 0.6 of a frame; whole-number division would make it 0.
    EXPECT_FLOAT_EQ(StepPerFrame(10, 60), 1.0f / 0.6f); // not integer arithmetic
    EXPECT_FLOAT_EQ(StepPerFrame(500, 30), 1.0f / 15);
    // No duration gives an infinite step, which MoveToward takes as arriving at once.
    EXPECT_TRUE(std::isinf(StepPerFrame(0, 60)));
}

TEST_F(PulsarTest, PulsarSweepsUpAndDown) {
    const auto pulsar = NewPulsar(0.05f, 0);
    EXPECT_EQ(pulsar->dp, 1);
    std::vector<float> values;
    for (int frame = 1; frame <= 40; ++frame)
        values.push_back(pulsar->Update());
    EXPECT_LT(values[18], 1);
    // 20 steps of 0.05 reach the top and 20 more the bottom. Both ends are hit exactly because the
    // step is clamped, and the direction turns in the call that reaches them.
    EXPECT_EQ(values[19], 1);
    EXPECT_GT(values[38], 0);
    EXPECT_EQ(values[39], 0);
    EXPECT_EQ(pulsar->dp, 1);

    const auto falling = NewPulsar(0.05f, 1);
    EXPECT_EQ(falling->dp, 0);
    EXPECT_FLOAT_EQ(falling->Update(), 0.95f);

    const auto half = NewPulsar(0.1f, 0.5f);
    EXPECT_EQ(half->dp, 0); // only a start of 0 rises

    FrameDelta = 100;
    // The step is now 10, far beyond the range, yet each call stops at an end and turns there.
    EXPECT_EQ(half->Update(), 0);
    EXPECT_EQ(half->Update(), 1);

    plat::SeedRandom(3);
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 50; ++i) {
        // A start of -1 picks one of the two ends at random, and dp must point away from it. The
        // fixed seed makes the 50 draws repeatable.
        const auto random = NewPulsar(0.1f, -1);
        EXPECT_TRUE(random->p == 0 || random->p == 1);
        EXPECT_EQ(random->dp, random->p == 0 ? 1 : 0);
        sawZero = sawZero || random->p == 0;
        sawOne = sawOne || random->p == 1;
    }
    EXPECT_TRUE(sawZero && sawOne);
}

TEST_F(PulsarTest, TimePulsarSweepsInItsTime) {
    plat::SeedRandom(11);
    const auto pulsar = NewTimePulsar(1000);
    EXPECT_EQ(pulsar->Time, 1000);
    EXPECT_EQ(pulsar->dp, pulsar->p == 0 ? 1 : 0);
    // The constructor starts at a random end, so the rise is set by hand.
    pulsar->p = 0;
    pulsar->dp = 1;
    EXPECT_FLOAT_EQ(pulsar->Update(), 1.0f / 60);
    // The loop stops when the direction turns, with 80 as a bound, since rounding may shift the
    // last step by a frame.
    for (int i = 0; i < 80 && pulsar->dp == 1; ++i)
        pulsar->Update();
    EXPECT_EQ(pulsar->p, 1);
    EXPECT_EQ(pulsar->dp, 0);

    // Zero time and no time passed: it still turns, never NaN.
    pulsar->Time = 0;
    FrameDelta = 0;
    // The pulsar was falling, so its infinite step goes to 0 first and then back to 1.
    EXPECT_EQ(pulsar->Update(), 0);
    EXPECT_EQ(pulsar->Update(), 1);
}

TEST_F(PulsarTest, AdvTimePulsarRampsAndHolds) {
    // 100 ms at 60 frames a second is 6 frame units per phase.
    const auto pulsar = NewAdvTimePulsar(100, 100, 100, 100);
    std::vector<float> out;
    std::vector<int> states;
    for (int frame = 0; frame < 26; ++frame) {
        out.push_back(pulsar->Update());
        states.push_back(pulsar->State);
    }
    EXPECT_NEAR(out[0], 1.0f / 6, 1e-5f);
    EXPECT_NEAR(out[4], 5.0f / 6, 1e-5f);
    EXPECT_EQ(out[5], 1); // reached: state 1, value reset
    EXPECT_EQ(states[5], 1);
    for (int i = 6; i <= 11; ++i)
        EXPECT_EQ(out[i], 1) << i;
    // The call that ends a hold still returns the held value; the fall shows in the next one.
    EXPECT_EQ(states[11], 2);
    EXPECT_NEAR(out[12], 5.0f / 6, 1e-5f);
    EXPECT_EQ(out[17], 0);
    EXPECT_EQ(states[17], 3);
    for (int i = 18; i <= 23; ++i)
        EXPECT_EQ(out[i], 0) << i;
    EXPECT_EQ(states[23], 0);
    EXPECT_NEAR(out[24], 1.0f / 6, 1e-5f);

    pulsar->State = 7;
    // An unknown state gives 0.
    EXPECT_EQ(pulsar->Update(), 0);
}

TEST_F(PulsarTest, PercenterRunsOnceThenIdles) {
    const auto percenter = NewPercenter(500, 0);
    // isWorking is 2 while running, 1 while waiting for the delay and 0 when idle.
    EXPECT_EQ(percenter->isWorking, 2);
    std::vector<float> out;
    for (int frame = 1; frame <= 32; ++frame)
        out.push_back(percenter->Update());
    for (int i = 0; i < 29; ++i) {
        EXPECT_LT(out[i], 1) << i;
        if (i > 0) {
            EXPECT_GT(out[i], out[i - 1]) << i;
        }
    }
    // 500 ms is 30 frames. The 1 is returned in a single call, after which Update gives 0 while p
    // stays at 1, so a caller must catch the end in that call.
    EXPECT_EQ(out[29], 1);
    EXPECT_EQ(out[30], 0);
    EXPECT_EQ(out[31], 0);
    EXPECT_EQ(percenter->isWorking, 0);
    EXPECT_EQ(percenter->p, 1);

    const auto delayed = NewPercenter(100, 100);
    EXPECT_EQ(delayed->isWorking, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(delayed->Update(), 0) << i;
    // The sixth waiting call changes the state without moving p, so the run begins with the
    // seventh.
    EXPECT_EQ(delayed->isWorking, 2);
    EXPECT_EQ(delayed->p, 0);
    EXPECT_NEAR(delayed->Update(), 1.0f / 6, 1e-5f);

    const auto idle = NewPercenter(0, 100);
    // With no duration there is nothing to run, so the delay is not waited for either.
    EXPECT_EQ(idle->isWorking, 0);
    EXPECT_EQ(idle->Update(), 0);

    // A zero run started by hand completes on its first frame, even with no time passed.
    FrameDelta = 0;
    idle->Start(0, 0);
    EXPECT_EQ(idle->Update(), 1);
    EXPECT_EQ(idle->isWorking, 0);
}

TEST_F(PulsarTest, TimersCountPeriods) {
    const auto timer = NewAppTimer(100);
    int ticks = 0;
    for (int frame = 1; frame <= 18; ++frame) {
        const int tick = timer->Update();
        ticks += tick;
        // 100 ms is 6 frames, so the ticks fall on frames 6, 12 and 18.
        if (frame % 6 == 0) {
            EXPECT_EQ(tick, 1) << frame;
        }
    }
    EXPECT_EQ(ticks, 3);

    const auto looping = NewAppPerTimer(100);
    for (int i = 0; i < 5; ++i)
        looping->Count(1);
    EXPECT_NEAR(looping->Per, 5.0f / 6, 1e-5f);
    // An argument of 1 starts over when full, while 0 below stays at 1.
    EXPECT_EQ(looping->Count(1), 0); // a full period starts over
    const auto once = NewAppPerTimer(100);
    for (int i = 0; i < 9; ++i)
        once->Count(0);
    EXPECT_EQ(once->Per, 1);
    // Reset takes a new duration and also empties the progress, so the next step is 1/60.
    once->Reset(1000);
    EXPECT_EQ(once->Time, 1000);
    EXPECT_EQ(once->Per, 0);
    EXPECT_FLOAT_EQ(once->Count(0), 1.0f / 60);
}

} // namespace
