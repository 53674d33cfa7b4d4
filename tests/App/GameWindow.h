#pragma once
// A software-rendered game window (the offscreen video driver of the tests) with the game's virtual screen, a
// hand-driven clock and pixels read back, for the screens' frame tests.
#include "App/base/FrameTime.h"
#include "App/image/VirtualScreen.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Window.h"

#include "tests/App/KeepDrivers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace qvtest {

class GameWindow : public ::testing::Test {
protected:
    void OpenGameWindow(int w, int h) {
        plat::Shutdown();
        plat::StartOptions options;
        options.renderer = "software";
        options.pace = false;
        ASSERT_TRUE(plat::Start(options));
        SetGraphicsMode(w, h, 1024, 768, false, 2);
        plat::ResetPen();
        plat::CurrentPen().font = nullptr;
    }
    void SetUp() override {
        plat::SetClockForTests([this] { return now; });
        DeltaTime = TDeltaTime::Create(60);
        OpenGameWindow(windowW, windowH);
    }
    void TearDown() override {
        DeltaTime.reset();
        plat::SetClockForTests({});
        plat::Shutdown();
    }
    // One frame of 1/60 s on the clock, in whole milliseconds.
    void Tick() {
        const int before = (ticks * 1000 + 30) / 60;
        ++ticks;
        now += (ticks * 1000 + 30) / 60 - before;
    }
    // The pixel that shows the design point (x, y).
    static std::uint32_t At(const plat::Pixmap& frame, float x, float y) {
        const plat::ViewSetup& view = plat::View();
        const float sx = static_cast<float>(frame.width) / view.resolution.x;
        const float sy = static_cast<float>(frame.height) / view.resolution.y;
        const int px = static_cast<int>(std::floor(sx * (view.origin.x + x)));
        const int py = static_cast<int>(std::floor(sy * (view.origin.y + y)));
        return frame.at(px, py);
    }

    int windowW = 1366, windowH = 768; // the window SetUp opens
    int now = 100000;
    int ticks = 0;
};

} // namespace qvtest
