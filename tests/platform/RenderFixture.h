/*
 * Supplies the render tests with a parameterised fixture that opens a window per driver and
 * renderer, and with a pixel comparison that explains its failures. A test draws, reads the frame
 * back as a Pixmap and checks points with Near; TearDown shuts the layer down.
 */
#pragma once
// A small window on each headless renderer, with pictures made in code and pixels read back.
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace qvtest {

struct RenderTarget {
    const char* video;
    const char* renderer;
};

// opengl on the offscreen driver (EGL on Mesa), software on offscreen and on dummy.
inline const RenderTarget kRenderTargets[] = {
    {"offscreen", "opengl"}, {"offscreen", "software"}, {"dummy", "software"}};

// Joins the parts with an underscore, as in offscreen_opengl, because test names may not hold
// other punctuation.
inline std::string RenderTargetName(const testing::TestParamInfo<RenderTarget>& info) {
    return std::string(info.param.video) + "_" + info.param.renderer;
}

struct Rgb {
    int r, g, b;
};

inline Rgb RgbOf(std::uint32_t argb) {
    return {Red(argb), Green(argb), Blue(argb)};
}

// Each colour channel may differ by the tolerance on its own, and alpha is ignored. A point
// outside the frame fails with a message before any pixel is read.
inline testing::AssertionResult Near(const plat::Pixmap& frame, int x, int y, Rgb want, int tolerance = 2) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
        return testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the frame";
    }
    const Rgb got = RgbOf(frame.at(x, y));
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", " << got.b
           << "), want (" << want.r << ", " << want.g << ", " << want.b << ")";
}

class RenderTest : public testing::TestWithParam<RenderTarget> {
protected:
    static constexpr int kW = 320, kH = 240;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenTestWindow(GetParam().video, GetParam().renderer, kW, kH));
        // A missing renderer is only noted, and the test goes on with the one that was opened.
        if (plat::RendererName() != GetParam().renderer) {
            std::printf("note: renderer %s is unavailable here; drawing on %s\n", GetParam().renderer,
                        plat::RendererName().c_str());
        }
        plat::CurrentPen().font = nullptr;
    }
    void TearDown() override { plat::Shutdown(); }

    static plat::ImageRef Picture(const std::vector<std::uint32_t>& argb, int w, int h, int flags = 0) {
        return plat::CreateImage(argb.data(), w, h, flags);
    }
};

} // namespace qvtest
