/*
 * Changes the letter case of names and matches flag words, using plain byte arithmetic for ASCII
 * and leaving the casing of other text to UpperCase and LowerCase.
 */
#include "App/formats/BlockNames.h"

#include "App/base/Convert.h"

namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

} // namespace

std::string UpperBlockName(std::string_view text) {
    // A single byte of 0x80 or more sends the whole text to the shared casing, so the loop below
    // never meets part of a multi-byte character.
    if (!IsAscii(text)) return UpperCase(text);
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return out;
}

std::string LowerBlockName(std::string_view text) {
    if (!IsAscii(text)) return LowerCase(text);
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

bool IsFlagWord(std::string_view text, std::string_view upperWord) {
    const std::string_view trimmed = TrimView(text);
    // The loop indexes upperWord by positions in trimmed, so equal lengths keep it in range.
    if (trimmed.size() != upperWord.size()) return false;
    // No Latin-1 letter upper-cases to an ASCII one, so ASCII casing decides.
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        char c = trimmed[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c != upperWord[i]) return false;
    }
    return true;
}
