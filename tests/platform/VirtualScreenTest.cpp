/*
 * Checks how a 1024 x 768 design area is fitted to outputs of other sizes, first as plain
 * arithmetic in FitView, then through a real offscreen window. The window tests take the expected
 * scale and origin from FitView and compare them with drawn pixels and mouse positions. Both
 * directions rest on one mapping: a pixel is the scale times the sum of origin and design point,
 * and the mouse path inverts it.
 */
#include "tests/platform/RenderFixture.h"

#include "platform/Input.h"
#include "tests/support/PushEvents.h"

namespace {

// One row of input and expected result: scale is in pixels per design unit, while origin is the
// margin before the design area in design units, not pixels.
struct FitCase {
    plat::Vec2 output;
    int mode;
    float scale;
    plat::Vec2 origin;
    plat::Rect viewport; // pixels; w == 0 the whole output
};

const FitCase kFits[] = {
    {{1366, 768}, 2, 1, {171, 0}, {0, 0, 0, 0}},
    {{1920, 1080}, 2, 1.40625f, {170.6667f, 0}, {0, 0, 0, 0}},
    {{1280, 1024}, 2, 1.25f, {0, 25.6f}, {0, 0, 0, 0}},
    {{1024, 768}, 2, 1, {0, 0}, {0, 0, 0, 0}},
    {{800, 600}, 2, 0.78125f, {0, 0}, {0, 0, 0, 0}},
    // Bit 4: whole-number scale, at least 1, and whole offsets.
    {{1920, 1080}, 6, 1, {448, 156}, {0, 0, 0, 0}},
    {{800, 600}, 6, 1, {-112, -84}, {0, 0, 0, 0}},
    {{2732, 1536}, 6, 2, {171, 0}, {0, 0, 0, 0}},
    // Bit 1: the viewport is the design area only.
    {{1366, 768}, 3, 1, {171, 0}, {171, 0, 1024, 768}},
    {{2732, 1536}, 3, 2, {171, 0}, {342, 0, 2048, 1536}},
};

TEST(FitView, ScaleOffsetsAndViewport) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(testing::Message() << c.output.x << "x" << c.output.y << " mode " << c.mode);
        const plat::ViewSetup v = plat::FitView(c.output, {1024, 768}, c.mode);
        EXPECT_NEAR(c.output.x / v.resolution.x, c.scale, 1e-5);
        EXPECT_NEAR(c.output.y / v.resolution.y, c.scale, 1e-5) << "one unit is as tall as it is wide";
        EXPECT_NEAR(v.origin.x, c.origin.x, 1e-3);
        EXPECT_NEAR(v.origin.y, c.origin.y, 1e-3);
        EXPECT_NEAR(v.viewport.x, c.viewport.x, 1e-3);
        EXPECT_NEAR(v.viewport.y, c.viewport.y, 1e-3);
        EXPECT_NEAR(v.viewport.w, c.viewport.w, 1e-3);
        EXPECT_NEAR(v.viewport.h, c.viewport.h, 1e-3);
    }
}

// Without the fitting bit the axes scale separately: here a unit is 1366 / 1024, about 1.33 pixels
// wide, but 1 pixel tall. A viewport width of 0 means the whole output.
TEST(FitView, ModeZeroStretchesTheDesignArea) {
    const plat::ViewSetup v = plat::FitView({1366, 768}, {1024, 768}, 0);
    EXPECT_EQ(v.resolution.x, 1024);
    EXPECT_EQ(v.resolution.y, 768);
    EXPECT_EQ(v.origin.x, 0);
    EXPECT_EQ(v.origin.y, 0);
    EXPECT_EQ(v.viewport.w, 0);
}

class ViewWindow : public testing::TestWithParam<plat::Vec2> {
protected:
    void SetUp() override {
        // Platform state is global, so anything an earlier test left running is closed before this
        // start.
        plat::Shutdown();
        ASSERT_TRUE(plat::Start({"offscreen", "software", false}));
        ASSERT_TRUE(plat::OpenWindow(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y), false));
        plat::SetFittedView({1024, 768}, 2);
        plat::ResetPen();
        plat::PumpEvents();
    }
    void TearDown() override { plat::Shutdown(); }

    // Takes window pixels and returns design units; the pushed motion is pumped before the
    // position is read.
    static plat::Vec2 MouseAt(int x, int y) {
        qvtest::PushMotion(x, y);
        plat::PumpEvents();
        return plat::MousePosition();
    }
};

