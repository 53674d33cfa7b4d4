#pragma once
// A small window on the dummy video driver with the software renderer, for the board's drawing
// tests, and solid pictures written where a test can name them.
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace m3test {

// A w x h window whose view is one unit a pixel, cleared to black.
inline void OpenDrawWindow(int w, int h) {
    plat::Shutdown();
    plat::StartOptions options;
    options.video = "dummy";
    options.renderer = "software";
    options.pace = false;
    ASSERT_TRUE(plat::Start(options));
    ASSERT_TRUE(plat::OpenWindow(w, h, false));
    plat::SetView({{static_cast<float>(w), static_cast<float>(h)}, {0, 0}, {0, 0, 0, 0}});
    plat::ResetPen();
    plat::Clear(0, 0, 0);
}

// A solid square picture in the folder; returns its path.
inline std::string Square(qvtest::TempDir& dir, const std::string& name, int size, std::uint32_t argb) {
    plat::Pixmap p;
    p.width = p.height = size;
    p.argb.assign(static_cast<std::size_t>(size * size), argb);
    const std::string path = dir.path() + "/" + name;
    EXPECT_TRUE(plat::SavePixmapPng(path, p));
    return path;
}

} // namespace m3test
