// The shipped backdrop pictures and the bubble emitters, read with the game's own readers: every
// path the stages name loads, and each picture keeps the size, handle and open areas its
// placement needs.
#include "App/values/DimArrayFile.h"
#include "effects/BackClouds.h"
#include "effects/BackLayers.h"
#include "tests/effects/BackdropKit.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// The first tests read the game folder directly; only the stage test works on a copy under the
// base folder.
const std::string Game = std::string(QV_GAME_DIR) + "/";

// Decides the flags a picture is loaded with and, for Centred and Bubble, that its sides must be
// even.
enum Kind { Layer, Object, Centred, Bubble };
// An extra check on the pixels: where the darkest spot lies for the two facings, or how opaque the
// picture may get for Soft.
enum Rule { None, FacesRight, FacesLeft, Soft };

// AllPictures fills this by position, so the order of the fields matters. An entry with a rule but
// no pivot has to spell out -1, -1 to reach the last field.
struct Shipped {
    std::string path;
    Kind kind;
    int w, h; // exact, or at most when `atMost`
    bool atMost;
    int px = -1, py = -1; // a pivot that must lie inside, on the picture's own pixels
    Rule rule = None;
};

// Layer and Centred both take the default flags, so Centred affects only the size check.
int Flags(Kind kind) {
    switch (kind) {
    case Object:
        return plat::ImageFiltered;
    case Bubble:
        return plat::ImageFiltered | plat::ImageMipMapped;
    default:
        return plat::ImageDefault;
    }
}

// Paths are relative to the game folder. The table holds 28 pictures and the loops add 31 numbered
// ones; adding or removing one means changing the expected 59 in the test below.
std::vector<Shipped> AllPictures() {
    const std::string g = "gfx/backgrounds/Giants/", w = "gfx/backgrounds/water/",
                      c = "gfx/backgrounds/clouds/", k = "gfx/backgrounds/Colosus/",
                      v = "gfx/backgrounds/varnholm/";
    std::vector<Shipped> all = {
        {g + "Background.jpg", Layer, 1366, 768, false},
        {g + "Cloud-0.png", Centred, 545, 400, true},
        {g + "Cloud-1.png", Centred, 545, 400, true},
        {g + "FirstPlan.png", Layer, 1366, 768, false},
        {g + "Cloth.png", Layer, 400, 400, true, 66, 6},
        {w + "Background.jpg", Layer, 1366, 768, false},
        {w + "Layer.png", Layer, 1366, 768, false},
        {w + "bush-2.png", Object, 304, 194, false, 152, 190},
        {w + "bush-0.png", Object, 240, 296, false, 6, 292},
        {w + "bush-1.png", Object, 426, 158, false, 213, 154},
        {w + "bush-3.png", Object, 298, 334, false, 294, 330},
        {w + "Light-1.png", Object, 400, 768, true},
        {w + "Light-2.png", Object, 400, 768, true},
        {w + "Light-3.png", Object, 400, 768, true},
        {w + "fish-0.png", Centred, 64, 32, false, -1, -1, FacesRight},
        {w + "big-fish-4.png", Centred, 180, 90, false, -1, -1, FacesLeft},
        {"gfx/Effects/bouble.png", Bubble, 32, 32, false},
        {c + "Background.jpg", Layer, 1366, 768, false},
        {c + "Island.png", Layer, 1366, 768, true},
        {c + "FirstPlan.png", Layer, 1019, 768, true},
        {c + "water.png", Centred, 8, 12, false, -1, -1, Soft},
        {k + "Background.jpg", Layer, 1366, 768, false},
        {k + "MidLayer.png", Layer, 1366, 676, false},
        {k + "FirstPlan.png", Layer, 1366, 732, false},
        {k + "Down.png", Layer, 1089, 108, true},
        {k + "ship1.png", Object, 72, 112, false, 33, 107},
        {k + "ship0.png", Object, 40, 70, false, 13, 66},
        {v + "Background.jpg", Layer, 1366, 768, false},
    };
    for (int i = 0; i < 4; ++i)
        all.push_back(
            {w + "big-fish-" + std::to_string(i) + ".png", Centred, 160, 80, false, -1, -1, FacesRight});
    for (int i = 0; i < 4; ++i)
        all.push_back({c + "LowerCloud-" + std::to_string(i) + ".png", Centred, 600, 400, true});
    for (int i = 0; i < 2; ++i)
        all.push_back({c + "UpperCloud-" + std::to_string(i) + ".png", Centred, 600, 400, true});
    for (int i = 0; i < 2; ++i)
        all.push_back({c + "pinkcloud-" + std::to_string(i) + ".png", Centred, 300, 200, true});
    for (int i = 0; i < 5; ++i)
        all.push_back({c + "pinkcloudsmall-" + std::to_string(i) + ".png", Centred, 160, 100, true});
    for (int i = 0; i < 7; ++i)
        all.push_back({"gfx/Effects/birds/bird" + std::to_string(i) + ".png", Centred, 24, 16, false});
    for (int i = 0; i < 3; ++i)
        all.push_back({k + "Cloud-" + std::to_string(i) + ".png", Centred, 600, 400, true});
    for (int i = 0; i < 4; ++i)
        all.push_back({v + "Cloud-" + std::to_string(i) + ".png", Centred, 600, 400, true});
    return all;
}

