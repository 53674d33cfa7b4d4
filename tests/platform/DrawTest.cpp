/*
 * Draws tiny pictures of known colours enlarged, reads the frame back and checks single pixels, so
 * that a wrong position, crop, frame or colour shows up as the wrong quadrant or shade. What
 * reaches a pixel depends on three sets of state: the view (size, origin, clip), the shared pen
 * (scale, rotation, colour, blend) and the handle stored with each picture. A test sets these
 * first, then draws, and calls ReadFrame last. The parameterised tests run once for each render
 * target; the two at the end are plain tests that need no window.
 */
#include "tests/platform/RenderFixture.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <cstring>

namespace {

using qvtest::Argb;
using qvtest::Near;
using qvtest::Rgb;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0}, kBack{0, 0, 0};

// Red top left, green top right, blue bottom left, yellow bottom right.
const std::vector<std::uint32_t> kFourColours = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0),
                                                 Argb(255, 0, 0, 255), Argb(255, 255, 255, 0)};

struct Probe {
    int x, y;
    Rgb want;
};

// A texel's offset from the handle is scaled, then turned clockwise, then added to the draw
// position. In "turn_90_about_corner" the green texel's centre (1.5, 0.5) becomes (15, 5) after
// scaling and (-5, 15) after the turn, which is pixel (95, 115). A negative scale mirrors about
// the handle, not about the picture's middle.
struct TransformCase {
    const char* name;
    // Measured in unscaled picture pixels, and free to lie outside the picture: (-1, -2) at scale
    // 10 pushes the picture 10 right and 20 down.
    plat::Vec2 handle;
    plat::Vec2 scale;
    float rotation;
    Probe probes[4];
};

// The 2x2 picture drawn x10 at (100, 100); each probe sits in the middle of a 10x10 quadrant.
const TransformCase kTransforms[] = {
    {"plain",
     {0, 0},
     {10, 10},
     0,
     {{105, 105, kRed}, {115, 105, kGreen}, {105, 115, kBlue}, {115, 115, kYellow}}},
    {"handle_centre",
     {1, 1},
     {10, 10},
     0,
     {{95, 95, kRed}, {105, 95, kGreen}, {95, 105, kBlue}, {105, 105, kYellow}}},
    {"mirror_x",
     {1, 1},
     {-10, 10},
     0,
     {{95, 95, kGreen}, {105, 95, kRed}, {95, 105, kYellow}, {105, 105, kBlue}}},
    {"mirror_y",
     {1, 1},
     {10, -10},
     0,
     {{95, 95, kBlue}, {105, 95, kYellow}, {95, 105, kRed}, {105, 105, kGreen}}},
    {"mirror_x_at_corner",
     {0, 0},
     {-10, 10},
     0,
     {{95, 105, kRed}, {85, 105, kGreen}, {95, 115, kBlue}, {85, 115, kYellow}}},
    {"turn_90_about_centre",
     {1, 1},
     {10, 10},
     90,
     {{105, 95, kRed}, {105, 105, kGreen}, {95, 105, kYellow}, {95, 95, kBlue}}},
    {"turn_90_about_corner",
     {0, 0},
     {10, 10},
     90,
     {{95, 105, kRed}, {95, 115, kGreen}, {85, 105, kBlue}, {85, 115, kYellow}}},
    {"turn_180_stretched",
     {0, 0},
     {20, 10},
     180,
     {{90, 95, kRed}, {70, 95, kGreen}, {90, 85, kBlue}, {70, 85, kYellow}}},
    {"negative_handle",
     {-1, -2},
     {10, 10},
     0,
     {{115, 125, kRed}, {125, 125, kGreen}, {115, 135, kBlue}, {125, 135, kYellow}}},
};

class DrawTest : public qvtest::RenderTest {};

