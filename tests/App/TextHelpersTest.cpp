/*
 * Checks the text helpers with tables of inputs and expected results, then the wrapping, alignment
 * and shortening of text. None of it needs a font or a file: the layout functions take the
 * measuring function as an argument, and the tests pass one that gives ten units per byte, so
 * every position can be worked out by hand. In the splitter tables the calls run while the table
 * is being built, and the loop afterwards only compares the results.
 */
#include "App/formats/TextHelpers.h"
#include "App/base/Paths.h"
#include "App/text/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using L = TStringList;

TEST(Splitters, KeepInteriorEmptyPiecesDropAnEmptyLastOne) {
    // A separator closes a piece even if it is empty, but an empty piece after the last separator
    // is dropped: \"a,,b,\" gives three pieces and a lone comma gives one empty piece. In the
    // whitespace case the newline and the space after it are two separators, which is where its
    // empty piece comes from.
    struct Case {
        const char* name;
        L got;
        L want;
    } const cases[] = {
        {"char", SplitByChar("a,,b,", U','), {"a", "", "b"}},
        {"char, leading separator", SplitByChar(",a", U','), {"", "a"}},
        {"char, empty", SplitByChar("", U','), {}},
        {"char, only separator", SplitByChar(",", U','), {""}},
        {"char, not ASCII", SplitByChar("a\u00e9b\u00e9", U'\u00e9'), {"a", "b"}},
        {"array", SplitByCharToArray("1,2,,3", U','), {"1", "2", "", "3"}},
        {"lines", SplitLines("a\n\nb\n"), {"a", "", "b"}},
        {"lines keep CR", SplitLines("a\r\nb"), {"a\r", "b"}},
        {"words", SplitWords("a  b "), {"a", "", "b"}},
        {"words array", SplitWordsToArray("x y"), {"x", "y"}},
        {"whitespace", SplitWhitespace("a b\nc\n d"), {"a", "b", "c", "", "d"}},
        {"whitespace, tab is text", SplitWhitespace("a\tb"), {"a\tb"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Splitters, QuotedSplit) {
    // The arguments after the text are separator, opening quote and closing quote. Separators are
    // matched whole from the left, so a:::b is cut after the second colon and leaves :b. Quote
    // marks are dropped and protect separators between them, but only if both marks are given. The
    // DQ variant recognises double quotes although the quote arguments are empty, and keeps them
    // in the pieces.
    struct Case {
        const char* name;
        L got;
        L want;
    } const cases[] = {
        {"quotes hold the separator", SplitQuoted("a;\"b;c\";d", ";", "\"", "\""), {"a", "b;c", "d"}},
        {"second entry point", SplitQuoted2("a;\"b;c\";d", ";", "\"", "\""), {"a", "b;c", "d"}},
        {"plain split at a string", SplitQuoted("settings::size", "::", "", ""), {"settings", "size"}},
        {"two-char separator not matched by the last char", SplitQuoted("a:", "::", "", ""), {"a:"}},
        {"separator at the end", SplitQuoted("a::", "::", "", ""), {"a"}},
        {"adjacent separators", SplitQuoted("a::::b", "::", "", ""), {"a", "", "b"}},
        {"three colons", SplitQuoted("a:::b", "::", "", ""), {"a", ":b"}},
        {"brackets dropped", SplitQuoted("[a,b],c", ",", "[", "]"), {"a,b", "c"}},
        {"close outside quotes dropped", SplitQuoted("a]b", ",", "[", "]"), {"ab"}},
        {"only close given: plain split, kept", SplitQuoted("a],b", ",", "", "]"), {"a]", "b"}},
        {"only open given: separator still counts", SplitQuoted("[a,b", ",", "[", ""), {"a", "b"}},
        {"empty separator never matches", SplitQuoted("abc", "", "", ""), {"abc"}},
        {"empty text", SplitQuoted("", ";", "\"", "\""), {}},
        {"DQ keeps quotes", SplitQuotedDQ("1,\"x,y\",2", ",", "", ""), {"1", "\"x,y\"", "2"}},
        {"DQ unclosed quote holds the rest", SplitQuotedDQ("a,\"b,c", ",", "", ""), {"a", "\"b,c"}},
        {"DQ empty pieces", SplitQuotedDQ(" 1,, 2,", ",", "", ""), {" 1", "", " 2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(TextHelpers, QuotesAndBaseFolder) {
    EXPECT_EQ(RemoveQuotes("\"a\" \"b\""), "a b");
    // Expects BDIR to hold its default, so a test in the same process that changes it has to put
    // it back. The language macro is left alone here, unlike in ReplacePathMacros.
    EXPECT_EQ(ReplaceBaseDir("[BDIR]gfx/[BDIR]"), "Game/gfx/Game/");
    EXPECT_EQ(ReplaceBaseDir("[BDIR]Local/[LANG]/x"), "Game/Local/[LANG]/x");
}

TEST(TextHelpers, EnclosedRuns) {
    // In mode 0 quotes do not protect a bracket, so the run in x(\"y)\"z)w ends at the first
    // closing one. In mode 1 a bracket inside quotes is plain text and the run is y)z. Both modes
    // drop the quotes themselves. Modes 2 and 3 find nothing and leave the text whole. A bracket
    // that is never closed gives no run, yet the rest still loses everything from it onwards.
    struct Case {
        const char* text;
        int mode;
        L runs;
        const char* rest;
    } const cases[] = {
        {"a(b)c()d", 0, {"b", ""}, "acd"},
        {"x(\"y)\"z)w", 0, {"y"}, "xzw"},
        {"x(\"y)\"z)w", 1, {"y)z"}, "xw"},
        {"\"(a)\"(b)", 1, {"b"}, "(a)"},
        {"(a)(b)", 3, {}, "(a)(b)"},
        {"a(b)c", 2, {}, "a(b)c"},
        {"a(b", 0, {}, "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractEnclosed(c.text, U'(', U')', c.mode), c.runs) << c.text << " mode " << c.mode;
        EXPECT_EQ(RemoveEnclosed(c.text, U'(', U')', c.mode), c.rest) << c.text << " mode " << c.mode;
    }
}

TEST(TextHelpers, ListsAndJoin) {
    // A string is dropped only if it holds nothing but whitespace; the ones kept are not trimmed.
    EXPECT_EQ(DropBlankStrings({" a", "", " \t", "b "}), (L{" a", "b "}));
    EXPECT_EQ(JoinList({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(JoinList({"a"}, ","), "a");
    EXPECT_EQ(JoinList({}, ","), "");
}

TEST(TextHelpers, NumberTextTests) {
    // An empty text counts as digits and as an integer, and spaces around an integer are accepted.
    // A float needs one point, with digits on at least one side in these rows; exponents and a
    // leading plus are refused. The kind is 0 for integers and also for true and false, 1 for
    // floats and 2 for the rest.
    struct Case {
        const char* text;
        int digits, isInt, isFloat, isBool, kind;
    } const cases[] = {
        {"", 1, 1, 0, 0, 0},     {"123", 1, 1, 0, 0, 0},   {" -12 ", 0, 1, 0, 0, 0}, {"1-2", 0, 0, 0, 0, 2},
        {"-1.5", 0, 0, 1, 0, 1}, {".5", 0, 0, 1, 0, 1},    {"1.", 0, 0, 1, 0, 1},    {"1.2.3", 0, 0, 0, 0, 2},
        {"true", 0, 0, 0, 1, 0}, {"FaLsE", 0, 0, 0, 1, 0}, {"1e5", 0, 0, 0, 0, 2},   {"+5", 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(IsIntText(c.text), c.isInt) << c.text;
        EXPECT_EQ(IsFloatText(c.text), c.isFloat) << c.text;
        EXPECT_EQ(IsBoolText(c.text), c.isBool) << c.text;
        EXPECT_EQ(ValueKind(c.text), c.kind) << c.text;
    }
    EXPECT_EQ(IsDigitOrMinus('7'), 1);
    EXPECT_EQ(IsDigitOrMinus('-'), 1);
    EXPECT_EQ(IsDigitOrMinus('.'), 0);
    EXPECT_EQ(IsNumberChar('.'), 1);
    EXPECT_EQ(IsNumberChar('a'), 0);
}

TEST(TextHelpers, ParsesFlagsAndBlendNames) {
    // A flag keeps its number, so 7 stays 7 and does not become 1; test it against zero, not
    // against 1. A dollar sign marks hexadecimal, so $10 is 16. The word TRUE is a flag but no
    // blend name, and unknown words give 0 in both.
    struct Case {
        const char* text;
        int flag, blend;
    } const cases[] = {
        {"0", 0, 0},          {"false", 0, 0},      {"1", 1, 1},          {"TRUE", 1, 0},
        {"7", 7, 7},          {"x", 0, 0},          {"maskblend", 0, 1},  {"SolidBlend", 0, 2},
        {"ALPHABLEND", 0, 3}, {"lightblend", 0, 4}, {"ShadeBlend", 0, 5}, {"$10", 16, 16},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseBool(c.text), c.flag) << c.text;
        EXPECT_EQ(ParseBlendMode(c.text), c.blend) << c.text;
    }
}

TEST(TextHelpers, CapitalizeAndFixed) {
    EXPECT_EQ(Capitalize("abc"), "Abc");
    // The first letter takes two bytes in UTF-8, so changing the case of the first byte alone
    // would not do.
    EXPECT_EQ(Capitalize("\u00e9t\u00e9"), "\u00c9t\u00e9");
    EXPECT_EQ(Capitalize(""), "");
    EXPECT_EQ(Capitalize("aBC"), "ABC");
    // Extra digits are cut, not rounded: 1.999 gives 1.99. Even so 3.05f, which is stored slightly
    // below 3.05, must not come out as 3.04. Zero decimals keep the point, and negative zero loses
    // its sign while -0.5 keeps it.
    struct Case {
        float x;
        int d;
        const char* want;
    } const cases[] = {
        {2.5f, 3, "2.500"},  {3.05f, 2, "3.05"}, {-1.25f, 1, "-1.2"}, {0.07f, 2, "0.07"},
        {-0.5f, 2, "-0.50"}, {12.0f, 0, "12."},  {1.999f, 2, "1.99"}, {-0.0f, 1, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.x, c.d), c.want) << c.x << " " << c.d;
}

// Every character is 10 units wide, so widths read as character counts.
float Tens(std::string_view text) {
    // size() counts bytes, so an accented letter of two bytes is 20 wide.
    return 10.0f * static_cast<float>(text.size());
}

std::vector<std::string> LineTexts(const TTextLayout& layout) {
    std::vector<std::string> out;
    for (const TTextLine& line : layout.lines) {
        std::string t;
        // The bar shows where one piece ends and the next begins: a justified line has a piece for
        // each word, other lines have a single piece.
        for (const TTextPiece& p : line.pieces)
            t += (t.empty() ? "" : "|") + p.text;
        out.push_back(t);
    }
    return out;
}

TEST(TextBox, WrapsWordsWithinTheWidth) {
    // \"aa bb\" is exactly 50 and fits, while \"cc dddd\" would need 70 and \"dddd e\" 60. Lines
    // are 12 + 3 = 15 apart, so the third starts at 30, and the height of 4 * 15 = 60 includes the
    // gap after the last line.
    const TTextLayout layout = LayoutTextBox("aa bb cc dddd e", 50, TTextAlign::Left, 12, 3, Tens);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"aa bb", "cc", "dddd", "e"}));
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_FLOAT_EQ(layout.lines[2].y, 30);
    EXPECT_FLOAT_EQ(layout.height, 60);
    for (const TTextLine& line : layout.lines)
        EXPECT_FLOAT_EQ(line.x, 0);
}

TEST(TextBox, AlignmentByName) {
    // Names are trimmed and matched without regard to case, and an unknown one falls back to Left.
    EXPECT_EQ(ParseTextAlign(" right "), TTextAlign::Right);
    EXPECT_EQ(ParseTextAlign("Center"), TTextAlign::Center);
    EXPECT_EQ(ParseTextAlign("justify"), TTextAlign::Justify);
    EXPECT_EQ(ParseTextAlign(""), TTextAlign::Left);
    EXPECT_EQ(ParseTextAlign("middle"), TTextAlign::Left);

    // The text is 40 wide in a box of 100, so it starts at 60 on the right and at 30 in the
    // centre. A piece's x counts from the box as well, not from its line.
    const TTextLayout right = LayoutTextBox("ab c", 100, TTextAlign::Right, 10, 0, Tens);
    EXPECT_FLOAT_EQ(right.lines[0].x, 60);
    const TTextLayout centre = LayoutTextBox("ab c", 100, TTextAlign::Center, 10, 0, Tens);
    EXPECT_FLOAT_EQ(centre.lines[0].x, 30);
    EXPECT_FLOAT_EQ(centre.lines[0].pieces[0].x, 30);
}

TEST(TextBox, JustifySpreadsWordsExceptOnTheLastLine) {
    // Lines "a bb ccc" (width 80, fits 90), "dddddddd" alone, then the last "e f".
    const TTextLayout layout = LayoutTextBox("a bb ccc dddddddd e f", 90, TTextAlign::Justify, 10, 2, Tens);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"a|bb|ccc", "dddddddd", "e f"}));
    const auto& first = layout.lines[0].pieces;
    // Gap (90 - 60) / 2 = 15.
    EXPECT_FLOAT_EQ(first[0].x, 0);
    // Each word starts after the one before it plus the gap: 10 + 15 = 25, then 25 + 20 + 15 = 60.
    // The last word ends at 60 + 30 = 90, the right edge of the box.
    EXPECT_FLOAT_EQ(first[1].x, 25);
    EXPECT_FLOAT_EQ(first[2].x, 60);
    EXPECT_EQ(layout.lines[1].pieces.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[1].pieces[0].x, 0);
    EXPECT_EQ(layout.lines[2].pieces.size(), 1u);
    EXPECT_FLOAT_EQ(layout.height, 36);
}

TEST(TextBox, OneWordJustifiedLinesUseTheFixedGap) {
    // The first line has one word, so there is no gap to share the free space between, and that
    // space is negative here: 50 - 100. The line keeps the word's own width.
    const TTextLayout layout = LayoutTextBox("abcdefghij k", 50, TTextAlign::Justify, 10, 0, Tens);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"abcdefghij", "k"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, 100);
}

TEST(TextBox, EdgeTexts) {
    // An empty text is one empty line; double spaces keep an empty word.
    EXPECT_FLOAT_EQ(LayoutTextBox("", 50, TTextAlign::Left, 10, 1, Tens).height, 11);
    // Both spaces between the words are kept, giving 40 units of text.
    EXPECT_EQ(LineTexts(LayoutTextBox("a  b", 100, TTextAlign::Left, 10, 0, Tens)),
              (std::vector<std::string>{"a  b"}));
    // A word wider than the box takes the first line rather than leaving it blank.
    EXPECT_EQ(LineTexts(LayoutTextBox("abcdefgh", 30, TTextAlign::Left, 10, 0, Tens)),
              (std::vector<std::string>{"abcdefgh"}));
}

TEST(TextShorteners, CutToWidth) {
    EXPECT_EQ(ShortenTextEnd("abc", 30, Tens), "abc");
    // The two dots count towards the limit: 50 less 20 leaves room for three letters. If even the
    // dots are too wide, as with a limit of 10, they are returned all the same.
    EXPECT_EQ(ShortenTextEnd("abcdef", 50, Tens), "abc..");
    EXPECT_EQ(ShortenTextEnd("abcdef", 10, Tens), "..");
    EXPECT_EQ(ShortenTextStart("abc", 30, Tens), "abc");
    EXPECT_EQ(ShortenTextStart("abcdef", 50, Tens), "..def");
    // Cut on character boundaries only.
    EXPECT_EQ(ShortenTextEnd("\u00e9\u00e9\u00e9\u00e9", 60, Tens), "\u00e9\u00e9..");
}

} // namespace
