#pragma once
// The list file beside an atlas picture: six lines a part (index, name, x, y, width, height).
#include <string>
#include <string_view>
#include <vector>

struct TAtlasPart {
    std::string name; // trimmed, upper-cased
    int x = 0, y = 0, w = 0, h = 0;
};

// The picture's path with its extension replaced by ".txt".
std::string AtlasListPath(std::string_view picturePath);
// The parts in file order; a last incomplete group adds none.
std::vector<TAtlasPart> ParseAtlasList(std::string_view text);