TEST_P(DrawTest, TransformsLandWhereTheFormulaSays) {
    const plat::ImageRef image = Picture(kFourColours, 2, 2, 0);
    ASSERT_TRUE(image);
    for (const TransformCase& c : kTransforms) {
        SCOPED_TRACE(c.name);
        plat::Clear();
        plat::ResetPen();
        // The handle belongs to the picture and not to the pen, so each case sets it again;
        // ResetPen is no substitute.
        plat::SetHandle(*image, c.handle.x, c.handle.y);
        plat::CurrentPen().scale = c.scale;
        plat::CurrentPen().rotation = c.rotation;
        plat::DrawImage(*image, 100, 100);
        const plat::Pixmap frame = plat::ReadFrame();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(frame, p.x, p.y, p.want));
    }
}

TEST_P(DrawTest, ViewScaleAndOriginApplyToEveryDraw) {
    const plat::ImageRef image = Picture(kFourColours, 2, 2, 0);
    // Two pixels a unit, origin (10, 5): unit (40, 40) is pixel (100, 90).
    plat::SetView({{kW / 2.0f, kH / 2.0f}, {10, 5}, {0, 0, 0, 0}});
    EXPECT_FLOAT_EQ(plat::PixelsPerUnit(), 2);
    plat::Clear();
    // Scale 5 times two pixels a unit makes each texel 10 pixels wide. The picture starts at pixel
    // (100, 90), so red is centred on (105, 95) and yellow on (115, 105), while (98, 95) is just
    // left of it.
    plat::CurrentPen().scale = {5, 5};
    plat::DrawImage(*image, 40, 40);
    plat::CurrentPen().scale = {1, 1};
    // Without red and blue the white pen turns green, which tells the rectangle apart from the
    // background. Its rows are (60 + 5) * 2 = 130 to 140, and it ends at column 10, short of the
    // probe at 15.
    plat::CurrentPen().r = 0;
    plat::CurrentPen().b = 0;
    plat::FillRect(-10, 60, 5, 5); // left of the origin: pixels 0..10
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_TRUE(Near(frame, 105, 95, kRed));
    EXPECT_TRUE(Near(frame, 115, 105, kYellow));
    EXPECT_TRUE(Near(frame, 98, 95, kBack));
    EXPECT_TRUE(Near(frame, 5, 135, kGreen));
    EXPECT_TRUE(Near(frame, 15, 135, kBack));
}

TEST_P(DrawTest, SubRectangleWithItsOwnHandle) {
    const plat::ImageRef image = Picture(kFourColours, 2, 2, 0);
    plat::Clear();
    plat::CurrentPen().scale = {10, 10};
    // The right column, its handle on its own top left.
    plat::DrawImageRect(*image, 100, 100, {1, 0, 1, 2}, {0, 0});
    // A rectangle reaching past the picture keeps what is inside where it would be.
    plat::DrawImageRect(*image, 200, 100, {-1, 1, 2, 2}, {0, 0});
    const plat::Pixmap frame = plat::ReadFrame();
    // The cut-out column is drawn with its own top left at (100, 100), as if the picture began
    // there: green above yellow, and nothing from x = 110 on.
    EXPECT_TRUE(Near(frame, 105, 105, kGreen));
    EXPECT_TRUE(Near(frame, 105, 115, kYellow));
    EXPECT_TRUE(Near(frame, 115, 105, kBack));
    // The second rectangle spans columns -1 to 0 and rows 1 to 2, and only the blue texel (0, 1)
    // is inside the picture. It stays one column in, at x = 210 to 220, instead of sliding left to
    // 200; the parts outside draw nothing.
    EXPECT_TRUE(Near(frame, 205, 105, kBack));
    EXPECT_TRUE(Near(frame, 215, 105, kBlue));
    EXPECT_TRUE(Near(frame, 215, 115, kBack));
}

