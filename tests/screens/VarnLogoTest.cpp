// The title logo's steps on a hand-driven clock: how long each lasts, and that it plays once.
#include "screens/VarnLogo.h"

#include "App/base/FrameTime.h"

#include "tests/App/GameWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class LogoTest : public qvtest::GameWindow {
protected:
    // One frame of 1/60 s, then the logo's draw, which advances it.
    void Frame(TVarnLogo& logo) {
        Tick();
        UpdateFrameTime();
        logo.Draw();
    }
};

TEST_F(LogoTest, TheStepsFollowEachOtherOnTheirClockAndFramesAndTheEndStays) {
    TVarnLogo logo;
    AppMilliSecs();
    logo.Time = AppMilliSecs() + 1000;
    std::vector<int> changedAt; // the frame of each new state
    int state = logo.State;
    for (int frame = 1; frame <= 900; ++frame) {
        Frame(logo);
        if (logo.State != state) {
            changedAt.push_back(frame);
            state = logo.State;
        }
    }
    ASSERT_EQ(changedAt.size(), 5u);
    EXPECT_EQ(state, 5);
    // A second of waiting, then the drop of 100 frames, seen at 1 one frame later.
    EXPECT_NEAR(changedAt[0], 60 + 101, 1);
    EXPECT_NEAR(changedAt[1] - changedAt[0], 15, 1); // 250 ms
    EXPECT_NEAR(changedAt[2] - changedAt[1], 200, 1);
    EXPECT_NEAR(changedAt[3] - changedAt[2], 30, 1); // 500 ms
    EXPECT_NEAR(changedAt[4] - changedAt[3], 50, 1);
    // A later entry into the menu shows it complete.
    logo.Time = AppMilliSecs() + 1000;
    for (int frame = 0; frame < 200; ++frame)
        Frame(logo);
    EXPECT_EQ(logo.State, 5);
    EXPECT_EQ(logo.Per, 1);
}

} // namespace
