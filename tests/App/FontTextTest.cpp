/*
 * Tests how text is wrapped into lines, measured and drawn. Wrapping is first checked with a
 * made-up measure, so the expected lines can be worked out by hand, and then with a real font. The
 * drawing tests render a text, read the frame, place the same lines by hand and require identical
 * pixels. The pen is global state that creating and drawing a text both change, so several tests
 * put unusual values in it beforehand.
 */
#include "App/text/FontText.h"
#include "App/formats/TextHelpers.h"
#include "tests/App/ImgCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Every character ten units wide, the space too.
float TenEach(std::string_view text) {
    // So "aa bb cc" measures 80: it fits a width of 80 exactly and breaks at 79.
    return 10.0f * static_cast<float>(text.size());
}

TEST(FormatedText, GreedyLinesOverAMeasure) {
    using Lines = std::vector<std::string>;
    // Two spaces in a row hold an empty word between them. At width 20 "a  b" keeps it on the
    // first line as "a ", and at width 10 it gets an empty line of its own. A word wider than the
    // limit is not cut but stands alone on its line, and a space at the end of the text adds no
    // line.
    const struct {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"aa bb cc", 80, {"aa bb cc"}},
        {"aa bb cc", 79, {"aa bb", "cc"}},
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 10, {"aa", "bb", "cc"}},
        {"a  b", 40, {"a  b"}},
        {"a  b", 20, {"a ", "b"}},
        {"a  b", 10, {"a", "", "b"}},
        {"toolongword x", 30, {"toolongword", "x"}},
        {"x toolongword", 30, {"x", "toolongword"}},
        {"trailing ", 200, {"trailing"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakWordsIntoLines(SplitWords(c.text), c.width, TenEach), c.lines)
            << "\"" << c.text << "\" at " << c.width;
    }
    EXPECT_TRUE(BreakWordsIntoLines({}, 100, TenEach).empty());
}

TEST(FormatedText, EmptyTextIsOneLineWithoutFont) {
    const plat::FontRef font = plat::LoadFont(kSans, 20);
    // Empty text still yields one line, but the font passed in is not kept and both heights stay
    // 0. Code that reads the font of such a text must expect none.
    const FormatedTextRef text = CreateFormatedText("", font, 100, 5);
    ASSERT_EQ(text->texts.size(), 1u);
    EXPECT_EQ(text->texts[0], "");
    EXPECT_FALSE(text->font);
    EXPECT_EQ(text->lines, 1);
    EXPECT_EQ(text->OneHeight, 0);
    EXPECT_EQ(text->Height, 0);
}

TEST(FormatedText, MeasuresWithTheFontAtScaleOne) {
    const plat::FontRef font = plat::LoadFont(kSans, 20);
    ASSERT_TRUE(font);
    plat::CurrentPen().font = font;
    // The scale is set to 3, and the font is removed again before creation, so the text has to set
    // up the pen for itself. It does not restore it: the caller is left with scale 1 and the
    // text's font.
    plat::CurrentPen().scale = {3, 3};
    const int fitsTwo = static_cast<int>(plat::TextWidth("word word"));
    plat::CurrentPen().font = nullptr;
    const FormatedTextRef text = CreateFormatedText("word word word", font, fitsTwo, 4);
    EXPECT_EQ(plat::CurrentPen().scale.x, 1);
    EXPECT_EQ(plat::CurrentPen().font, font);
    EXPECT_EQ(text->font, font);
    EXPECT_EQ(text->lines, 2);
    // The last argument, 4, is extra spacing added to the whole-pixel font height. The total
    // counts it after the last line too.
    EXPECT_EQ(text->OneHeight, 4 + static_cast<int>(plat::FontLineHeight()));
    EXPECT_EQ(text->Height, 2 * text->OneHeight);
    EXPECT_EQ(text->CountHeight(), text->Height);
}

// Two drawings are the same when their frames are.
class FormatedDrawing : public qvtest::Canvas {
protected:
    void SetUp() override {
        Canvas::SetUp();
        font = plat::LoadFont(kSans, 16);
        ASSERT_TRUE(font);
        style = NewTextClass(font, NewRGB(255, 255, 255), nullptr, nullptr);
    }
    // Reading also clears the canvas to black, so the next drawing starts from an empty frame.
    // Calling it twice for one drawing would return a blank the second time.
    static plat::Pixmap Frame() {
        plat::Pixmap frame = plat::ReadFrame();
        plat::Clear(0, 0, 0);
        return frame;
    }

    plat::FontRef font;
    TextClassRef style;
};

