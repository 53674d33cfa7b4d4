/*
 * Pins down the text and number conversions with tables of input and expected result. Parsing
 * takes the longest valid start of the text and gives 0 when there is none, so malformed input
 * yields a number and not an error.
 */
#include "App/base/Convert.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A leading $ means hexadecimal and % binary, but "0x10" stops at the x and gives 0. Values out of
// range stop at the integer limits.
TEST(Convert, TextToInteger) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"2.9", 2},          {"$1F", 31},    {"0x10", 0},   {"-$10", -16}, {"%101", 5},
        {" 12abc", 12},      {"", 0},        {"abc", 0},    {"-", 0},      {"\t\r\n-7", -7},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"+4", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

// A comma ends the number, and an exponent without digits is ignored, so "3e" is 3.
TEST(Convert, TextToReal) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1,5", 1.0f}, {"inf", 0.0f},   {"nan", 0.0f},   {"0x1p3", 0.0f}, {" 0.7", 0.7f},
        {".5", 0.5f},  {"-2.5e2", -250.0f}, {"3e", 3.0f}, {"1e+2x", 100.0f}, {"-", 0.0f},
        {"1e-60", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    // Too large becomes infinity, though the word "inf" reads as 0.
    EXPECT_TRUE(std::isinf(StrToFloat("1e60")));
}

// Nine significant digits are written, enough to tell any two floats apart.
TEST(Convert, RealToText) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.7f, "0.699999988"}, {1.0f, "1.00000000"},     {0.0f, "0.00000000"},
        {100.0f, "100.000000"}, {-0.5f, "-0.500000000"}, {1e10f, "1.00000000e+10"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text);
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(Convert, CasingCoversLatin1Only) {
    EXPECT_EQ(UpperCase("abc\u00e0\u00fe"), "ABC\u00c0\u00de");
    EXPECT_EQ(LowerCase("ABC\u00c0"), "abc\u00e0");
    // None of these has a capital within Latin-1, and the division sign sits among the small
    // letters' codes.
    EXPECT_EQ(UpperCase("\u00ff\u00df\u00f7"), "\u00ff\u00df\u00f7");
    EXPECT_EQ(UpperCase("\u0434"), "\u0434");
}

TEST(Convert, TrimRemovesControlCodesAndBlanks) {
    EXPECT_EQ(Trim("\x01 a\r\n"), "a");
    EXPECT_EQ(Trim(" \t "), "");
    // The no-break space is not a blank here.
    EXPECT_EQ(Trim("\u00a0x\u00a0"), "\u00a0x\u00a0");
}

} // namespace