TEST_P(DrawTest, MaskFlagClearsBlackOnlyInPicturesWithoutAlpha) {
    qvtest::TempDir dir;
    // Two texels are exactly black and two are one step away from it, so the test tells an exact
    // match from a "dark enough" one. The same pixels are saved with and without an alpha channel,
    // since that decides whether the mask flag acts.
    const std::vector<std::uint32_t> pixels = {Argb(255, 0, 0, 0), Argb(255, 1, 0, 0), Argb(255, 0, 0, 0),
                                               Argb(255, 0, 0, 1)};
    const std::string rgb = dir.write("rgb.png", qvtest::PngBytes(pixels, 2, 2, false));
    const std::string rgba = dir.write("rgba.png", qvtest::PngBytes(pixels, 2, 2, true));
    struct Case {
        const char* name;
        std::string path;
        int flags;
        Rgb black; // where the picture is exactly black, over a grey background
    };
    const Case cases[] = {
        {"rgb_masked", rgb, plat::ImageMasked, {90, 90, 90}},
        {"rgb_default_flags", rgb, plat::ImageDefault, {90, 90, 90}},
        {"rgb_unmasked", rgb, 0, {0, 0, 0}},
        {"rgba_masked_keeps_opaque_black", rgba, plat::ImageMasked, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const plat::ImageRef image = plat::LoadImage(c.path, c.flags);
        ASSERT_TRUE(image);
        plat::Clear(90, 90, 90);
        plat::ResetPen();
        plat::CurrentPen().scale = {10, 10};
        plat::DrawImage(*image, 100, 100);
        const plat::Pixmap frame = plat::ReadFrame();
        // Grey 90 here means the black texel was cleared and the background shows through; 0 means
        // it was drawn.
        EXPECT_TRUE(Near(frame, 103, 103, c.black));
        EXPECT_TRUE(Near(frame, 115, 105, {1, 0, 0})) << "a nearly black pixel is never masked";
    }
}

TEST_P(DrawTest, FramesCutFromAGridInReadingOrder) {
    qvtest::TempDir dir;
    // 3 x 2 cells of 2 x 2 pixels; cell i is grey level 40 * (i + 1).
    plat::Pixmap sheet;
    sheet.width = 6;
    sheet.height = 4;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Cells count left to right, then down: x = 3, y = 2 gives 1 * 3 + 1 = cell 4, whose
            // grey is 200.
            const int cell = (y / 2) * 3 + x / 2;
            const int v = 40 * (cell + 1);
            sheet.argb.push_back(Argb(255, v, v, v));
        }
    }
    const std::string path = dir / "sheet.png";
    ASSERT_TRUE(plat::SavePixmapPng(path, sheet));

    // The last four arguments are cell width, cell height, first cell and number of cells,
    // followed by the flags.
    const plat::ImageRef all = plat::LoadFrames(path, 2, 2, 0, 6, 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(plat::ImageFrames(*all), 6);
    EXPECT_EQ(plat::ImageWidth(*all), 2);
    EXPECT_EQ(plat::ImageHeight(*all), 2);
    // Starting at cell 2 of 6 leaves four cells, so the request for 99 is cut to 4.
    const plat::ImageRef tail = plat::LoadFrames(path, 2, 2, 2, 99, 0);
    ASSERT_TRUE(tail);
    EXPECT_EQ(plat::ImageFrames(*tail), 4) << "the count stops at the last cell";
    // A first cell past the end (the last one is 5) and a cell width of zero both give an empty
    // reference instead of a picture without frames.
    EXPECT_FALSE(plat::LoadFrames(path, 2, 2, 6, 1, 0));
    EXPECT_FALSE(plat::LoadFrames(path, 0, 2, 0, 1, 0));

    plat::Clear();
    plat::CurrentPen().scale = {10, 10};
    plat::DrawImage(*all, 20, 20, 4);
    // Frame numbers count from the first loaded cell, so frame 2 of `tail` is cell 2 + 2 = 4 of
    // the sheet, the same grey 200 as frame 4 of `all`.
    plat::DrawImage(*tail, 60, 20, 2);
    plat::DrawImage(*all, 100, 20, 6); // no such frame: nothing
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_TRUE(Near(frame, 30, 30, {200, 200, 200}));
    EXPECT_TRUE(Near(frame, 70, 30, {200, 200, 200}));
    EXPECT_TRUE(Near(frame, 110, 30, kBack));
}