TEST_F(FormatedDrawing, AlignmentsPlaceEachLine) {
    const FormatedTextRef text = CreateFormatedText("Wide words here and a tail", font, 150, 3);
    ASSERT_GE(text->lines, 2);
    const float x = 50, y = 10;
    // 0 aligns left, 1 centres and 2 aligns right; other values draw nothing at all.
    const struct {
        int alignment;
        bool draws;
    } cases[] = {{0, true}, {1, true}, {2, true}, {5, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        text->DrawWithTextClass(x, y, style, c.alignment);
        const plat::Pixmap got = Frame();
        // Has to come before the measuring and drawing below, which work with the text class that
        // is current.
        SetTextClass(style);
        for (int i = 0; c.draws && i < text->lines; ++i) {
            const std::string& line = text->texts[i];
            const float w = TextWidthTC(line);
            float at = x;
            if (c.alignment == 1) at = x + 150 * 0.5f - static_cast<float>(static_cast<int>(w) / 2);
            if (c.alignment == 2) at = x + 150 - w;
            DrawTextTC(line, at, y + static_cast<float>(i * text->OneHeight));
        }
        // For an alignment that draws nothing the loop above is skipped too, so two blank frames
        // are compared here.
        EXPECT_TRUE(got.argb == Frame().argb);
        if (!c.draws) {
            EXPECT_TRUE(qvtest::FindLit(got).Empty());
        }
    }
}

TEST_F(FormatedDrawing, CentredLineHalvedInWholePixels) {
    // The built-in font is monospaced: lines of known width, an even and an odd one.
    plat::CurrentPen().font = nullptr;
    const int cell = static_cast<int>(plat::TextWidth("M"));
    const TextClassRef builtin = NewTextClass(nullptr, NewRGB(255, 255, 255), nullptr, nullptr);
    for (const std::size_t count : {std::size_t{12}, std::size_t{13}}) {
        const std::string line(count, 'M');
        const int w = cell * static_cast<int>(count);
        // Without spaces the run cannot be wrapped, so a single line is centred in the width of
        // 300.
        const FormatedTextRef text = CreateFormatedText(line, nullptr, 300, 0);
        text->DrawWithTextClass(50, 20, builtin, 1);
        const plat::Pixmap got = Frame();
        plat::DrawText(line, static_cast<float>(50 + 150 - w / 2), 20);
        EXPECT_TRUE(got.argb == Frame().argb) << count;
    }
}

TEST_F(FormatedDrawing, PlainAndOutlinedDrawing) {
    const FormatedTextRef text = CreateFormatedText("Some text to centre in a box", font, 120, 2);
    // Draw is expected to reset scale and rotation but leave the colour alone. The comparison
    // lines are drawn with the pen as Draw leaves it, so they share the missing green.
    plat::CurrentPen().scale = {2, 2};
    plat::CurrentPen().rotation = 30;
    plat::CurrentPen().g = 0;
    text->Draw(40, 30, true);
    EXPECT_EQ(plat::CurrentPen().scale.x, 1);
    EXPECT_EQ(plat::CurrentPen().rotation, 0);
    const plat::Pixmap got = Frame();
    for (int i = 0; i < text->lines; ++i) {
        const int w = static_cast<int>(plat::TextWidth(text->texts[i]));
        // Both halves are integer divisions: with a width of 81 the line starts at 40 + 60 - 40 =
        // 60.
        plat::DrawText(text->texts[i], static_cast<float>(40 + 120 / 2 - w / 2),
                       static_cast<float>(30 + i * text->OneHeight));
    }
    EXPECT_TRUE(got.argb == Frame().argb) << "centred with whole-pixel halves, in the pen's colour";

    // A white ground makes the black copies visible. White also has full blue, which is why the
    // test for the body asks for no red as well.
    plat::Clear(255, 255, 255);
    text->DrawOutLined(40, 30, 0, 0, 255);
    const plat::Pixmap outlined = plat::ReadFrame();
    bool black = false, blue = false;
    for (const std::uint32_t p : outlined.argb) {
        black = black || (p & 0xFFFFFF) == 0;
        blue = blue || (qvtest::Blue(p) == 255 && qvtest::Red(p) == 0);
    }
    EXPECT_TRUE(black) << "the black diagonal copies";
    EXPECT_TRUE(blue) << "the body over them";
}

TEST_F(FormatedDrawing, WrappedParagraphStaysInsideItsWidth) {
    const std::string paragraph =
        "The tide carried the small boats past the harbour wall while gulls wheeled over the market, "
        "and every stall keeper called the price of fish, rope and lamp oil into the wind; nobody "
        "listened, for the bells of the old tower had begun to ring the hour and the ferry was late.";
    const int width = 200;
    const float x = 10, y = 4;
    const FormatedTextRef text = CreateFormatedText(paragraph, font, width, 0);
    ASSERT_GE(text->lines, 6);
    SetTextClass(style);
    for (int i = 0; i < text->lines; ++i) {
        const std::string& line = text->texts[i];
        EXPECT_LE(TextWidthTC(line), width) << line;
        // Joins each line with the first word of the next one; the result has to be too wide, or
        // the line was broken too early. The last line has no successor to test.
        if (i + 1 < text->lines) {
            const std::string next = SplitWords(text->texts[i + 1]).front();
            EXPECT_GT(TextWidthTC(line + " " + next), width) << "the next word would have fitted: " << line;
        }
    }
    text->DrawWithTextClass(x, y, style, 0);
    const plat::Pixmap frame = plat::ReadFrame();
    // Lines below the canvas would leave no ink and fail the search that follows for the wrong
    // reason.
    ASSERT_LE(y + static_cast<float>(text->Height), kH);
    for (int i = 0; i < text->lines; ++i) {
        const int top = static_cast<int>(y) + i * text->OneHeight;
        // Each line is searched only within its own strip of OneHeight rows, so its ink can be
        // held against its own measured width.
        const qvtest::LitBox ink = qvtest::FindLit(frame, 0, 0, top, kW, top + text->OneHeight);
        ASSERT_FALSE(ink.Empty()) << i;
        const float measured = TextWidthTC(text->texts[i]);
        // Ink may stop short of the last advance, never run past the measure by more than a pixel.
        EXPECT_LE(ink.right, static_cast<int>(x + measured) + 1) << text->texts[i];
        EXPECT_GE(ink.right, static_cast<int>(x + measured) - 4) << text->texts[i];
        // A glyph may begin up to one pixel left of its starting position.
        EXPECT_GE(ink.left, static_cast<int>(x) - 1);
    }
}

} // namespace