// The top byte of a pixel is its alpha: 0x80FFFFFF gives 128.
int Alpha(const plat::Pixmap& p, int x, int y) {
    return static_cast<int>(p.at(x, y) >> 24);
}

// The x of the darkest well-covered pixel: the pupil of a fish's eye.
int DarkestX(const plat::Pixmap& p) {
    // Starts above the largest possible sum, 3 x 255 = 765, so the first covered pixel always
    // replaces it. Of equally dark pixels the first in row order is kept.
    int best = 1 << 30, bestX = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // Soft edge pixels are passed over, since their colour could be dark without being
            // part of the eye.
            if (Alpha(p, x, y) < 250) continue;
            const int v = qvtest::Red(p.at(x, y)) + qvtest::Green(p.at(x, y)) + qvtest::Blue(p.at(x, y));
            if (v < best) best = v, bestX = x;
        }
    return bestX;
}

// Gives these tests the game window, the base folder and the Loaded and Frame helpers.
class BackdropLint : public qvtest::BackdropWindow {};

TEST_F(BackdropLint, EveryPictureLoadsWithinItsSizeAndKeepsItsPivotAndFacing) {
    const std::vector<Shipped> all = AllPictures();
    EXPECT_EQ(all.size(), 59u);
    for (const Shipped& s : all) {
        SCOPED_TRACE(s.path);
        // Each picture is read twice: as an image with its kind's flags for the size, and as plain
        // pixels for the alpha and colour checks.
        const plat::ImageRef image = plat::LoadImage(Game + s.path, Flags(s.kind));
        ASSERT_TRUE(image);
        plat::Pixmap pixels;
        ASSERT_TRUE(plat::LoadPixmap(Game + s.path, pixels));
        const int w = plat::ImageWidth(*image), h = plat::ImageHeight(*image);
        if (s.atMost) {
            EXPECT_LE(w, s.w);
            EXPECT_LE(h, s.h);
        } else {
            EXPECT_EQ(w, s.w);
            EXPECT_EQ(h, s.h);
        }
        // Centred pictures land on whole pixels.
        if (s.kind == Centred || s.kind == Bubble) {
            // A picture drawn about its middle is offset by half its size: 32 gives 16, but 33
            // would give 16.5. With a limit of 545, the widest that passes is therefore 544.
            EXPECT_EQ(w % 2, 0);
            EXPECT_EQ(h % 2, 0);
        }
        const bool jpeg = s.path.ends_with(".jpg");
        if (jpeg) {
            // The default flags would mask exact black.
            EXPECT_EQ(std::count_if(pixels.argb.begin(), pixels.argb.end(),
                                    [](std::uint32_t p) { return (p & 0xFFFFFF) == 0; }),
                      0);
        } else {
            // Transparency comes from the alpha channel, never from masking.
            EXPECT_TRUE(std::any_of(pixels.argb.begin(), pixels.argb.end(),
                                    [](std::uint32_t p) { return (p >> 24) < 255; }));
        }
        // A negative px marks a picture without a pivot to check.
        if (s.px >= 0) {
            ASSERT_LT(s.px, w);
            ASSERT_LT(s.py, h);
            // The picture holds on at its pivot: something painted within a few pixels of it.
            int near = 0;
            // Looks 8 pixels to each side, 8 up and 2 down, cut off at the picture's edges. For
            // the pivot (6, 292) in a 240 x 296 picture that is x 0 to 14 and y 284 to 294.
            for (int y = std::max(0, s.py - 8); y <= std::min(h - 1, s.py + 2); ++y)
                for (int x = std::max(0, s.px - 8); x <= std::min(w - 1, s.px + 8); ++x)
                    near = std::max(near, Alpha(pixels, x, y));
            EXPECT_GT(near, 128);
        }
        if (s.rule == FacesRight) {
            // The eye must lie in the third the fish faces: past x 42 in a picture 64 wide, or
            // before x 60 in one 180 wide.
            EXPECT_GT(DarkestX(pixels), w * 2 / 3);
        } else if (s.rule == FacesLeft) {
            EXPECT_LT(DarkestX(pixels), w / 3);
        } else if (s.rule == Soft) {
            // Alpha is the highest byte, so the largest pixel value also carries the largest
            // alpha, and one search finds it.
            EXPECT_LE(static_cast<int>(*std::max_element(pixels.argb.begin(), pixels.argb.end()) >> 24), 128);
        }
    }
}

