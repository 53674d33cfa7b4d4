/*
 * Checks that styled text painted once into a picture and then reused looks like the same text
 * drawn layer by layer, with shadow, outline and body. Each test installs one of three rasterisers
 * or none. They share one counter, so a test can tell a fresh painting from the reuse of a kept
 * one. The rasteriser, the counter and the pen are global, so the fixture resets the counter
 * before each test and removes the rasteriser after it.
 */
#include "App/text/TextStylePaint.h"
#include "App/text/FontText.h"
#include "tests/App/ImgCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Text coverage taken from the screen itself: drawn in white on black and read back. It wipes
// the frame, so a test paints before it draws what it compares.
int rasterised = 0;
bool FrameRasteriser(std::string_view text, const plat::FontRef& font, plat::Pixmap& out,
                     plat::Vec2& origin) {
    ++rasterised;
    // The rasteriser can run in the middle of a styled drawing, so the whole pen is kept by value
    // and put back below; otherwise the reset would lose the caller's font and colour.
    const plat::Pen saved = plat::CurrentPen();
    plat::ResetPen();
    plat::CurrentPen().font = font;
    plat::Clear(0, 0, 0);
    // A margin of 8 pixels keeps parts of glyphs that reach left of or above the text position on
    // the frame.
    const float at = 8;
    plat::DrawText(text, at, at);
    const plat::Pixmap frame = plat::ReadFrame();
    plat::CurrentPen() = saved;
    const qvtest::LitBox box = qvtest::FindLit(frame);
    // Text that lights no pixel, such as a lone space, gives no picture and leaves out and origin
    // untouched.
    if (box.Empty()) return false;
    // The box edges are inclusive, hence the + 1: left 8 and right 8 is a width of 1.
    out.width = box.right - box.left + 1;
    out.height = box.bottom - box.top + 1;
    out.argb.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // With white text on black the red channel equals the coverage. It becomes the alpha,
            // over a colour that stays white.
            const int a = qvtest::Red(frame.at(box.left + x, box.top + y));
            out.argb[static_cast<std::size_t>(y) * out.width + x] =
                (static_cast<std::uint32_t>(a) << 24) | 0xFFFFFFu;
        }
    }
    // The text position measured from the picture's top left corner. It may be negative: a box
    // starting at column 9 gives 8 - 9 = -1.
    origin = {at - static_cast<float>(box.left), at - static_cast<float>(box.top)};
    return true;
}

// The game's own rasteriser, counted.
bool PlatformRasteriser(std::string_view text, const plat::FontRef& font, plat::Pixmap& out,
                        plat::Vec2& origin) {
    ++rasterised;
    return plat::TextPixmap(text, font, out, origin);
}

// One fully covered pixel, the text's position on it.
bool DotRasteriser(std::string_view, const plat::FontRef&, plat::Pixmap& out, plat::Vec2& origin) {
    ++rasterised;
    // A single pixel makes each layer's offset readable as one exact frame position.
    out = {1, 1, {0xFFFFFFFFu}};
    origin = {0, 0};
    return true;
}

class Painting : public qvtest::Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        rasterised = 0;
        font = plat::LoadFont(kSans, 18);
        ASSERT_TRUE(font);
        // Yellow body, black outline, and a half-strength shadow two pixels right and down.
        style = NewTextClass(font, NewRGB(255, 240, 0), NewRGB(0, 0, 0), NewDim(2, 2, 0.5f, 0));
    }
    void TearDown() override {
        SetTextRasteriser(nullptr);
        Canvas::TearDown();
    }
    // Returns the frame and clears it to the background the tests start from, so two drawings can
    // be compared one after the other.
    static plat::Pixmap Frame() {
        plat::Pixmap frame = plat::ReadFrame();
        plat::Clear(40, 60, 90);
        return frame;
    }
    // Largest gap in a single colour channel; alpha is ignored. Both pictures must have the same
    // size, as the loop runs over the first one's pixels.
    static int LargestDifference(const plat::Pixmap& a, const plat::Pixmap& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.argb.size(); ++i) {
            most = std::max({most, std::abs(qvtest::Red(a.argb[i]) - qvtest::Red(b.argb[i])),
                             std::abs(qvtest::Green(a.argb[i]) - qvtest::Green(b.argb[i])),
                             std::abs(qvtest::Blue(a.argb[i]) - qvtest::Blue(b.argb[i]))});
        }
        return most;
    }

    plat::FontRef font;
    TextClassRef style;
};