// The game's window size: the offscreen driver never grows its GL surface past the first
// window, so a window smaller than the desktop cannot be switched there.
TEST_P(DrawTest, FullScreenSwitchKeepsPictures) {
    const plat::ImageRef image = Picture(kFourColours, 2, 2, 0);
    // The picture is made before this restart and never loaded again, so it has to survive both
    // the restart and each later change of window mode.
    plat::Shutdown();
    ASSERT_TRUE(plat::Start({GetParam().video, GetParam().renderer, false}));
    ASSERT_TRUE(plat::OpenWindow(1366, 768, false));
    // Goes into full screen, out, and in again, so that both directions of the switch are covered.
    for (const bool full : {true, false, true}) {
        SCOPED_TRACE(full);
        ASSERT_TRUE(plat::OpenWindow(1366, 768, full));
        EXPECT_EQ(plat::IsFullScreen(), full);
        const plat::Vec2 out = plat::OutputPixels();
        const plat::Vec2 want = full ? plat::DesktopSize() : plat::Vec2{1366, 768};
        EXPECT_EQ(out.x, want.x);
        EXPECT_EQ(out.y, want.y);
        // The output size changes with the mode, so the view is set to match it. One unit is then
        // one pixel in both modes and the same probes hold.
        plat::SetView({out, {0, 0}, {0, 0, 0, 0}});
        plat::Clear();
        plat::CurrentPen().scale = {10, 10};
        plat::DrawImage(*image, 100, 100);
        // Read before Present, because the contents of a back buffer are not guaranteed once it
        // has been shown.
        const plat::Pixmap frame = plat::ReadFrame();
        EXPECT_EQ(frame.width, static_cast<int>(out.x));
        EXPECT_TRUE(Near(frame, 105, 105, kRed));
        EXPECT_TRUE(Near(frame, 115, 115, kYellow));
        plat::Present();
    }
}

TEST_P(DrawTest, PicturesOutliveTheRenderer) {
    const plat::ImageRef image = Picture(kFourColours, 2, 2, 0);
    plat::DrawImage(*image, 0, 0); // its texture is made for this renderer
    // A failed ASSERT inside a helper only leaves that helper; this wrapper makes it end the test
    // as well, before anything is drawn without a window.
    ASSERT_NO_FATAL_FAILURE(qvtest::OpenTestWindow(GetParam().video, GetParam().renderer, kW, kH));
    plat::Clear();
    plat::CurrentPen().scale = {10, 10};
    // The texture from the first draw went with the old renderer, so this draw needs a new one
    // made from the picture's own pixels.
    plat::DrawImage(*image, 100, 100);
    EXPECT_TRUE(Near(plat::ReadFrame(), 115, 105, kGreen));
}

TEST_P(DrawTest, ViewportClipsOnlyWhenSet) {
    plat::Clear();
    // The rectangle covers 80 to 180 but the clip lets through only 100 to 150, so (90, 90) and
    // (160, 160) stay black although both lie inside the rectangle.
    plat::SetView({{kW, kH}, {0, 0}, {100, 100, 50, 50}});
    plat::FillRect(80, 80, 100, 100);
    // A viewport of zero size means no clipping, not an empty clip: the next rectangle, outside
    // the old one, must appear.
    plat::SetView({{kW, kH}, {0, 0}, {0, 0, 0, 0}});
    plat::FillRect(0, 0, 20, 20);
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_TRUE(Near(frame, 90, 90, kBack));
    EXPECT_TRUE(Near(frame, 120, 120, {255, 255, 255}));
    EXPECT_TRUE(Near(frame, 160, 160, kBack));
    EXPECT_TRUE(Near(frame, 10, 10, {255, 255, 255}));
}

