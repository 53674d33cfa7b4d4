/*
 * Checks how a text becomes a box of coloured words and how that box is drawn. The colour code and
 * line break tests work on plain data with made-up widths, while the later ones load a real font
 * and compare the box with the platform's own measurements. Drawing is checked by drawing the same
 * words again one at a time at positions worked out in the test, then comparing whole frames. Text
 * measuring uses the font in the current pen, so a test sets that font before it asks for a width.
 */
#include "App/text/TextBox.h"
#include "tests/App/ImgCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests that load a font need this one installed at this path; only LaysOutWithItsFont asserts
// that loading worked.
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(TextBox, ColourCodes) {
    // A code is a backslash at the start of the word and exactly one digit, so \12 is colour 1
    // with the text 2. Without a digit the backslash stays in the text, and a code further into
    // the word is ordinary text. Colour 0 is also the result when there is no code.
    const struct {
        const char* word;
        int code;
        const char* text;
    } cases[] = {
        {"\\3red", 3, "red"}, {"\\0", 0, ""},  {"\\9x", 9, "x"},        {"\\12", 1, "2"},
        {"\\x", 0, "\\x"},    {"\\", 0, "\\"}, {"red\\3", 0, "red\\3"}, {"", 0, ""},
    };
    for (const auto& c : cases) {
        const TWord word = ParseColourCode(c.word);
        EXPECT_EQ(word.c, c.code) << c.word;
        EXPECT_EQ(word.t, c.text) << c.word;
    }
}

// Words ten units a character, spaces ten wide.
std::vector<TWord> Words(const std::vector<std::string>& texts) {
    std::vector<TWord> words;
    for (const std::string& t : texts) {
        TWord w;
        w.t = t;
        // Counts bytes, which equals characters only for the plain ASCII words used here.
        w.width = 10.0f * static_cast<float>(t.size());
        words.push_back(w);
    }
    return words;
}

TEST(TextBox, GreedyLinesOverWordWidths) {
    using Lines = std::vector<std::vector<std::string>>;
    // Three words of 20 with two spaces of 10 need exactly 80, and a line may fill the width
    // completely. At 79 the last word moves down, leaving 20 + 10 + 20 = 50 and 20, so a line's
    // width has no trailing space. A word wider than the box gets a line of its own and is not
    // split, and no words give no lines.
    const struct {
        std::vector<std::string> words;
        float width;
        Lines lines;
        std::vector<float> widths;
    } cases[] = {
        {{"aa", "bb", "cc"}, 80, {{"aa", "bb", "cc"}}, {80}},
        {{"aa", "bb", "cc"}, 79, {{"aa", "bb"}, {"cc"}}, {50, 20}},
        {{"aa", "bb", "cc"}, 10, {{"aa"}, {"bb"}, {"cc"}}, {20, 20, 20}},
        {{"toolongword"}, 30, {{"toolongword"}}, {110}},
        {{"x", "toolongword", "y"}, 30, {{"x"}, {"toolongword"}, {"y"}}, {10, 110, 10}},
        {{}, 30, {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<TWordLine> lines = BreakWordLines(Words(c.words), c.width, 10);
        Lines got;
        std::vector<float> widths;
        for (const TWordLine& line : lines) {
            got.emplace_back();
            for (const TWord& w : line.words)
                got.back().push_back(w.t);
            widths.push_back(line.width);
        }
        EXPECT_EQ(got, c.lines) << c.width;
        EXPECT_EQ(widths, c.widths) << c.width;
    }
}

TEST(TextBox, LaysOutWithItsFont) {
    const plat::FontRef font = plat::LoadFont(kSans, 20);
    ASSERT_TRUE(font);
    // The width of 1000 keeps everything on one line. A code colours only its own word, so blue is
    // back at 0.
    const TextBoxRef box = NewTextBox("\\3red \\1green blue", font, 1000);
    ASSERT_EQ(box->lines.size(), 1u);
    const std::vector<TWord>& words = box->lines[0].words;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].t, "red");
    EXPECT_EQ(words[0].c, 3);
    EXPECT_EQ(words[1].c, 1);
    EXPECT_EQ(words[2].c, 0);
    // TextWidth and FontLineHeight read the pen, so without this the expected values would come
    // from whatever font was set before.
    plat::CurrentPen().font = font;
    EXPECT_EQ(words[0].width, plat::TextWidth("red")) << "the first word is measured too";
    // The codes must be gone before measuring, or the line would be wider than the visible text.
    EXPECT_EQ(box->lines[0].width, plat::TextWidth("red green blue"));
    EXPECT_EQ(box->standardHeight, plat::FontLineHeight());
    EXPECT_EQ(box->height, box->standardHeight);

    const TextBoxRef longWord = NewTextBox("extraordinarily", font, 20);
    ASSERT_EQ(longWord->lines.size(), 1u);
    EXPECT_GT(longWord->lines[0].width, 20);

    const TextBoxRef empty = NewTextBox("", font, 100);
    EXPECT_TRUE(empty->lines.empty());
    EXPECT_EQ(empty->height, 0);
}

