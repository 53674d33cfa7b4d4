// Sprites batched into geometry runs give the pixels of the same sprites drawn one by one.
#include "tests/platform/RenderFixture.h"

namespace {

class SpriteBatch : public qvtest::RenderTest {
protected:
    // Two pictures interleaved, turned, scaled, mirrored, tinted and faded, in both blends,
    // with a fill between two runs.
    static plat::Pixmap Draw(const plat::ImageRef& a, const plat::ImageRef& b, bool batched) {
        plat::Clear(30, 60, 90);
        if (batched) plat::BeginSpriteBatch();
        for (int i = 0; i < 40; ++i) {
            plat::ResetPen();
            plat::Pen& pen = plat::CurrentPen();
            pen.blend = i < 20 ? plat::Blend::Alpha : plat::Blend::Light;
            pen.rotation = static_cast<float>(i * 29 % 360);
            pen.scale = {0.5f + static_cast<float>(i % 4) * 0.5f, i % 3 == 0 ? -1.5f : 1.0f};
            pen.alpha = 0.3f + static_cast<float>(i % 3) * 0.3f;
            pen.g = static_cast<std::uint8_t>(100 + i * 3);
            plat::DrawImage(i % 5 == 0 ? *b : *a, static_cast<float>(20 + i * 37 % 280),
                            static_cast<float>(20 + i * 53 % 200));
            if (i == 25) {
                plat::ResetPen();
                plat::FillRect(100, 100, 40, 30);
            }
        }
        if (batched) plat::EndSpriteBatch();
        plat::ResetPen();
        return plat::ReadFrame();
    }
};

TEST_P(SpriteBatch, RunsGiveThePixelsOfSingleDraws) {
    std::vector<std::uint32_t> texels(24 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x)
            texels[y * 24 + x] = qvtest::Argb(x < 3 ? 0 : 40 + x * 9, x * 10, y * 15, 200);
    }
    const plat::ImageRef a = Picture(texels, 24, 16, plat::ImageFiltered);
    const plat::ImageRef b = Picture(texels, 24, 16, 0);
    ASSERT_TRUE(a && b);
    plat::MidHandle(*a);
    plat::MidHandle(*b);
    const plat::Pixmap single = Draw(a, b, false);
    const plat::Pixmap batched = Draw(a, b, true);
    ASSERT_EQ(single.argb.size(), batched.argb.size());
    // The software frame draws the same sprites either way. A GPU turns the corners itself for a
    // single copy and takes them ready-made in a run: a few edge pixels may round apart by one
    // step more.
    int worst = 0, atTwo = 0, at = -1;
    for (std::size_t i = 0; i < single.argb.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const int d = std::abs(static_cast<int>((single.argb[i] >> shift) & 255u) -
                                   static_cast<int>((batched.argb[i] >> shift) & 255u));
            atTwo += d == 2;
            if (d > worst) {
                worst = d;
                at = static_cast<int>(i);
            }
        }
    }
    const bool gpu = plat::RendererName() != "software";
    EXPECT_LE(worst, gpu ? 2 : 0) << "at (" << at % single.width << ", " << at / single.width << ")";
    EXPECT_LE(atTwo, 30);
    EXPECT_NE(single.argb, std::vector<std::uint32_t>(single.argb.size(), single.argb[0])) << "nothing drawn";
}

// A frame drawn as the one shown is not drawn or presented again, yet reads back whole; a
// picture replaced in between shows at once.
TEST_P(SpriteBatch, AFrameLikeTheLastReadsBackWholeAndANewPictureShows) {
    const auto solid = [](std::uint32_t argb) {
        const std::vector<std::uint32_t> texels(32 * 32, argb);
        return plat::CreateImage(texels.data(), 32, 32, 0);
    };
    const auto draw = [](const plat::ImageRef& picture) {
        plat::Clear(10, 20, 30);
        plat::ResetPen();
        plat::DrawImage(*picture, 50, 40);
        plat::CurrentPen().rotation = 30;
        plat::DrawImage(*picture, 150, 140);
        plat::ResetPen();
        plat::FillRect(200, 20, 30, 30);
    };
    plat::ImageRef red = solid(qvtest::Argb(255, 250, 0, 0));
    for (int i = 0; i < 3; ++i) {
        draw(red);
        plat::Present();
    }
    draw(red);
    const plat::Pixmap first = plat::ReadFrame();
    EXPECT_TRUE(qvtest::Near(first, 60, 50, {250, 0, 0}, 1));
    EXPECT_TRUE(qvtest::Near(first, 150, 140, {250, 0, 0}, 1));
    EXPECT_TRUE(qvtest::Near(first, 210, 30, {255, 255, 255}, 1));
    EXPECT_TRUE(qvtest::Near(first, 5, 5, {10, 20, 30}, 1));
    plat::Present();
    red.reset();
    const plat::ImageRef green = solid(qvtest::Argb(255, 0, 250, 0));
    draw(green);
    plat::Present();
    draw(green);
    const plat::Pixmap second = plat::ReadFrame();
    EXPECT_TRUE(qvtest::Near(second, 60, 50, {0, 250, 0}, 1));
    EXPECT_TRUE(qvtest::Near(second, 150, 140, {0, 250, 0}, 1));
}

INSTANTIATE_TEST_SUITE_P(Renderers, SpriteBatch, testing::ValuesIn(qvtest::kRenderTargets),
                         qvtest::RenderTargetName);

} // namespace
