/*
 * Checks how a 1024 x 768 design area is placed on outputs of other sizes. LayoutVirtualScreen
 * turns the output size, the design size and a mode into a scale, offsets and a view; the tests
 * compare these with worked values and then map single design points to pixels through them.
 */
#include "App/image/VirtualScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualScreen, LayoutForEveryModeAndOutput) {
    // Offsets are in design units, not pixels. In mode 2, 1920 x 1080 gives scale 1080 / 768 =
    // 1.40625 and offset (1920 / 1.40625 - 1024) / 2 = 170.67. Mode 6 cuts that scale to 1, giving
    // (1920 - 1024) / 2 = 448. Mode 3 adds a viewport, whose left edge uses the offset cut to 170
    // before scaling.
    const struct {
        float gw, gh;
        int mode;
        float scale, offsetX, offsetY;
        plat::Rect viewport; // pixels; w 0 = the whole output
    } cases[] = {
        {1366, 768, 2, 1, 171, 0, {}},
        {1920, 1080, 2, 1.40625f, 170.6667f, 0, {}},
        {1280, 1024, 2, 1.25f, 0, 25.6f, {}},
        {2560, 1080, 2, 1.40625f, 398.2222f, 0, {}},
        {1024, 768, 2, 1, 0, 0, {}},
        {1920, 1080, 6, 1, 448, 156, {}},
        {800, 600, 6, 1, -112, -84, {}}, // whole-pixel scales never go below 1
        {2048, 1600, 4, 2, 0, 16, {}},
        {1366, 768, 3, 1, 171, 0, {171, 0, 1024, 768}},
        {1920, 1080, 3, 1.40625f, 170.6667f, 0, {170 * 1.40625f, 0, 1440, 1080}},
    };
    for (const auto& c : cases) {
        const TVirtualScreenLayout l = LayoutVirtualScreen({c.gw, c.gh}, 1024, 768, c.mode);
        SCOPED_TRACE(testing::Message() << c.gw << "x" << c.gh << " mode " << c.mode);
        EXPECT_NEAR(l.scale, c.scale, 1e-4);
        EXPECT_NEAR(l.offsetX, c.offsetX, 1e-3);
        EXPECT_NEAR(l.offsetY, c.offsetY, 1e-3);
        EXPECT_NEAR(l.view.origin.x, c.offsetX, 1e-3);
        EXPECT_NEAR(l.view.origin.y, c.offsetY, 1e-3);
        EXPECT_NEAR(l.view.resolution.x, c.gw / c.scale, 1e-2);
        EXPECT_NEAR(l.view.resolution.y, c.gh / c.scale, 1e-2);
        EXPECT_NEAR(l.view.viewport.x, c.viewport.x, 1e-3);
        EXPECT_NEAR(l.view.viewport.y, c.viewport.y, 1e-3);
        EXPECT_NEAR(l.view.viewport.w, c.viewport.w, 1e-3);
        EXPECT_NEAR(l.view.viewport.h, c.viewport.h, 1e-3);
    }
}

TEST(VirtualScreen, ModeZeroStretchesTheDesignAreaOverTheOutput) {
    const TVirtualScreenLayout l = LayoutVirtualScreen({800, 600}, 1024, 768, 0);
    // The view keeps the design size whatever the output is, so no bars are left and the two axes
    // may be scaled differently.
    EXPECT_FLOAT_EQ(l.view.resolution.x, 1024);
    EXPECT_FLOAT_EQ(l.view.resolution.y, 768);
    EXPECT_FLOAT_EQ(l.view.origin.x, 0);
    EXPECT_FLOAT_EQ(l.view.origin.y, 0);
    EXPECT_FLOAT_EQ(l.view.viewport.w, 0);
}

TEST(VirtualScreen, ADesignPointLandsAtScaleTimesOriginPlusPoint) {
    // The 1366x768 window shows design x from -171 to 1195.
    const TVirtualScreenLayout l = LayoutVirtualScreen({1366, 768}, 1024, 768, 2);
    const auto pixelX = [&](float x) { return l.scale * (l.view.origin.x + x); };
    EXPECT_FLOAT_EQ(pixelX(-171), 0);
    EXPECT_FLOAT_EQ(pixelX(0), 171);
    EXPECT_FLOAT_EQ(pixelX(1195), 1366);
    const TVirtualScreenLayout wide = LayoutVirtualScreen({1920, 1080}, 1024, 768, 2);
    // The middle of the design area, (512, 384), must land in the middle of the output: 1.40625 *
    // (170.667 + 512) = 960.
    EXPECT_NEAR(wide.scale * (wide.view.origin.x + 512), 960, 1e-3);
    EXPECT_NEAR(wide.scale * (wide.view.origin.y + 384), 540, 1e-3);
}

} // namespace
