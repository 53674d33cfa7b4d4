#pragma once
// Pieces of a text between occurrences of one character: interior empty pieces kept, an empty
// last piece dropped, no pieces for an empty text. The value types' text forms are cut with it.
#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> SplitAtChar(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}