// Pixel = scale * (origin + p): design (0, 0) and the area left of it are drawn, never clipped.
TEST_P(ViewWindow, DesignAreaIsCentredAndNothingIsClipped) {
    const plat::ViewSetup fit = plat::FitView(GetParam(), {1024, 768}, 2);
    const float s = GetParam().x / fit.resolution.x;
    EXPECT_FLOAT_EQ(plat::PixelsPerUnit(), s);
    plat::Clear();
    plat::FillRect(0, 0, 10, 10);
    // Design x of -origin.x lands on pixel 0: at 1366 x 768 the square starts at -171 and covers
    // pixels 0 to 3.
    plat::FillRect(-fit.origin.x, 100, 4, 4); // the window's left edge
    const plat::Pixmap frame = plat::ReadFrame();
    const int x0 = static_cast<int>(s * fit.origin.x);
    const int y0 = static_cast<int>(s * fit.origin.y);
    EXPECT_TRUE(qvtest::Near(frame, x0 + 3, y0 + 3, {255, 255, 255}));
    // Samples sit 3 pixels from an edge so that rounding at fractional scales cannot tip them
    // over. At scale 1 this one is 13 pixels in, just past the 10-pixel square.
    EXPECT_TRUE(qvtest::Near(frame, x0 + static_cast<int>(s * 10) + 3, y0 + 3, {0, 0, 0}));
    EXPECT_TRUE(qvtest::Near(frame, 1, static_cast<int>(s * (fit.origin.y + 101)), {255, 255, 255}));
}

// Mode 1 limits drawing to the design area, wherever the frame is scaled to the output.
TEST_P(ViewWindow, ViewportKeepsDrawingInsideTheDesignArea) {
    plat::SetFittedView({1024, 768}, 3);
    const plat::ViewSetup& view = plat::View();
    const float s = plat::PixelsPerUnit();
    plat::Clear();
    plat::FillRect(-60, 100, 50, 50); // left of the design area
    plat::FillRect(100, 100, 50, 50);
    const plat::Pixmap frame = plat::ReadFrame();
    const auto px = [&](float x) { return static_cast<int>(s * (view.origin.x + x)); };
    const auto py = [&](float y) { return static_cast<int>(s * (view.origin.y + y)); };
    EXPECT_TRUE(qvtest::Near(frame, px(125), py(125), {255, 255, 255}));
    // At 1280 x 1024 there is no side margin, so design x of -35 would be a pixel left of the
    // frame and cannot be sampled. At 1366 x 768 it is pixel 136.
    if (view.origin.x >= 60) {
        EXPECT_TRUE(qvtest::Near(frame, px(-35), py(125), {0, 0, 0}));
    }
}

TEST_P(ViewWindow, MousePixelsBecomeDesignUnits) {
    const plat::ViewSetup fit = plat::FitView(GetParam(), {1024, 768}, 2);
    const float s = GetParam().x / fit.resolution.x;
    const plat::Vec2 left = MouseAt(0, 0);
    EXPECT_NEAR(left.x, -fit.origin.x, 1e-3);
    EXPECT_NEAR(left.y, -fit.origin.y, 1e-3);
    // The last pixel checks scale and origin together: at 1366 x 768, 1365 / 1 - 171 = 1194.
    const plat::Vec2 p = MouseAt(static_cast<int>(GetParam().x) - 1, static_cast<int>(GetParam().y) - 1);
    EXPECT_NEAR(p.x, (GetParam().x - 1) / s - fit.origin.x, 1e-3);
    EXPECT_NEAR(p.y, (GetParam().y - 1) / s - fit.origin.y, 1e-3);
    // Moving takes design units and must read back unrounded: at 1920 x 1080, x = 100 is pixel
    // 380.625, and snapping to 381 would read about 100.27.
    plat::MoveMouse(100, 50);
    EXPECT_NEAR(plat::MousePosition().x, 100, 1e-3);
    EXPECT_NEAR(plat::MousePosition().y, 50, 1e-3);
}

// One size with side margins at scale 1, one with a fractional scale, and one with margins above
// and below.
INSTANTIATE_TEST_SUITE_P(Sizes, ViewWindow,
                         testing::Values(plat::Vec2{1366, 768}, plat::Vec2{1920, 1080},
                                         plat::Vec2{1280, 1024}),
                         [](const testing::TestParamInfo<plat::Vec2>& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST(ViewWindow1366, LeftEdgeReadsMinus171) {
    plat::Shutdown();
    ASSERT_TRUE(plat::Start({"offscreen", "software", false}));
    ASSERT_TRUE(plat::OpenWindow(1366, 768, false));
    plat::SetFittedView({1024, 768}, 2);
    qvtest::PushMotion(0, 0);
    plat::PumpEvents();
    EXPECT_FLOAT_EQ(plat::MousePosition().x, -171);
    qvtest::PushMotion(171, 0);
    plat::PumpEvents();
    EXPECT_FLOAT_EQ(plat::MousePosition().x, 0);

    // A fitted view follows the mode switch: the offscreen desktop is 1024 x 768.
    ASSERT_TRUE(plat::OpenWindow(1366, 768, true));
    plat::PumpEvents();
    const plat::Vec2 desk = plat::DesktopSize();
    // The view is not set again after the switch, so a match shows it was refitted; on a 1024 x
    // 768 desktop the origin drops from 171 to 0.
    const plat::ViewSetup want = plat::FitView(desk, {1024, 768}, 2);
    EXPECT_FLOAT_EQ(plat::View().origin.x, want.origin.x);
    EXPECT_FLOAT_EQ(plat::PixelsPerUnit(), desk.x / want.resolution.x);
    plat::Shutdown();
}

} // namespace
