#pragma once
// Text inside the game is UTF-8; these helpers walk it by code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Decodes the code point at `pos` and advances `pos`. A byte that does not start a valid
// sequence is taken as its Latin-1 character, so no input is ever lost.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);

std::u32string Utf8ToCodePoints(std::string_view text);
std::string CodePointsToUtf8(std::u32string_view cps);

// Every byte is one character, as in a file without a byte-order mark.
std::string Latin1ToUtf8(std::string_view bytes);

// Number of code points.
std::size_t Utf8Length(std::string_view text);

// Casing covers ASCII and the Latin-1 letters only.
char32_t UpperLatin1(char32_t cp);
char32_t LowerLatin1(char32_t cp);
std::string UpperUtf8(std::string_view text);
std::string LowerUtf8(std::string_view text);

} // namespace plat
