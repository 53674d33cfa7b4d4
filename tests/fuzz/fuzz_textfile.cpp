// Text-file lines and the string splitters over arbitrary text.
#include "App/formats/TextHelpers.h"
#include "App/text/TextLayout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first bytes choose the separator and quote characters, so every mode gets input.
    const std::string_view sep = text.substr(0, size > 0 ? 1 + data[0] % 3 : 0);
    // An odd second byte makes the first byte the quote; an even one leaves the quote empty.
    const std::string_view open = text.substr(0, size > 1 ? data[1] % 2 : 0);
    // Inputs of up to two bytes leave an empty body. A separator of three bytes overlaps the
    // body's first byte.
    const std::string_view body = text.substr(size > 2 ? 2 : size);

    const TStringList lines = SplitLines(body);
    // Each line is counted with one byte for its line end, so "a", newline, "b" gives 4 against a
    // body of 3. The total may exceed the body but not fall below it.
    std::size_t total = 0;
    for (const std::string& line : lines)
        total += line.size() + 1;
    if (total < body.size()) __builtin_trap(); // lines lost text

    SplitByChar(body, U',');
    SplitWhitespace(body);
    SplitQuoted(body, sep, open, open);
    SplitQuotedDQ(body, ",", "", "");
    SplitQuoted(body, "::", "", "");
    for (int mode = 0; mode < 3; ++mode) {
        ExtractEnclosed(body, U'[', U']', mode);
        RemoveEnclosed(body, U'[', U']', mode);
    }
    IsFloatText(body);
    ValueKind(body);
    ParseBlendMode(body);
    Capitalize(body);
    // Layout and shortening measure text again and again, so they run on small bodies only.
    if (body.size() < 4096) {
        const auto measure = [](std::string_view s) { return static_cast<float>(s.size()); };
        LayoutTextBox(body, 40, TTextAlign::Justify, 10, 2, measure);
        ShortenTextEnd(body, 20, measure);
        ShortenTextStart(body, 20, measure);
    }
    return 0;
}
