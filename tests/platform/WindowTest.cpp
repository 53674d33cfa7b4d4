#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

TEST(Window, NothingOpensBeforeStart) {
    plat::Shutdown();
    EXPECT_FALSE(plat::Started());
    EXPECT_FALSE(plat::OpenWindow(640, 480, false));
    EXPECT_FALSE(plat::WindowOpen());
    EXPECT_EQ(plat::OutputPixels().x, 0);
    EXPECT_EQ(plat::RendererName(), "");
    plat::Present(); // harmless without a window
    plat::Clear();
}

TEST(Window, TitleAndIconBeforeAndAfterTheWindow) {
    plat::Shutdown();
    plat::SetTitle("Quorvane II \xE2\x80\x94 test");
    EXPECT_EQ(plat::Title(), "Quorvane II \xE2\x80\x94 test");
    const unsigned char icon[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    plat::SetIcon(icon, 2, 2);
    ASSERT_TRUE(plat::Start({"offscreen", "software", false}));
    ASSERT_TRUE(plat::OpenWindow(320, 200, false));
    EXPECT_TRUE(plat::WindowOpen());
    EXPECT_FALSE(plat::IsFullScreen());
    EXPECT_EQ(plat::OutputPixels().x, 320);
    EXPECT_EQ(plat::OutputPixels().y, 200);
    EXPECT_GT(plat::DesktopSize().x, 0);
    plat::SetTitle("second");
    EXPECT_EQ(plat::Title(), "second");
    plat::Shutdown();
    EXPECT_FALSE(plat::WindowOpen());
}

// Presents that return at once (no display, no vsync wait) are held to 60 a second.
TEST(Window, PacedPresentsSleepToSixtyASecond) {
    plat::Shutdown();
    ASSERT_TRUE(plat::Start({"offscreen", "software", true}));
    ASSERT_TRUE(plat::OpenWindow(64, 64, false));
    plat::Present();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 12; ++i)
        plat::Present();
    const auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 11 * 1000.0 / 60);
    plat::Shutdown();
}

// The software renderer named through SDL's own variable (as a player without a GPU driver
// sets it) puts its frames straight on the window, not through a hidden GL renderer of SDL's.
TEST(Window, ASoftwareRendererAskedOfSdlDrawsStraightToTheWindow) {
    plat::Shutdown();
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    const bool started = plat::Start({"offscreen", "", false}) && plat::OpenWindow(64, 64, false);
    ::unsetenv("SDL_RENDER_DRIVER");
    ASSERT_TRUE(started);
    EXPECT_EQ(plat::RendererName(), "software");
    const char* const acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    ASSERT_NE(acceleration, nullptr);
    EXPECT_STREQ(acceleration, "0");
    plat::Shutdown();
}

} // namespace
