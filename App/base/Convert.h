#pragma once
// The text and number conversions every reader and writer of the game shares.
#include <string>
#include <string_view>

// Leading white space (codes 32 and below) skipped, an optional sign, then decimal digits,
// "$" and hex digits or "%" and binary digits; stops at the first other character; no digits
// give 0. Saturates instead of overflowing.
int StrToInt(std::string_view text);
// The longest leading decimal number (optional exponent), rounded to single precision; none 0.
float StrToFloat(std::string_view text);
// Nine significant digits, the point always present, trailing zeros kept ("%#.9g").
std::string FloatToStr(float value);
std::string IntToStr(int value);

// ASCII and Latin-1 letters only.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Removes characters of code 32 and below at both ends.
std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
