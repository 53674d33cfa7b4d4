#include "App/Mouse.h"

#include <gtest/gtest.h>

namespace {

TEST(Mouse, RectanglesIncludeTheirEdges) {
    TMouse m;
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
    }
}

TEST(Mouse, PositionIsReadInWholeUnitsTowardZero) {
    TMouse m;
    m.x = 12.9f;
    m.y = -3.7f;
    EXPECT_EQ(m.GetX(), 12);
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
    EXPECT_EQ(m.inRect(-171, 0, 1366, 768), 0);
    EXPECT_EQ(m.GetX(), -1000);
    EXPECT_EQ(m.GetY(), -1000);
}

} // namespace