// The fall sources sit on the lip of their picture, and the front pictures leave the giant, the
// falls and the middle of the board open.
TEST_F(BackdropLint, FallsStartOnTheirRocksAndFrontPicturesStayOpen) {
    // The points are in the picture's own pixels, not on the screen.
    const struct {
        const char* path;
        std::vector<std::pair<int, int>> sources;
    } falls[] = {
        {"gfx/backgrounds/clouds/Island.png", {{74, 255}, {364, 340}, {391, 355}, {692, 261}, {678, 293}}},
        {"gfx/backgrounds/Colosus/MidLayer.png", {{60, 58}, {312, 114}, {556, 208}}},
    };
    for (const auto& f : falls) {
        plat::Pixmap p;
        ASSERT_TRUE(plat::LoadPixmap(Game + f.path, p));
        for (const auto& [x, y] : f.sources) {
            ASSERT_LT(x, p.width);
            ASSERT_LT(y, p.height);
            // Tested 4 pixels above the source, where the rock has to be nearly solid: for (74,
            // 255) that is (74, 251).
            EXPECT_GT(Alpha(p, x, y - 4), 200) << f.path << " " << x << "," << y;
        }
    }
    const struct {
        const char* path;
        int left, top;                         // where the picture's top-left lands
        std::vector<std::pair<int, int>> open; // screen points
    } fronts[] = {
        {"gfx/backgrounds/Giants/FirstPlan.png",
         -171,
         0,
         {{1005, 354}, {1005, 200}, {209, 336}, {239, 420}, {512, 410}}},
        {"gfx/backgrounds/water/Layer.png", -171, 0, {{512, 410}, {512, 200}}},
        {"gfx/backgrounds/clouds/FirstPlan.png", 176, 0, {{512, 410}, {700, 300}}},
        {"gfx/backgrounds/Colosus/FirstPlan.png", -171, 36, {{512, 410}, {572, 600}, {334, 600}}},
    };
    // A screen point becomes a picture pixel by subtracting where the picture lands. With the
    // corner at (-171, 36), the point (512, 410) is pixel (683, 374), which must be almost clear.
    for (const auto& f : fronts) {
        plat::Pixmap p;
        ASSERT_TRUE(plat::LoadPixmap(Game + f.path, p));
        for (const auto& [x, y] : f.open)
            EXPECT_LT(Alpha(p, x - f.left, y - f.top), 16) << f.path << " " << x << "," << y;
    }
}

TEST_F(BackdropLint, TheEmittersLieOnTheSeaFloor) {
    const DimArray emitters = LoadDimArray(Game + "Data/effects/bubles-1.txt");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(emitters.empty());
    for (const DimRef& d : emitters) {
        EXPECT_GE(d->y, 600);
        EXPECT_LE(d->y, 768);
        // The x range is the full 1366 units of the window, 171 on either side of the 1024-unit
        // design area.
        EXPECT_GE(d->x, -171);
        EXPECT_LE(d->x, 1195);
    }
}

// Every path the five stages name resolves and decodes.
TEST_F(BackdropLint, EveryStageFindsAllItsPictures) {
    // Must come before Loaded, which reads from the base folder. The copy also supplies a figure
    // for the giant when none ships.
    qvtest::CopyBackdropData(base);
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const BackgroundRef background = Loaded(stage);
        ASSERT_TRUE(background);
        for (const BackLayerRef& layer : background->Layers) {
            // A layer may have no picture of its own, and an object no path; only named pictures
            // have to be there.
            if (!layer->BackUrl.empty()) {
                EXPECT_TRUE(layer->back) << layer->BackUrl;
            }
            if (auto* giant = dynamic_cast<TGiantLayer*>(layer.get())) {
                EXPECT_TRUE(giant->Obj);
            }
            for (const BackObjectRef& object : layer->Objects) {
                if (!object->Url.empty()) {
                    EXPECT_TRUE(object->Img) << object->Url;
                }
                if (auto* band = dynamic_cast<TCloudObject*>(object.get())) {
                    // The sizes must agree before the loop uses one index for both lists.
                    ASSERT_EQ(band->images.size(), band->Urls.size());
                    for (std::size_t i = 0; i < band->Urls.size(); ++i)
                        EXPECT_TRUE(band->images[i]) << band->Urls[i];
                }
            }
        }
        // The fish and bubble pictures are shared module-level ones that no layer holds, so they
        // are checked separately, after one frame has been drawn.
        if (stage == 2) {
            Frame(background);
            for (const plat::ImageRef& fish : FishImages)
                EXPECT_TRUE(fish);
            for (const plat::ImageRef& fish : BigFishImages)
                EXPECT_TRUE(fish);
            EXPECT_TRUE(BubbleImage);
        }
        background->Free();
        // Clears the shared lists and loaded marks between stages, so one stage cannot pass on
        // pictures left by another.
        qvtest::ResetBackdropGlobals();
    }
}

} // namespace
