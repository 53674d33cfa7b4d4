#pragma once
// Pixels as the platform stores them (0xAARRGGBB), and a small window to draw them into.
#include "platform/Draw.h"
#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace qvtest {

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
inline int Red(std::uint32_t p) {
    return static_cast<int>((p >> 16) & 255);
}
inline int Green(std::uint32_t p) {
    return static_cast<int>((p >> 8) & 255);
}
inline int Blue(std::uint32_t p) {
    return static_cast<int>(p & 255);
}

// A w x h window on the given driver and renderer, unpaced, its view one pixel per pixel, the pen
// reset. Call it under ASSERT_NO_FATAL_FAILURE.
inline void OpenTestWindow(const char* video, const char* renderer, int w, int h) {
    plat::Shutdown();
    plat::StartOptions options;
    options.video = video;
    options.renderer = renderer;
    options.pace = false;
    ASSERT_TRUE(plat::Start(options)) << SDL_GetError();
    ASSERT_TRUE(plat::OpenWindow(w, h, false)) << SDL_GetError();
    plat::SetView({{static_cast<float>(w), static_cast<float>(h)}, {0, 0}, {0, 0, 0, 0}});
    plat::ResetPen();
}

} // namespace qvtest
