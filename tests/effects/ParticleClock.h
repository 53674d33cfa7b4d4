#pragma once
// A game clock that moves only when the test says so.
#include "App/FrameTime.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

class ParticleClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetClockForTests([this] { return wall_; });
        PauseAppClock();
        start_ = AppMilliSecs();
    }
    void TearDown() override { plat::SetClockForTests({}); }

    // Game-clock milliseconds since the test began.
    int Elapsed() { return AppMilliSecs() - start_; }
    void Advance(const int ms) { wall_ += ms; }
    // Moves the wall clock while the game clock is held.
    void AdvancePaused(const int ms) {
        AppMilliSecs(); // takes in what passed before the pause
        wall_ += ms;
        PauseAppClock();
    }
    int Start() const { return start_; }

private:
    int wall_ = 5000;
    int start_ = 0;
};