TEST(TextBox, FitPicksTheFirstFontThatFits) {
    const std::vector<plat::FontRef> fonts = {plat::LoadFont(kSans, 32), plat::LoadFont(kSans, 24),
                                              plat::LoadFont(kSans, 16)};
    const std::string text = "a few words that wrap over several lines in a narrow box";
    const float width = 150;
    std::vector<float> heights;
    for (const auto& font : fonts)
        heights.push_back(NewTextBox(text, font, width)->height);
    // The choices below depend on this strict order: a limit of heights[1] has to rule out size
    // 32, and one unit less has to rule out size 24 too.
    ASSERT_GT(heights[0], heights[1]);
    ASSERT_GT(heights[1], heights[2]);

    EXPECT_EQ(FitTextBox(text, fonts, width, heights[0])->font, fonts[0]);
    EXPECT_EQ(FitTextBox(text, fonts, width, heights[1])->font, fonts[1]);
    EXPECT_EQ(FitTextBox(text, fonts, width, heights[1] - 1)->font, fonts[2]) << "only the 16 fits";
    EXPECT_EQ(FitTextBox(text, fonts, width, 1)->font, fonts[2]) << "none fits: the last font's box";
    // Even with no fonts to try a box comes back, only without a font, so a caller may look at it
    // without a null check.
    EXPECT_FALSE(FitTextBox(text, {}, width, 1)->font);
}

class TextBoxDrawing : public qvtest::Canvas {
protected:
    // Reads first and clears second, so each capture holds only what was drawn since the previous
    // one.
    static plat::Pixmap Frame() {
        plat::Pixmap frame = plat::ReadFrame();
        plat::Clear(0, 0, 0);
        return frame;
    }
};

TEST_F(TextBoxDrawing, CentredOnThePointWithLineAlignments) {
    const plat::FontRef font = plat::LoadFont(kSans, 16);
    const TextBoxRef box = NewTextBox("one two three four five six seven", font, 120);
    // With a single line the step down from line to line would go untested.
    ASSERT_GE(box->lines.size(), 2u);
    const float cx = 160, cy = 120;
    plat::CurrentPen().font = font;
    const float space = plat::TextWidth(" ");
    for (const int alignment : {0, 1, 2}) {
        SCOPED_TRACE(alignment);
        box->Draw(cx, cy, alignment);
        EXPECT_EQ(box->BaseX, cx - 60);
        EXPECT_EQ(box->baseY, cy - box->height / 2);
        const plat::Pixmap got = Frame();
        float y = box->baseY;
        for (const TWordLine& line : box->lines) {
            float x = box->BaseX;
            // Alignment 0 starts at the left edge, 1 moves the line right by all the free width
            // and 2 by half of it. A line of 100 in this box of 120 shifts by 20 or by 10.
            if (alignment == 1) x += 120 - line.width;
            if (alignment == 2) x += 60 - line.width / 2;
            for (const TWord& w : line.words) {
                // Each word is drawn at whole pixels, but x keeps its fraction for the next word.
                // Rounding the running sum instead would shift later words and the frames would
                // differ.
                plat::DrawText(w.t, static_cast<float>(static_cast<int>(x)),
                               static_cast<float>(static_cast<int>(y)));
                x += w.width + space;
            }
            y += box->standardHeight;
        }
        EXPECT_TRUE(got.argb == Frame().argb);
    }
    for (const int alignment : {3, 4, -1}) {
        box->Draw(cx, cy, alignment);
        EXPECT_TRUE(qvtest::FindLit(Frame()).Empty()) << alignment;
    }
}

TEST_F(TextBoxDrawing, BoxOutline) {
    const TextBoxRef box = NewTextBox("a b c", nullptr, 100);
    // Alignment 3 draws no words, so the outline is the only thing lit and the box can do without
    // a font.
    box->Draw(160, 120, 3);
    // Set after Draw, so the top edge is already fixed and the outline takes its new height of 40
    // downwards from there.
    box->height = 40;
    // Changes the pen so that the white check below passes only if DrawBox picks its own colour.
    plat::CurrentPen().r = 0;
    box->DrawBox();
    const plat::Pixmap frame = plat::ReadFrame();
    const qvtest::LitBox lit = qvtest::FindLit(frame);
    EXPECT_EQ(lit.left, static_cast<int>(box->BaseX));
    EXPECT_EQ(lit.top, static_cast<int>(box->baseY));
    // Both edges are lit pixels, so the size is their difference plus one.
    EXPECT_EQ(lit.right - lit.left + 1, 100);
    EXPECT_EQ(lit.bottom - lit.top + 1, 40);
    EXPECT_EQ(frame.at(lit.left + 50, lit.top) & 0xFFFFFF, 0xFFFFFFu) << "in white";
    EXPECT_EQ(frame.at(lit.left + 50, lit.top + 20) & 0xFFFFFF, 0u) << "an outline, not a fill";
}

} // namespace
