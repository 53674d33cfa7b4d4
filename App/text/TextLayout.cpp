/*
 * Wraps text into placed lines and shortens single lines, learning sizes only from the measuring
 * function it is given. LayoutTextBox gathers words greedily, then PlaceLine turns each group into
 * pieces with an x, and y follows from the line's index. Positions are relative to the box's
 * corner, which the drawing code adds. The two shortening functions work apart from this and try
 * one character more at a time until the result is too wide.
 */
#include "App/text/TextLayout.h"

#include "App/base/Convert.h"
#include "App/formats/TextHelpers.h"
#include "platform/Utf8.h"

TTextAlign ParseTextAlign(std::string_view name) {
    const std::string u = UpperCase(TrimView(name));
    if (u == "RIGHT") return TTextAlign::Right;
    if (u == "CENTER") return TTextAlign::Center;
    if (u == "JUSTIFY") return TTextAlign::Justify;
    return TTextAlign::Left;
}

namespace {

TTextLine PlaceLine(const TStringList& words, float width, TTextAlign align, bool last,
                    const TTextMeasure& measure) {
    TTextLine line;
    const std::string joined = JoinList(words, " ");
    line.width = measure(joined);
    // The last line keeps its natural spacing and falls through to the left placement below.
    if (align == TTextAlign::Justify && !last) {
        std::vector<float> widths;
        float sum = 0;
        for (const std::string& w : words) {
            widths.push_back(measure(w));
            sum += widths.back();
        }
        // With a width of 200 and words of 50, 40 and 50 the gap is 30, so they start at 0, 80 and
        // 150 and the last ends at 200. A single word would divide by zero; its fixed gap moves
        // nothing, as no word follows.
        const float gap = words.size() > 1 ? (width - sum) / static_cast<float>(words.size() - 1) : 8.0f;
        float x = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            line.pieces.push_back({words[i], x});
            x += widths[i] + gap;
        }
        return line;
    }
    if (align == TTextAlign::Right) line.x = width - line.width;
    // An overlong word makes this negative: a line of 140 in a box of 100 starts at -20 and sticks
    // out equally on both sides.
    if (align == TTextAlign::Center) line.x = width / 2 - line.width / 2;
    line.pieces.push_back({joined, line.x});
    return line;
}

} // namespace

TTextLayout LayoutTextBox(std::string_view text, float width, TTextAlign align, float lineHeight,
                          float lineGap, const TTextMeasure& measure) {
    const TStringList words = SplitWords(std::string(text) + " ");
    std::vector<TStringList> lines;
    TStringList current;
    std::string joined;
    for (const std::string& word : words) {
        const std::string candidate = current.empty() ? word : joined + " " + word;
        // A word too wide for an empty line still takes it, so no blank line is drawn.
        if (!current.empty() && measure(candidate) > width) {
            lines.push_back(std::move(current));
            // A moved-from vector has no guaranteed content, so it is emptied before the next line
            // begins.
            current.clear();
            joined = word;
        } else {
            joined = candidate;
        }
        current.push_back(word);
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // waiting here.
    if (!current.empty()) lines.push_back(std::move(current));

    TTextLayout layout;
    const float step = lineGap + lineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TTextLine line = PlaceLine(lines[i], width, align, i + 1 == lines.size(), measure);
        line.y = step * static_cast<float>(i);
        layout.lines.push_back(std::move(line));
    }
    // The gap counts after the last line too: three lines of 20 with a gap of 4 start at 0, 24 and
    // 48 and give a height of 72.
    layout.height = step * static_cast<float>(lines.size());
    return layout;
}

std::string ShortenTextEnd(std::string_view text, float width, const TTextMeasure& measure) {
    if (measure(text) <= width) return std::string(text);
    // Returned even when the dots alone are wider than the width.
    std::string best = "..";
    for (std::size_t pos = 0; pos < text.size();) {
        plat::DecodeUtf8(text, pos);
        std::string candidate = std::string(text.substr(0, pos)) + "..";
        // At 10 per character and a width of 50, "abcdefg" becomes "abc..".
        if (measure(candidate) > width) break;
        best = std::move(candidate);
    }
    return best;
}

std::string ShortenTextStart(std::string_view text, float width, const TTextMeasure& measure) {
    if (measure(text) <= width) return std::string(text);
    // Code point starts, so the tail is cut on a character boundary.
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        starts.push_back(pos);
        plat::DecodeUtf8(text, pos);
    }
    std::string best = "..";
    // Tails grow backwards from the last character; with the same numbers "abcdefg" becomes
    // "..efg".
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        std::string candidate = ".." + std::string(text.substr(*it));
        if (measure(candidate) > width) break;
        best = std::move(candidate);
    }
    return best;
}
