#pragma once
// Casing and comparisons of block-file names and flag words, quick for the ASCII text that
// nearly every name is; other text goes through the shared Latin-1 casing.
#include <string>
#include <string_view>

std::string UpperBlockName(std::string_view text);
std::string LowerBlockName(std::string_view text);
// The trimmed text equals the upper-case ASCII word, letters compared upper-cased.
bool IsFlagWord(std::string_view text, std::string_view upperWord);