// Filtered pictures blend neighbouring texels when enlarged; flag 4 counts as filtered.
TEST_P(DrawTest, FilterFlagsSmoothEnlargedPictures) {
    const std::vector<std::uint32_t> redBlue = {Argb(255, 255, 0, 0), Argb(255, 0, 0, 255)};
    struct Case {
        int flags;
        bool smooth;
    };
    // -1 has every bit set, so it includes the filter flags.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}, Case{-1, true}}) {
        SCOPED_TRACE(c.flags);
        const plat::ImageRef image = Picture(redBlue, 2, 1, c.flags);
        plat::Clear();
        plat::CurrentPen().scale = {10, 10};
        plat::DrawImage(*image, 100, 100);
        // The texel centres fall at x = 105 and 115. Pixel 108 has its centre at 108.5, about a
        // third of the way across, so linear filtering gives roughly 166 red and 89 blue.
        // Unfiltered, it still lies in the red texel, which ends at 110. The wide bounds leave
        // room for differences between renderers.
        const qvtest::Rgb got = qvtest::RgbOf(plat::ReadFrame().at(108, 105));
        if (c.smooth) {
            EXPECT_GT(got.r, 60);
            EXPECT_LT(got.r, 220);
            EXPECT_GT(got.b, 40);
        } else {
            EXPECT_EQ(got.r, 255);
            EXPECT_EQ(got.b, 0);
        }
    }
}

struct TurnCase {
    const char* name;
    plat::Blend blend;
    plat::Vec2 scale;
    float rotation;
    float alpha;
    Rgb tint;
    bool smooth; // a smoothed picture of one colour, so mixing texels changes nothing
};

