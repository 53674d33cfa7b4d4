#pragma once
// Shared by the effect tests: a game clock held by hand and a look at what a package holds.
#include "App/base/FrameTime.h"
#include "effects/ParticleSpawn.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace qvtest {

// The game clock stands at whatever the test sets; reading it does not move it.
class HandClock {
public:
    HandClock() {
        plat::SetClockForTests([this] { return now_; });
        PauseAppClock();
        base_ = AppMilliSecs();
    }
    ~HandClock() {
        plat::SetClockForTests({});
        PauseAppClock();
    }
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;

    // Game-clock milliseconds since the fixture was made.
    int Elapsed() { return AppMilliSecs() - base_; }
    void Advance(int ms) { now_ += ms; }
    // Moves the wall clock while the game clock is held.
    void AdvancePaused(int ms) {
        AppMilliSecs(); // takes in what passed before the pause
        now_ += ms;
        PauseAppClock();
    }
    // The game clock when the fixture was made.
    int Start() const { return base_; }

private:
    int now_ = 100000;
    int base_ = 0;
};

inline std::vector<const TParticle*> Live(const std::vector<TParticle>& pool) {
    std::vector<const TParticle*> live;
    for (const TParticle& p : pool)
        if (p.isOnUse) live.push_back(&p);
    return live;
}
inline std::vector<const TParticle*> LiveLight(const TParticlePackage& package) {
    return Live(package.lightBlend_particles);
}
inline std::vector<const TParticle*> LiveAlpha(const TParticlePackage& package) {
    return Live(package.alphaBlend_particles);
}

} // namespace qvtest

// A test whose game clock moves only when it says so.
class ParticleClockTest : public ::testing::Test, protected qvtest::HandClock {};