TEST_F(Painting, DiagonalOutlineUnderBodyOverShadow) {
    SetTextRasteriser(DotRasteriser);
    // The font may be null because DotRasteriser ignores it. Drawn at (10, 10), the body stays
    // there, the outline copies land one pixel off diagonally and the shadow lands at (12, 12).
    const TextClassRef dot = NewTextClass(nullptr, NewRGB(0, 255, 0), NewRGB(255, 0, 0), NewDim(2, 2, 1, 0));
    const plat::ImageRef picture = PaintStyledText(*dot, "x");
    ASSERT_TRUE(picture);
    plat::Clear(255, 255, 255);
    DrawPaintedText(*dot, *picture, 10, 10);
    const plat::Pixmap frame = plat::ReadFrame();
    const auto at = [&](int x, int y) { return frame.at(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(10, 10), 0x00FF00u) << "the body on top";
    for (const auto& [x, y] : {std::pair{9, 9}, std::pair{11, 9}, std::pair{9, 11}})
        EXPECT_EQ(at(x, y), 0xFF0000u);
    EXPECT_EQ(at(11, 11), 0xFF0000u) << "the outline over the shadow";
    EXPECT_EQ(at(12, 12), 0u) << "the shadow alone";
    EXPECT_EQ(at(10, 9), 0xFFFFFFu) << "four diagonal copies, no stroke straight above";
    EXPECT_EQ(plat::CurrentPen().r, 255);

    const TextClassRef fractional = NewTextClass(nullptr, NewRGB(0, 255, 0), nullptr, NewDim(1.5f, 2, 1, 0));
    EXPECT_FALSE(PaintStyledText(*fractional, "x")) << "a shadow between pixels is drawn layer by layer";
    EXPECT_FALSE(PaintStyledText(*NewTextClassArray(1)[0], "x")) << "nothing to paint";
    // Without a rasteriser there is no coverage to paint from, so the result is null.
    SetTextRasteriser(nullptr);
    EXPECT_FALSE(PaintStyledText(*dot, "x"));
}

TEST_F(Painting, PaintedLinesMatchTheLayers) {
    const FormatedTextRef text = CreateFormatedText("Painted once and drawn many times over", font, 150, 2);
    // At least two lines are needed to show that painting is counted per line.
    ASSERT_GE(text->lines, 2);
    for (const TTextRasteriser& rasteriser :
         {TTextRasteriser(FrameRasteriser), TTextRasteriser(PlatformRasteriser)}) {
        SetTextRasteriser(nullptr);
        // A fresh text each round: its painted lines are kept with it.
        const FormatedTextRef fresh =
            CreateFormatedText("Painted once and drawn many times over", font, 150, 2);
        for (const int alignment : {0, 1, 2}) {
            SCOPED_TRACE(alignment);
            plat::Clear(40, 60, 90);
            fresh->DrawWithTextClass(20.5f, 30, style, alignment);
            const plat::Pixmap layered = Frame();

            SetTextRasteriser(rasteriser);
            rasterised = 0;
            fresh->DrawWithTextClass(20.5f, 30, style, alignment);
            // Alignments 1 and 2 reuse the lines painted for alignment 0, so alignment must not be
            // part of what makes a painted line stale.
            EXPECT_EQ(rasterised, alignment == 0 ? fresh->lines : 0) << "painted on the first drawing only";
            // The first drawing is not compared, since FrameRasteriser wipes the frame while
            // painting. The second one finds its lines ready and draws onto a fresh background.
            plat::Clear(40, 60, 90);
            // An odd red value shows two things at once: the painted picture is not tinted by the
            // pen, and the pen comes back unchanged.
            plat::CurrentPen().r = 7;
            fresh->DrawWithTextClass(20.5f, 30, style, alignment);
            EXPECT_EQ(plat::CurrentPen().r, 7);
            EXPECT_EQ(plat::CurrentPen().font, font);
            // A difference of up to 3 out of 255 is allowed for rounding when layers are blended
            // in a picture first.
            EXPECT_LE(LargestDifference(layered, Frame()), 3);
            plat::CurrentPen().r = 255;
            SetTextRasteriser(nullptr);
        }
    }
}

TEST_F(Painting, RepaintedWhenTextOrLookChanges) {
    SetTextRasteriser(FrameRasteriser);
    const FormatedTextRef text = CreateFormatedText("one two", font, 300, 0);
    text->DrawWithTextClass(10, 10, style, 0);
    EXPECT_EQ(rasterised, 1);
    // The style object stays the same and just its colour value changes, so comparing style
    // pointers would miss this.
    style->Color->g = 0;
    text->DrawWithTextClass(10, 10, style, 0);
    EXPECT_EQ(rasterised, 2) << "a new colour";
    text->texts[0] = "three";
    text->DrawWithTextClass(10, 10, style, 0);
    EXPECT_EQ(rasterised, 3) << "a new line";
    text->DrawWithTextClass(10, 10, style, 0);
    EXPECT_EQ(rasterised, 3);

    // Faded, scaled, turned or blended otherwise, the layers are drawn one by one.
    const TextClassRef other = NewTextClass(font, NewRGB(1, 2, 3), nullptr, NewDim(2, 2, 1, 0));
    // This style has not been painted yet, so any painting below would raise the count above 3.
    plat::CurrentPen().alpha = 0.5f;
    text->DrawWithTextClass(10, 10, other, 0);
    plat::CurrentPen().alpha = 1;
    plat::CurrentPen().scale = {2, 2};
    text->DrawWithTextClass(10, 10, other, 0);
    plat::CurrentPen().scale = {1, 1};
    plat::CurrentPen().blend = plat::Blend::Light;
    text->DrawWithTextClass(10, 10, other, 0);
    EXPECT_EQ(rasterised, 3);
}

TEST_F(Painting, FadedTextIsTheLayers) {
    const FormatedTextRef text = CreateFormatedText("Fading out slowly", font, 300, 0);
    plat::Clear(40, 60, 90);
    plat::CurrentPen().alpha = 0.5f;
    text->DrawWithTextClass(10, 10, style, 1);
    const plat::Pixmap layered = Frame();
    SetTextRasteriser(FrameRasteriser);
    plat::CurrentPen().alpha = 0.5f;
    text->DrawWithTextClass(10, 10, style, 1);
    EXPECT_EQ(rasterised, 0);
    // Both drawings take the layered path, so they must match exactly, without the tolerance used
    // for painted lines.
    EXPECT_TRUE(layered.argb == Frame().argb);
}

} // namespace
