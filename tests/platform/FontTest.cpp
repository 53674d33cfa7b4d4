/*
 * Measures text and then draws it, checking that the lit pixels agree with the measured sizes.
 * Measuring works from the pen's font alone, at scale 1 and without a window; a null font selects
 * the built-in monospaced one. The drawing tests clear to black, draw, and reduce the frame to the
 * bounds of its lit pixels, which are compared between plain, enlarged and turned text. Since the
 * pen is shared, tests that change its font put it back before they end.
 */
#include "platform/Utf8.h"
#include "tests/platform/RenderFixture.h"
#include "tests/support/TestSupport.h"

#include <algorithm>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Edges are inclusive. The starting values are beyond any real pixel, so the first lit one
// replaces all four; `right` still at -1 means none was found.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// The lit pixels of a frame cleared to black.
Box LitBox(const plat::Pixmap& frame) {
    Box box;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Alpha is masked off, because a cleared black frame may be opaque; any non-zero
            // colour channel counts as lit.
            if ((frame.at(x, y) & 0x00FFFFFFu) == 0) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(FontMetrics, BuiltinFontMeasuresWithoutAWindow) {
    plat::Shutdown();
    plat::CurrentPen().font = nullptr;
    const float cell = plat::TextWidth("M");
    EXPECT_GT(cell, 4);
    EXPECT_EQ(plat::TextWidth("abc"), 3 * cell) << "monospaced";
    EXPECT_EQ(plat::TextWidth("\xC3\xA9t\xC3\xA9"), 3 * cell) << "characters, not bytes";
    EXPECT_EQ(plat::TextWidth("\xE2\x82\xAC"), cell) << "outside Latin-1 it draws a stand-in";
    EXPECT_EQ(plat::TextWidth(""), 0);
    EXPECT_EQ(plat::TextWidth("ab\nabcd\nc"), 4 * cell) << "the widest line";
    EXPECT_GT(plat::FontLineHeight(), 8);
    EXPECT_EQ(plat::TextHeight("one"), plat::FontLineHeight());
    EXPECT_EQ(plat::TextHeight("one\ntwo"), 2 * plat::FontLineHeight());
}

TEST(FontMetrics, TrueTypeFontMeasuresWithoutAWindow) {
    plat::Shutdown();
    qvtest::TempDir dir;
    // The folder and file are stored in one mix of case and loaded in two others, so font loading
    // must find files without regard to case.
    dir.write("Fonts/Sans.TTF", qvtest::ReadAll(kSans));
    const plat::FontRef small = plat::LoadFont(dir / "fonts/sans.ttf", 20);
    const plat::FontRef large = plat::LoadFont(dir / "FONTS/SANS.ttf", 40);
    ASSERT_TRUE(small);
    ASSERT_TRUE(large);
    plat::CurrentPen().font = small;
    const float a = plat::TextWidth("W"), b = plat::TextWidth("i");
    EXPECT_GT(a, b) << "proportional";
    // The width of a pair is exactly the sum of its letters: no kerning is applied between them.
    EXPECT_EQ(plat::TextWidth("Wi"), a + b);
    const float line = plat::FontLineHeight();
    EXPECT_GE(line, 20);
    EXPECT_LE(line, 30);
    const float wide = plat::TextWidth("Quorvane");
    plat::CurrentPen().font = large;
    // Twice the font size should double the width; the margin allows for glyph sizes being fitted
    // to pixels.
    EXPECT_NEAR(plat::TextWidth("Quorvane"), 2 * wide, 4);
    EXPECT_NEAR(plat::FontLineHeight(), 2 * line, 2);
    plat::CurrentPen().scale = {3, 3};
    EXPECT_NEAR(plat::TextWidth("Quorvane"), 2 * wide, 4) << "measured at scale 1";
    // Drops the font as well as the scale, so later tests do not inherit them.
    plat::CurrentPen() = plat::Pen{};
}

TEST(FontMetrics, UnreadableFontsGiveNothing) {
    qvtest::TempDir dir;
    // A missing file, a file that is no font and a size of zero each give an empty reference and
    // do not end the process.
    EXPECT_FALSE(plat::LoadFont(dir / "missing.ttf", 20));
    EXPECT_FALSE(plat::LoadFont(dir.write("junk.ttf", "not a font"), 20));
    EXPECT_FALSE(plat::LoadFont(kSans, 0));
}

class FontDraw : public qvtest::RenderTest {};

TEST_P(FontDraw, TextHangsFromItsTopLeftWithThePen) {
    for (const bool builtin : {true, false}) {
        SCOPED_TRACE(builtin ? "built-in" : "TrueType");
        plat::CurrentPen().font = builtin ? nullptr : plat::LoadFont(kSans, 24);
        const float w = plat::TextWidth("HH");
        const float h = plat::FontLineHeight();

        plat::Clear();
        // Removing green leaves magenta text, so a zero green channel in the sampled pixel shows
        // that the pen's colour was used.
        plat::CurrentPen().g = 0;
        plat::DrawText("HH", 100, 50);
        const Box plain = LitBox(plat::ReadFrame());
        ASSERT_FALSE(plain.Empty());
        EXPECT_GE(plain.left, 100);
        EXPECT_GE(plain.top, 50);
        EXPECT_LE(plain.right, 100 + w);
        EXPECT_LE(plain.bottom, 50 + h);
        EXPECT_GT(plain.right - plain.left, w / 2);
        const qvtest::Rgb ink =
            qvtest::RgbOf(plat::ReadFrame().at(plain.left + 1, (plain.top + plain.bottom) / 2));
        EXPECT_EQ(ink.g, 0) << "tinted";

        // Scale 2 about (x, y): twice the size, the top left stays put.
        plat::Clear();
        plat::CurrentPen().scale = {2, 2};
        plat::DrawText("HH", 100, 50);
        const Box big = LitBox(plat::ReadFrame());
        // Gaps between the anchor and the ink scale too: ink starting at x = 102 should start near
        // 104 at scale 2.
        EXPECT_NEAR(big.left - 100, 2 * (plain.left - 100), 2);
        EXPECT_NEAR(big.top - 50, 2 * (plain.top - 50), 2);
        EXPECT_NEAR(big.right - big.left, 2 * (plain.right - plain.left), 3);

        // Turned 90 degrees clockwise about (x, y): the line runs down, its height to the left.
        plat::Clear();
        plat::CurrentPen().scale = {1, 1};
        plat::CurrentPen().rotation = 90;
        plat::DrawText("HH", 100, 50);
        const Box turned = LitBox(plat::ReadFrame());
        // A clockwise quarter turn carries an offset (dx, dy) to (-dy, dx). Everything below the
        // anchor ends up left of x = 100, and ink that began 2 pixels to the right now begins 2
        // pixels down, near y = 52. The old width becomes the new height.
        EXPECT_LE(turned.right, 101);
        EXPECT_GE(turned.top, 50 + plain.left - 100 - 1);
        EXPECT_NEAR(turned.bottom - turned.top, plain.right - plain.left, 2);
        // Undoes the rotation and the tint, which would otherwise carry over into the TrueType
        // pass.
        plat::ResetPen();
        plat::CurrentPen().font = nullptr;
    }
}

TEST_P(FontDraw, CharactersOutsideTheFirstAtlasStillDraw) {
    plat::CurrentPen().font = plat::LoadFont(kSans, 48);
    std::string many;
    // 0x100 up to 0x24F is 336 different characters, each wanting its own place in the atlas at
    // size 48.
    for (char32_t cp = 0x100; cp < 0x250; ++cp)
        plat::AppendUtf8(many, cp); // grows the atlas
    plat::Clear();
    plat::DrawText(many, 0, 0);
    // Wipes the long line so that only the "A" is measured. It has to come out whole and in place
    // after the atlas has grown.
    plat::Clear();
    plat::DrawText("A", 10, 10);
    const Box box = LitBox(plat::ReadFrame());
    EXPECT_FALSE(box.Empty());
    EXPECT_LE(box.right, 10 + plat::TextWidth("A"));
    plat::CurrentPen().font = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Renderers, FontDraw, testing::ValuesIn(qvtest::kRenderTargets),
                         qvtest::RenderTargetName);

} // namespace
