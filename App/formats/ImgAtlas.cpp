/*
 * Finds and reads the text list that describes an atlas picture, turning each run of six lines
 * into one named rectangle.
 */
#include "App/formats/ImgAtlas.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"

std::string AtlasListPath(std::string_view picturePath) {
    const std::size_t slash = picturePath.find_last_of('/');
    const std::size_t dot = picturePath.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/pic" becomes "a.b/pic.txt", not
    // "a.txt".
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(hasExtension ? picturePath.substr(0, dot) : picturePath) + ".txt";
}

std::vector<TAtlasPart> ParseAtlasList(std::string_view text) {
    const TStringList lines = SplitLines(text);
    std::vector<TAtlasPart> parts;
    parts.reserve(lines.size() / 6);
    // With 13 lines, groups start at 0 and 6; line i, the index, is not read.
    for (std::size_t i = 0; i + 6 <= lines.size(); i += 6) {
        TAtlasPart part;
        part.name = UpperCase(Trim(lines[i + 1]));
        part.x = StrToInt(Trim(lines[i + 2]));
        part.y = StrToInt(Trim(lines[i + 3]));
        part.w = StrToInt(Trim(lines[i + 4]));
        part.h = StrToInt(Trim(lines[i + 5]));
        parts.push_back(std::move(part));
    }
    return parts;
}
