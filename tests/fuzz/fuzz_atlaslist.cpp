// Atlas list files, text-box words and line breaking over arbitrary text.
#include "App/base/Convert.h"
#include "App/formats/ImgAtlas.h"
#include "App/formats/TextHelpers.h"
#include "App/text/FontText.h"
#include "App/text/TextBox.h"
#include "platform/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const std::string text = plat::Latin1ToUtf8(raw);
    for (const TAtlasPart& part : ParseAtlasList(text)) {
        // Part names must come out already trimmed; trapping makes the fuzzer report the input.
        if (part.name != Trim(part.name)) __builtin_trap();
    }
    AtlasListPath(raw);

    const TStringList pieces = SplitWords(text);
    std::vector<TWord> words;
    for (const std::string& piece : pieces) {
        words.push_back(ParseColourCode(piece));
        // One unit per byte, the same measure the second line breaker gets below.
        words.back().width = static_cast<float>(words.back().t.size());
    }
    // The first byte picks a width from 0 to 255; empty input has no byte to read.
    const float width = size ? static_cast<float>(data[0]) : 0;
    std::size_t placed = 0;
    for (const TWordLine& line : BreakWordLines(words, width, 1))
        placed += line.words.size();
    // Breaking may neither lose nor repeat a word.
    if (placed != words.size()) __builtin_trap();

    const auto lines =
        BreakWordsIntoLines(pieces, width, [](std::string_view s) { return static_cast<float>(s.size()); });
    // A break may only stand in for the space between two pieces, so both joins must give the same
    // text.
    if (JoinList(lines, " ") != JoinList(pieces, " ")) __builtin_trap();
    return 0;
}
