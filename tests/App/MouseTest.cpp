/*
 * Checks the mouse state that widgets ask about: hit tests, whole-unit positions, buttons, wheel
 * and movement. The plain tests set the fields of a TMouse directly and need no window. The others
 * push window events, pump them into the platform layer and then call update, which copies the
 * result into the TMouse; the steps must come in that order. Movement and hits are counted from
 * one update to the next, so an extra update changes what a test sees.
 */
#include "App/image/Mouse.h"

#include "App/image/VirtualScreen.h"
#include "App/values/Dim.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/App/KeepDrivers.h"
#include "tests/support/PushEvents.h"

#include <gtest/gtest.h>

namespace {

// Both far edges count as inside: x runs from 10 to 110 and y from 20 to 70. The last case is the
// position that clear leaves behind.
TEST(Mouse, RectanglesIncludeTheirEdges) {
    TMouse m;
    TDim dim;
    dim.x = 10;
    dim.y = 20;
    dim.w = 100;
    dim.h = 50;
    const struct {
        float x, y;
        int inside;
    } cases[] = {
        {10, 20, 1},      {110, 70, 1},    {60, 45, 1},     {9.99f, 45, 0},
        {110.01f, 45, 0}, {60, 19.99f, 0}, {60, 70.01f, 0}, {-1000, -1000, 0},
    };
    for (const auto& c : cases) {
        m.x = c.x;
        m.y = c.y;
        EXPECT_EQ(m.inRect(10, 20, 100, 50), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(m.inDim(dim), c.inside) << c.x << ", " << c.y;
    }
}

TEST(Mouse, PositionIsReadInWholeUnitsTowardZero) {
    TMouse m;
    m.x = 12.9f;
    m.y = -3.7f;
    EXPECT_EQ(m.GetX(), 12);
    // Cutting off the fraction gives -3, where rounding down would give -4.
    EXPECT_EQ(m.GetY(), -3);
}

TEST(Mouse, ClearHidesTheMouseFromEveryWidget) {
    TMouse m;
    m.leftPressed = m.rightPressed = m.midPressed = 1;
    m.leftHolded = m.rightHolded = m.midHolded = 1;
    m.x = 500;
    m.y = 400;
    m.clear();
    EXPECT_EQ(m.leftPressed + m.rightPressed + m.midPressed, 0);
    EXPECT_EQ(m.leftHolded + m.rightHolded + m.midHolded, 0);
    // This rectangle is the whole window in design units, margins included, and -1000 is still
    // outside it.
    EXPECT_EQ(m.inRect(-171, 0, 1366, 768), 0);
    EXPECT_EQ(m.GetX(), -1000);
    EXPECT_EQ(m.GetY(), -1000);
}

// A 1366x768 window on the offscreen driver; the mouse is fed by pushed events.
class MouseEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plat::Start({"", "software", false}));
        ASSERT_TRUE(plat::OpenWindow(1366, 768, false));
        // The design area is 1024 wide in a 1366 window, which leaves a margin of 171 on the left.
        SetupVirtualScreen(1024, 768, 2);
        // Events from opening the window are taken in and dropped, and one update sets the
        // starting position, so a test does not begin with leftover movement or hits.
        plat::PumpEvents();
        plat::FlushMouse();
        m.update();
    }
    void TearDown() override { plat::Shutdown(); }
    // The platform reads events when pumped; ResetDelta pumps a hundred times.
    static void Pump(int times = 1) {
        for (int i = 0; i < times; ++i)
            plat::PumpEvents();
    }
    TMouse m;
};

TEST_F(MouseEvents, PositionIsInDesignUnitsAndTheLeftEdgeIsNegative) {
    // The heights match, so nothing is scaled: x is the pixel less 171 and y is the pixel. Pixel
    // 1365 gives 1194.
    const struct {
        int px, py;
        float x, y;
    } cases[] = {{0, 384, -171, 384}, {171, 0, 0, 0}, {683, 384, 512, 384}, {1365, 767, 1194, 767}};
    for (const auto& c : cases) {
        qvtest::PushMotion(c.px, c.py);
        Pump();
        m.update();
        EXPECT_FLOAT_EQ(m.x, c.x) << c.px;
        EXPECT_FLOAT_EQ(m.y, c.y) << c.py;
    }
}

TEST_F(MouseEvents, MovementIsTheDifferenceFromThePreviousUpdate) {
    qvtest::PushMotion(300, 200);
    Pump();
    m.update();
    qvtest::PushMotion(310, 195);
    Pump();
    m.update();
    EXPECT_FLOAT_EQ(m.vx, 10);
    EXPECT_FLOAT_EQ(m.vy, -5);
    // Without this reset to zero, a mouse at rest would seem to keep moving.
    m.update(); // no motion
    EXPECT_FLOAT_EQ(m.vx, 0);
    EXPECT_FLOAT_EQ(m.vy, 0);
}

TEST_F(MouseEvents, AHitSurvivesManyPumpsAndIsSeenByOneUpdate) {
    const struct {
        Uint8 button;
        // Member pointers let one loop check the three buttons.
        int TMouse::*pressed;
        int TMouse::*held;
    } buttons[] = {{SDL_BUTTON_LEFT, &TMouse::leftPressed, &TMouse::leftHolded},
                   {SDL_BUTTON_RIGHT, &TMouse::rightPressed, &TMouse::rightHolded},
                   {SDL_BUTTON_MIDDLE, &TMouse::midPressed, &TMouse::midHolded}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(int(b.button));
        // Press and release both arrive before the update. The hit is still reported once, while
        // held is 0 because the button is already up.
        qvtest::PushButton(SDL_MOUSEBUTTONDOWN, b.button, 400, 300);
        qvtest::PushButton(SDL_MOUSEBUTTONUP, b.button, 400, 300);
        Pump(100);
        m.update();
        EXPECT_EQ(m.*b.pressed, 1);
        EXPECT_EQ(m.*b.held, 0);
        m.update();
        EXPECT_EQ(m.*b.pressed, 0);
        qvtest::PushButton(SDL_MOUSEBUTTONDOWN, b.button, 400, 300);
        Pump();
        m.update();
        EXPECT_EQ(m.*b.held, 1);
        // Releases the button so it is not still down while the next one is tested.
        qvtest::PushButton(SDL_MOUSEBUTTONUP, b.button, 400, 300);
        Pump();
        m.update();
    }
}

TEST_F(MouseEvents, OneWheelNotchIsOneStep) {
    // z adds up over time, so it is compared with its starting value; vz is the change since the
    // last update.
    const float z0 = m.z;
    qvtest::PushWheel(1);
    Pump();
    m.update();
    EXPECT_FLOAT_EQ(m.z, z0 + 1);
    EXPECT_FLOAT_EQ(m.vz, 1);
    qvtest::PushWheel(-1);
    Pump();
    m.update();
    EXPECT_FLOAT_EQ(m.z, z0);
    EXPECT_FLOAT_EQ(m.vz, -1);
    m.update();
    EXPECT_FLOAT_EQ(m.vz, 0);
}

TEST_F(MouseEvents, AfterClearTheNextUpdateSeesTheMouseAgain) {
    qvtest::PushMotion(683, 384);
    Pump();
    m.update();
    m.clear();
    EXPECT_EQ(m.inRect(0, 0, 1024, 768), 0);
    // No event came in between: clear wiped just the TMouse, and update reads pixel (683, 384)
    // again as design (512, 384).
    m.update();
    EXPECT_EQ(m.inRect(0, 0, 1024, 768), 1);
}

} // namespace
