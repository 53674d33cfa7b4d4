// The shipped particle list: every line loads, and the pictures suit tinting and the light blend.
#include "App/base/Paths.h"
#include "effects/ParticleImages.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(ParticleDataTest, EveryLineOfTheShippedListLoadsAWhiteSoftPicture) {
    // BDIR is global, so it is put back right after loading, before the first ASSERT can leave the
    // test early.
    const std::string saved = BDIR;
    BDIR = std::string(QV_GAME_DIR) + "/";
    const std::string list = BDIR + "gfx/Effects/Particles/ParticlesList.txt";
    const std::string text = plat::ReadText(list);
    const std::vector<ImgRef> images = LoadParticleList(list);
    BDIR = saved;
    // This counts newlines, so a last line without one would be missed: 15 such lines would count
    // as 14. The check on text.back() below rules that out, and the lower bound on lines ensures
    // that text is not empty there.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    ASSERT_GE(lines, 15u) << "the recipes use pictures 0 to 14";
    ASSERT_EQ(images.size(), lines) << "a line that does not load moves every later picture";
    EXPECT_EQ(text.back(), '\n');
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const plat::ImageRef picture = images[i]->GetImage();
        ASSERT_NE(picture, nullptr);
        const int w = plat::ImageWidth(*picture);
        const int h = plat::ImageHeight(*picture);
        EXPECT_EQ(w % 2, 0) << "even sizes keep the centre handle exact";
        EXPECT_EQ(h % 2, 0);
        plat::Pixmap pixels;
        // The pixels are read again from the picture's file, because the loaded image is only
        // asked for its size here.
        ASSERT_TRUE(plat::LoadPixmap(images[i]->url, pixels));
        int opaque = 0, dark = 0;
        bool edgeClear = true;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const std::uint32_t p = pixels.at(x, y);
                const int alpha = static_cast<int>(p >> 24);
                if (alpha > 0) ++opaque;
                // Only the lowest byte, blue, is tested, and fully clear pixels are passed over
                // because their colour is never seen.
                if (alpha > 0 && (p & 0xFFu) < 200u) ++dark;
                // The rim may be faintly visible, up to alpha 64 of 255.
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && alpha > 64) edgeClear = false;
            }
        }
        // Any alpha above 0 counts, so an entirely clear picture fails here instead of passing the
        // two checks below with nothing to look at.
        EXPECT_GT(opaque, 0);
        EXPECT_EQ(dark, 0) << "light grey or white, so the tint decides the colour";
        EXPECT_TRUE(edgeClear) << "soft edges: no hard border at the picture's rim";
    }
}

} // namespace
