/*
 * Draws one flat colour over the background (40, 80, 160), reads the frame back and compares a
 * pixel inside and a pixel outside the shape with colours worked out by hand. Pictures and plain
 * rectangles go through the same steps: clear, reset the pen, choose the blend number, set colour
 * and alpha, draw, read. The pen is shared state, so the reset comes first; later it would undo
 * the other settings. The last test checks the pen alone and draws nothing.
 */
#include "tests/platform/RenderFixture.h"

namespace {

using qvtest::Argb;
using qvtest::Near;
using qvtest::Rgb;

struct BlendCase {
    const char* name;
    // In the rows with a known `blend` this number gives a different colour, so a second call
    // without effect would show in the result.
    int before;          // blend number set first
    int blend;           // then this one (an unknown number keeps `before`)
    std::uint32_t texel; // ARGB
    Rgb tint;
    float alpha;
    Rgb want; // over the background (40, 80, 160)
};

// Blend 3 weighs by texel alpha times pen alpha: red in "alpha" is 200 * 128/255 + 40 * 127/255,
// about 120. Blend 4 adds the weighted colour to an undimmed background, 100 + 40 = 140. Blend 5
// multiplies and ignores alpha, 200 * 40 / 255 = 31, so even a clear black texel gives black.
const BlendCase kBlendCases[] = {
    {"mask_opaque_at_half", 3, 1, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {200, 100, 50}},
    {"mask_drops_under_half", 3, 1, Argb(127, 200, 100, 50), {255, 255, 255}, 1, {40, 80, 160}},
    {"mask_ignores_alpha", 3, 1, Argb(200, 200, 100, 50), {255, 255, 255}, 0.2f, {200, 100, 50}},
    {"solid", 3, 2, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {200, 100, 50}},
    {"solid_tinted", 3, 2, Argb(128, 200, 100, 50), {255, 0, 255}, 1, {200, 0, 50}},
    {"alpha", 2, 3, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {120, 90, 105}},
    {"alpha_faded_tinted", 2, 3, Argb(255, 200, 100, 50), {255, 0, 255}, 0.5f, {120, 40, 105}},
    {"light", 3, 4, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {140, 130, 185}},
    {"shade", 3, 5, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {31, 31, 31}},
    {"shade_clear_black_darkens", 3, 5, Argb(0, 0, 0, 0), {255, 255, 255}, 1, {0, 0, 0}},
    {"unknown_number_keeps_light", 4, 7, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {140, 130, 185}},
    {"zero_keeps_shade", 5, 0, Argb(128, 200, 100, 50), {255, 255, 255}, 1, {31, 31, 31}},
};

class BlendTest : public qvtest::RenderTest {};

TEST_P(BlendTest, TexelOverBackground) {
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> texels(16, c.texel);
        const plat::ImageRef image = Picture(texels, 4, 4);
        ASSERT_TRUE(image);
        plat::Clear(40, 80, 160);
        plat::ResetPen();
        plat::SetBlendNumber(c.before);
        plat::SetBlendNumber(c.blend);
        plat::Pen& pen = plat::CurrentPen();
        pen.r = static_cast<std::uint8_t>(c.tint.r);
        pen.g = static_cast<std::uint8_t>(c.tint.g);
        pen.b = static_cast<std::uint8_t>(c.tint.b);
        pen.alpha = c.alpha;
        // 4x4 texels at scale 10 cover pixels 50 to 90 both ways, so (70, 70) is the middle and
        // (120, 120) lies well outside.
        pen.scale = {10, 10};
        plat::DrawImage(*image, 50, 50);
        const plat::Pixmap frame = plat::ReadFrame();
        EXPECT_TRUE(Near(frame, 70, 70, c.want));
        EXPECT_TRUE(Near(frame, 120, 120, {40, 80, 160})) << "drawn outside its rectangle";
    }
}

// Untextured rectangles take the pen's colour through the same blends.
TEST_P(BlendTest, FilledRectangle) {
    // With no texel, the mask tests the pen's alpha: 0.4 draws nothing, 0.6 draws fully opaque.
    // For pictures the texel's alpha decides instead, as "mask_ignores_alpha" shows with a pen at
    // 0.2.
    struct RectCase {
        const char* name;
        int blend;
        float alpha;
        Rgb want;
    };
    const RectCase cases[] = {
        {"alpha", 3, 128 / 255.0f, {120, 90, 105}},
        {"light", 4, 128 / 255.0f, {140, 130, 185}},
        {"mask_under_half_draws_nothing", 1, 0.4f, {40, 80, 160}},
        {"mask_over_half_draws_opaque", 1, 0.6f, {200, 100, 50}},
        {"solid", 2, 0.3f, {200, 100, 50}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Clear(40, 80, 160);
        plat::ResetPen();
        plat::SetBlendNumber(c.blend);
        plat::Pen& pen = plat::CurrentPen();
        pen.r = 200;
        pen.g = 100;
        pen.b = 50;
        pen.alpha = c.alpha;
        plat::FillRect(20, 20, 40, 30);
        const plat::Pixmap frame = plat::ReadFrame();
        EXPECT_TRUE(Near(frame, 40, 35, c.want));
        EXPECT_TRUE(Near(frame, 70, 35, {40, 80, 160}));
    }
}

TEST(BlendNumber, OnlyOneToFiveChangeThePen) {
    plat::ResetPen();
    plat::SetBlendNumber(4);
    EXPECT_EQ(plat::CurrentPen().blend, plat::Blend::Light);
    for (const int other : {-1, 0, 6, 7, 99}) {
        plat::SetBlendNumber(other);
        EXPECT_EQ(plat::CurrentPen().blend, plat::Blend::Light) << other;
    }
    plat::CurrentPen().rotation = 30;
    plat::CurrentPen().scale = {2, -1};
    plat::CurrentPen().alpha = 0.25f;
    plat::CurrentPen().r = 1;
    plat::ResetPen();
    const plat::Pen& pen = plat::CurrentPen();
    EXPECT_EQ(pen.blend, plat::Blend::Alpha);
    EXPECT_EQ(pen.rotation, 0);
    EXPECT_EQ(pen.scale.x, 1);
    EXPECT_EQ(pen.scale.y, 1);
    EXPECT_EQ(pen.alpha, 1);
    // A left-over red of 1 would make the sum 511 instead of 765.
    EXPECT_EQ(pen.r + pen.g + pen.b, 3 * 255);
}

INSTANTIATE_TEST_SUITE_P(Renderers, BlendTest, testing::ValuesIn(qvtest::kRenderTargets),
                         qvtest::RenderTargetName);

} // namespace