// Turned and mirrored sprites with every blend, over a background: each inner texel's centre,
// carried by the pen's transform, must show the blend formula's colour.
TEST_P(DrawTest, TurnedAndMirroredSpritesBlendAsTheFormulaSays) {
    constexpr int kSide = 8;
    // Used both to build the pictures and to work out the expected colours, so the two cannot
    // drift apart. The sharp version gives each texel its own colour and varies alpha by row, so
    // landing on a neighbour is noticed; all values stay within 0 to 255 for an 8x8 picture.
    const auto texel = [](int tx, int ty, bool smooth) {
        return smooth ? Argb(180, 230, 120, 40)
                      : Argb(255 - ty * 20, 20 + tx * 30, 20 + ty * 30, 200 - tx * 10 - ty * 10);
    };
    std::vector<std::uint32_t> sharp, smooth;
    for (int ty = 0; ty < kSide; ++ty) {
        for (int tx = 0; tx < kSide; ++tx) {
            sharp.push_back(texel(tx, ty, false));
            smooth.push_back(texel(tx, ty, true));
        }
    }
    const plat::ImageRef sharpImage = Picture(sharp, kSide, kSide, 0);
    const plat::ImageRef smoothImage = Picture(smooth, kSide, kSide, plat::ImageFiltered);
    ASSERT_TRUE(sharpImage && smoothImage);
    // An off-centre handle makes a turn or mirror about the wrong point visible. The 3 and 5 in
    // the position formula below must match it.
    plat::SetHandle(*sharpImage, 3, 5);
    plat::SetHandle(*smoothImage, 3, 5);
    const TurnCase cases[] = {
        {"turn_30", plat::Blend::Alpha, {6, 6}, 30, 1, {255, 255, 255}, false},
        {"turn_30_mirror_x_tinted", plat::Blend::Alpha, {-6, 6}, 30, 0.5f, {255, 128, 64}, false},
        {"turn_200_mirror_both_light", plat::Blend::Light, {-6, -6}, 200, 0.7f, {255, 255, 255}, false},
        {"turn_minus_30_mirror_y_shade", plat::Blend::Shade, {5, -6}, -30, 1, {200, 255, 100}, false},
        {"mirror_x_stretched_solid", plat::Blend::Solid, {-6, 4}, 0, 1, {255, 255, 255}, false},
        {"smooth_turn_30_mirror_x_tinted", plat::Blend::Alpha, {-6, 6}, 30, 0.6f, {128, 255, 200}, true},
        {"smooth_turn_100_light", plat::Blend::Light, {5, 6}, 100, 0.8f, {255, 200, 255}, true},
    };
    constexpr Rgb kBackground{40, 80, 120};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        plat::Clear(kBackground.r, kBackground.g, kBackground.b);
        plat::ResetPen();
        plat::Pen& pen = plat::CurrentPen();
        pen.blend = c.blend;
        pen.scale = c.scale;
        pen.rotation = c.rotation;
        pen.alpha = c.alpha;
        pen.r = c.tint.r;
        pen.g = c.tint.g;
        pen.b = c.tint.b;
        plat::DrawImage(c.smooth ? *smoothImage : *sharpImage, 160, 120);
        const plat::Pixmap frame = plat::ReadFrame();
        const float turn = c.rotation * 3.14159265f / 180;
        // The outermost ring of texels is left out, because at a slanted edge the picture meets
        // the background.
        for (int ty = 1; ty < kSide - 1; ++ty) {
            for (int tx = 1; tx < kSide - 1; ++tx) {
                // For "turn_30" and texel (4, 5) the scaled offset is (1.5 * 6, 0.5 * 6) = (9, 3).
                // Turned by 30 degrees it is about (6.3, 7.1), so the colour is looked for at
                // pixel (166, 127).
                const float ox = (tx + 0.5f - 3) * c.scale.x, oy = (ty + 0.5f - 5) * c.scale.y;
                const int x = static_cast<int>(std::floor(160 + ox * std::cos(turn) - oy * std::sin(turn)));
                const int y = static_cast<int>(std::floor(120 + ox * std::sin(turn) + oy * std::cos(turn)));
                const std::uint32_t t = texel(tx, ty, c.smooth);
                // Solid ignores both the texel's and the pen's alpha. Otherwise they multiply:
                // 180/255 * 0.6 is about 0.42 in the first smooth case.
                const float a = c.blend == plat::Blend::Solid ? 1 : (t >> 24) / 255.0f * c.alpha;
                // The tint is applied before blending. Light adds and stops at 255; Shade
                // multiplies and does not use `a`. For Shade, red 140 with tint 200 over 40 gives
                // 109.8 * 40 / 255, about 17.
                const auto mix = [&](int src, int tint, int dst) {
                    const float s = src * tint / 255.0f;
                    float out = s * a + dst * (1 - a);
                    if (c.blend == plat::Blend::Light) out = std::min(255.0f, s * a + dst);
                    if (c.blend == plat::Blend::Shade) out = s * dst / 255;
                    return static_cast<int>(std::lround(out));
                };
                const Rgb src = qvtest::RgbOf(t);
                const Rgb want{mix(src.r, c.tint.r, kBackground.r), mix(src.g, c.tint.g, kBackground.g),
                               mix(src.b, c.tint.b, kBackground.b)};
                EXPECT_TRUE(Near(frame, x, y, want)) << "texel (" << tx << ", " << ty << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, DrawTest, testing::ValuesIn(qvtest::kRenderTargets),
                         qvtest::RenderTargetName);

TEST(Handles, MidHandleHalvesWholeFrameSizes) {
    const std::vector<std::uint32_t> pixels(15, Argb(255, 1, 2, 3));
    const plat::ImageRef image = plat::CreateImage(pixels.data(), 5, 3);
    ASSERT_TRUE(image);
    plat::MidHandle(*image);
    // Halves are rounded down to whole pixels: 5 / 2 is 2 and 3 / 2 is 1. SetHandle, in contrast,
    // keeps fractions and negative values as given.
    EXPECT_EQ(plat::Handle(*image).x, 2);
    EXPECT_EQ(plat::Handle(*image).y, 1);
    plat::SetHandle(*image, -4, 7.5f);
    EXPECT_EQ(plat::Handle(*image).x, -4);
    EXPECT_EQ(plat::Handle(*image).y, 7.5f);
    EXPECT_EQ(plat::ImageFrames(*image), 1);
}

TEST(Handles, DrawingWithoutAWindowDoesNothing) {
    // An earlier test may have left a window open, so it is closed first. Pictures can still be
    // created; the draw calls must simply return, and ReadFrame gives an empty frame of width 0.
    plat::Shutdown();
    const std::vector<std::uint32_t> pixels(4, Argb(255, 1, 2, 3));
    const plat::ImageRef image = plat::CreateImage(pixels.data(), 2, 2);
    plat::DrawImage(*image, 0, 0);
    plat::FillRect(0, 0, 5, 5);
    plat::DrawLine(0, 0, 5, 5);
    plat::DrawText("x", 0, 0);
    EXPECT_EQ(plat::ReadFrame().width, 0);
}

} // namespace
