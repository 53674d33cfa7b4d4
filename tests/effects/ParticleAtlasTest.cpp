// The particle pictures packed into one atlas draw the pixels they draw on their own.
#include "effects/ParticleAtlas.h"
#include "effects/ParticleDraw.h"
#include "effects/ParticleImages.h"
#include "platform/Draw.h"
#include "tests/platform/RenderFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A picture of w x h with a soft round edge and every channel varying.
ImgRef SoftPicture(int w, int h, int flags, bool middle) {
    // The two int sides are widened to size_t before they are multiplied, and the same is done for
    // the row offset below, so indexes are formed in the wider type.
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float r = dx * dx + dy * dy;
            // Opacity falls with the squared distance from the centre and reaches 0 on the ellipse
            // that touches the sides, so the corners are clear. In a 16 x 16 picture the texel at
            // (7, 7) has r = 0.0078 and alpha 253.
            const int a = r < 1 ? static_cast<int>((1 - r) * 255) : 0;
            // The product is taken before the mask, so the ramps wrap: x = 20 gives 260 & 255 = 4.
            // Neighbouring texels then differ clearly, and a picture sampled one texel off would
            // show up in the comparison.
            texels[static_cast<std::size_t>(y) * w + x] = qvtest::Argb(a, x * 13 & 255, y * 17 & 255, 150);
        }
    }
    auto img = std::make_shared<TImg>();
    img->image = plat::CreateImage(texels.data(), w, h, flags);
    img->w = static_cast<float>(w);
    img->h = static_cast<float>(h);
    // Without this the handle is left for the caller to set, as the 7 x 40 picture below needs.
    if (middle) MidHandleImg(*img);
    return img;
}

// Runs once for each render target listed at the end. DrawAll is called twice on the same
// pictures, and the only difference between the two frames is whether a ParticleAtlasScope is
// alive during the draws.
class ParticleAtlas : public qvtest::RenderTest {
protected:
    void TearDown() override {
        // The list is global, so its references are dropped here, before the base fixture takes
        // down what it set up.
        ParticleImages.clear();
        qvtest::RenderTest::TearDown();
    }

    // Every picture turned, scaled, mirrored, tinted and faded, in both blends.
    static plat::Pixmap DrawAll(bool packed) {
        plat::Clear(20, 40, 60);
        // The scope lives until the function returns, so it spans all the draws and the read of
        // the frame. A null pointer means the pictures are drawn from their own images.
        const std::unique_ptr<ParticleAtlasScope> scope =
            packed ? std::make_unique<ParticleAtlasScope>() : nullptr;
        // Everything is derived from i, so both passes make identical draws. With i = 6, x is 30 +
        // 282 % 260 = 52 and y is 30 + 186 % 180 = 36.
        for (int i = 0; i < 24; ++i) {
            plat::ResetPen();
            plat::Pen& pen = plat::CurrentPen();
            plat::SetBlendNumber(i % 2 ? 4 : 3);
            pen.rotation = static_cast<float>(i * 41 % 360);
            // The negative y scale, on every fifth draw, is what mirrors the picture.
            pen.scale = {0.6f + static_cast<float>(i % 4) * 0.4f, i % 5 == 0 ? -1.0f : 1.2f};
            pen.alpha = 0.4f + static_cast<float>(i % 3) * 0.3f;
            // The largest value is 90 + 23 * 7 = 251, which still fits the byte.
            pen.b = static_cast<std::uint8_t>(90 + i * 7);
            DrawParticleImage(i % static_cast<int>(ParticleImages.size()),
                              static_cast<float>(30 + i * 47 % 260), static_cast<float>(30 + i * 31 % 180));
        }
        plat::ResetPen();
        return plat::ReadFrame();
    }
};

TEST_P(ParticleAtlas, PackedPicturesDrawAsTheyDidAlone) {
    ParticleImages = {
        SoftPicture(33, 21, plat::ImageFiltered, true), SoftPicture(16, 16, plat::ImageFiltered, true),
        SoftPicture(7, 40, plat::ImageFiltered, false), SoftPicture(64, 64, plat::ImageFiltered, true)};
    // An off-centre handle, since the middle of a 7 x 40 picture would be (3.5, 20). It is set on
    // both the TImg and its platform image so the two agree.
    ParticleImages[2]->hx = 3;
    ParticleImages[2]->hy = 30;
    plat::SetHandle(*ParticleImages[2]->image, 3, 30);
    const plat::Pixmap alone = DrawAll(false);
    const plat::Pixmap packed = DrawAll(true);
    // Fatal, because the loop below indexes both frames with the same i.
    ASSERT_EQ(alone.argb.size(), packed.argb.size());
    int worst = 0, at = -1;
    for (std::size_t i = 0; i < alone.argb.size(); ++i) {
        // Only the three colour bytes are compared; the top byte, alpha, is skipped.
        for (const int shift : {0, 8, 16}) {
            const int d = std::abs(static_cast<int>((alone.argb[i] >> shift) & 255u) -
                                   static_cast<int>((packed.argb[i] >> shift) & 255u));
            // The strict comparison keeps the first pixel with the largest difference, which the
            // failure message turns back into x and y.
            if (d > worst) {
                worst = d;
                at = static_cast<int>(i);
            }
        }
    }
    // A GPU renderer sends the packed pictures as runs, which may round a few edge pixels one
    // step further apart.
    EXPECT_LE(worst, plat::RendererName() == "software" ? 0 : 2)
        << "at (" << at % alone.width << ", " << at / alone.width << ")";
}

TEST(ParticleAtlasPacking, PicturesOfMixedSmoothingOrMissingStayAsTheyAre) {
    qvtest::OpenTestWindow("offscreen", "software", 64, 64);
    const std::vector<ImgRef> mixed = {SoftPicture(8, 8, plat::ImageFiltered, true),
                                       SoftPicture(8, 8, 0, true)};
    // Equal lists mean the same picture references came back, not copies with equal pixels.
    EXPECT_EQ(PackParticleImages(mixed), mixed);
    const std::vector<ImgRef> gap = {SoftPicture(8, 8, 0, true), nullptr};
    EXPECT_EQ(PackParticleImages(gap), gap);
    const std::vector<ImgRef> wide = {SoftPicture(2000, 4, 0, true)};
    EXPECT_EQ(PackParticleImages(wide), wide);
    const std::vector<ImgRef> fine = {SoftPicture(8, 8, 0, true), SoftPicture(9, 3, 0, true)};
    const std::vector<ImgRef> parts = PackParticleImages(fine);
    // Fatal, so that the indexing below stays in range.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0]->IsPart() && parts[1]->IsPart());
    EXPECT_EQ(parts[0]->GetImage(), parts[1]->GetImage()) << "one atlas";
    EXPECT_FLOAT_EQ(parts[1]->w, 9);
    // Half of 9 is 4.5, and the handle is the whole pixel below it. It comes from the picture's
    // own width, not from that of the shared atlas image.
    EXPECT_FLOAT_EQ(parts[1]->hx, 4) << "the picture's own whole-pixel handle";
    plat::Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Renderers, ParticleAtlas, testing::ValuesIn(qvtest::kRenderTargets),
                         qvtest::RenderTargetName);

} // namespace
