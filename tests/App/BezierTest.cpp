/*
 * Checks the curve and blend helpers against values worked out by hand: points on quadratic and
 * cubic curves, then blends of colours, dimensions and transform keys, and last the sampling of a
 * gradient. Some blends exist both as a New form that returns an object and as a form that fills
 * one passed in. For the filling form the tests preset fields of the target, since it must leave
 * some of them as they were.
 */
#include "App/values/Bezier.h"

#include "App/values/Gradient.h"

#include <gtest/gtest.h>

namespace {

TEST(Bezier, QuadraticPoints) {
    const struct {
        float start, end, control, t, value;
    } cases[] = {
        {0, 100, 0, 0.5f, 25}, // control last: swapped arguments would give 50
        {0, 100, 100, 0.5f, 75}, {10, 30, -40, 0, 10},
        {10, 30, -40, 1, 30},    {10, 30, -40, 0.5f, (10 + 2 * -40 + 30) / 4.0f},
    };
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4, so start 10, control -40 and end 30 give (10 -
    // 80 + 30) / 4 = -10, a point outside the span of the two ends.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(QuadBezierX(c.start, c.end, c.control, c.t), c.value) << c.t;
        EXPECT_FLOAT_EQ(QuadBezierY(c.start, c.end, c.control, c.t), c.value) << c.t;
    }
}

TEST(Bezier, CubicPoints) {
    const struct {
        float start, end, c1, c2, t, value;
    } cases[] = {
        {0, 80, 16, 40, 0.5f, (0 + 3 * 16 + 3 * 40 + 80) / 8.0f},
        {5, -7, 100, 200, 0, 5},
        {5, -7, 100, 200, 1, -7},
        {0, 0, 100, 0, 0.5f, 37.5f}, // first control weighs 3t(1-t)^2
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CubicBezierX(c.start, c.end, c.c1, c.c2, c.t), c.value) << c.t;
        EXPECT_FLOAT_EQ(CubicBezierY(c.start, c.end, c.c1, c.c2, c.t), c.value) << c.t;
    }
}

TEST(Bezier, ColourBlendTruncatesAndKeepsPosition) {
    const RGBRef black = NewRGB(0, 0, 0, 0, 0);
    const RGBRef white = NewRGB(255, 255, 255, 1, 1);
    TRGB result;
    result.position = 0.3f;
    // Half of 255 is 127.5 and the channel drops the fraction, while alpha stays a float. The 0.3
    // set above must survive the blend.
    LerpRGB(result, *black, *white, 0.5f);
    EXPECT_EQ(result.r, 127);
    EXPECT_EQ(result.g, 127);
    EXPECT_EQ(result.b, 127);
    EXPECT_FLOAT_EQ(result.a, 0.5f);
    EXPECT_EQ(result.position, 0.3f);

    // From white to black, 255 * 0.001 = 0.255 is cut to 0. Position 1 is that of white, the first
    // argument.
    const RGBRef made = NewLerpRGB(*white, *black, 0.999f);
    EXPECT_EQ(made->r, 0);
    EXPECT_EQ(made->position, 1);
}

TEST(Bezier, DimensionBlends) {
    const DimRef a = NewDim(0, 0, 10, 20);
    const DimRef b = NewDim(100, 50, 30, 40);
    const DimRef mid = NewLerpDim(*a, *b, 0.5f);
    EXPECT_EQ(mid->x, 50);
    EXPECT_EQ(mid->y, 25);
    EXPECT_EQ(mid->w, 20);
    EXPECT_EQ(mid->h, 30);

    TDim curved;
    curved.w = 7;
    curved.h = 8;
    // For y the sum is (0 + 2 * 100 + 50) / 4 = 62.5.
    QuadDimXY(curved, *a, *b, 0, 100, 0.5f);
    EXPECT_FLOAT_EQ(curved.x, 25);
    EXPECT_FLOAT_EQ(curved.y, 62.5f);
    EXPECT_EQ(curved.w, 7); // curved blends move x and y only
    EXPECT_EQ(curved.h, 8);

    const DimRef control = NewDim(0, 100, 0, 0);
    const DimRef quad = NewQuadDim(*a, *b, *control, 0.5f);
    EXPECT_FLOAT_EQ(quad->x, 25);
    EXPECT_FLOAT_EQ(quad->y, 62.5f);
    EXPECT_EQ(quad->w, 0);

    const DimRef c1 = NewDim(0, 80, 0, 0);
    const DimRef c2 = NewDim(100, 80, 0, 0);
    const DimRef cubic = NewCubicDim(*a, *b, *c1, *c2, 0.5f);
    EXPECT_FLOAT_EQ(cubic->x, (0 + 0 + 300 + 100) / 8.0f);
    EXPECT_FLOAT_EQ(cubic->y, (0 + 240 + 240 + 50) / 8.0f);
    TDim viaXY;
    CubicDimXY(viaXY, *a, *b, 0, 80, 100, 80, 0.5f);
    EXPECT_EQ(viaXY.ToString(), cubic->ToString());
    TDim viaDim;
    CubicDim(viaDim, *a, *b, *c1, *c2, 0.5f);
    EXPECT_EQ(viaDim.ToString(), cubic->ToString());
}

TEST(Bezier, TransformBlendUsesFirstKeysEasing) {
    const TFRRef a = NewTFR(1, 2, 0, 0.25f);
    const TFRRef b = NewTFR(3, 4, 90, 0.75f);
    const TFRRef straight = NewEaseTFR(*a, *b, 0.25f);
    EXPECT_FLOAT_EQ(straight->sx, 1.5f);
    EXPECT_FLOAT_EQ(straight->sy, 2.5f);
    EXPECT_FLOAT_EQ(straight->Rotation, 22.5f);
    EXPECT_EQ(straight->Position, 0);

    b->isSplaszczenie = 2; // the to key's easing does not count
    TTFR result;
    result.Position = 0.6f;
    result.isSplaszczenie = 5;
    EaseTFR(result, *a, *b, 0.25f);
    EXPECT_FLOAT_EQ(result.sx, 1.5f);
    EXPECT_EQ(result.Position, 0.6f);
    EXPECT_EQ(result.isSplaszczenie, 5);

    // Easing 1 on the first key turns t = 0.5 into about 0.7071, so sx becomes 2.414 where the
    // straight blend would give 2.
    a->isSplaszczenie = 1;
    EaseTFR(result, *a, *b, 0.5f);
    EXPECT_NEAR(result.sx, 1 + 2 * 0.70710678f, 1e-5f);
}

TEST(Bezier, GradientSampling) {
    const GradientRef gradient = RedToBlue();
    const RGBRef colour = GradientColourAt(*gradient, 0.5f);
    EXPECT_EQ(colour->r, 127);
    EXPECT_EQ(colour->b, 127);
    TRGB into;
    PutGradientRGB(into, *gradient, 0);
    EXPECT_EQ(into.r, 255);
    EXPECT_EQ(into.b, 0);
}

} // namespace
