// The shipped effect pictures and caption words, read the way the game reads them.
#include "platform/Draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string Game = std::string(QV_GAME_DIR) + "/";

struct Shipped {
    const char* path; // as the game names it
    int flags;
    int maxW, maxH;
};

// The language's caption words: Completed stays inside the screen at its 1.25 pulse, the two
// lose words keep their tops on screen at y 120.
const Shipped Pictures[] = {
    {"gfx/effects/star2.png", plat::ImageFiltered | plat::ImageMipMapped, 128, 128},
    {"gfx/effects/cloud.png", plat::ImageFiltered | plat::ImageMipMapped, 1000, 1000},
    {"gfx/effects/Star.png", plat::ImageFiltered | plat::ImageMipMapped, 66, 66},
    {"gfx/effects/Ball.png", plat::ImageDefault, 64, 64},
    {"local/en/gfx/captions/Go.png", plat::ImageDefault, 1024, 768},
    {"local/en/gfx/captions/GetReady.png", plat::ImageDefault, 1024, 768},
    {"local/en/gfx/captions/Completed.png", plat::ImageDefault, 819, 768},
    {"local/en/gfx/captions/NoMatch.png", plat::ImageDefault, 1024, 768},
    {"local/en/gfx/captions/TimesUp.png", plat::ImageDefault, 1024, 240},
    {"local/en/gfx/captions/LifesUp.png", plat::ImageDefault, 1024, 240},
};

class ShippedPicture : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedPicture, LoadsWithinItsSize) {
    const Shipped& s = GetParam();
    const plat::ImageRef image = plat::LoadImage(Game + s.path, s.flags);
    ASSERT_NE(image, nullptr) << s.path;
    const int w = plat::ImageWidth(*image), h = plat::ImageHeight(*image);
    EXPECT_LE(w, s.maxW) << s.path;
    EXPECT_LE(h, s.maxH) << s.path;
    // Even sizes put the centred handle on a whole pixel.
    EXPECT_EQ(w % 2, 0) << s.path;
    EXPECT_EQ(h % 2, 0) << s.path;
    plat::Pixmap pixels;
    ASSERT_TRUE(plat::LoadPixmap(Game + s.path, pixels));
    // A soft edge: nothing opaque on the border, so no picture shows a hard cut.
    for (int x = 0; x < pixels.width; ++x) {
        EXPECT_LT(pixels.at(x, 0) >> 24, 16u) << s.path;
        EXPECT_LT(pixels.at(x, pixels.height - 1) >> 24, 16u) << s.path;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, ShippedPicture, ::testing::ValuesIn(Pictures), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.path; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// A cloud must be out of sight when it comes back at x -342: 1.5 times half its diagonal fits
// in the 171 units left of the screen.
TEST(ShippedPictures, CloudReentersUnseen) {
    const plat::ImageRef cloud = plat::LoadImage(Game + "gfx/effects/cloud.png");
    ASSERT_NE(cloud, nullptr);
    const float diagonal = std::hypot(static_cast<float>(plat::ImageWidth(*cloud)),
                                      static_cast<float>(plat::ImageHeight(*cloud)));
    EXPECT_LE(1.5f * diagonal / 2, 171.0f);
}

// The town's sparkle mask covers the whole sampled area, and its forbidden pixels are exactly
// transparent white: a writer that clears transparent colours would turn them into allowed ones.
TEST(ShippedPictures, TownCoverMask) {
    plat::Pixmap cover;
    ASSERT_TRUE(plat::LoadPixmap(Game + "gfx/town/cover.png", cover));
    EXPECT_EQ(cover.width, 594);
    EXPECT_EQ(cover.height, 242);
    int forbidden = 0, allowed = 0;
    for (const std::uint32_t p : cover.argb)
        (p == 0x00FFFFFF ? forbidden : allowed)++;
    EXPECT_GT(forbidden, cover.width * cover.height / 4);
    EXPECT_GT(allowed, cover.width * cover.height / 10);
}

} // namespace
