#pragma once
// Word wrapping for the text-box drawers, kept apart from the drawing so it runs without a window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using TTextMeasure = std::function<float(std::string_view)>;

enum class TTextAlign { Left, Right, Center, Justify };

// "LEFT", "RIGHT", "CENTER", "JUSTIFY" after trimming and upper-casing; anything else is left.
TTextAlign ParseTextAlign(std::string_view name);

struct TTextPiece {
    std::string text;
    float x = 0; // from the box's left edge
};

struct TTextLine {
    std::vector<TTextPiece> pieces; // one per word on a justified line, else the whole line
    float x = 0;                    // where the line starts
    float y = 0;                    // from the box's top
    float width = 0;                // the joined line's width
};

struct TTextLayout {
    std::vector<TTextLine> lines;
    float height = 0; // (line gap + line height) times the number of lines
};

TTextLayout LayoutTextBox(std::string_view text, float width, TTextAlign align, float lineHeight,
                          float lineGap, const TTextMeasure& measure);

// The text cut from its start with ".." appended once it would pass the width; a text that fits
// is returned whole.
std::string ShortenTextEnd(std::string_view text, float width, const TTextMeasure& measure);
// ".." followed by the longest tail of the text that fits the width; a text that fits is
// returned whole.
std::string ShortenTextStart(std::string_view text, float width, const TTextMeasure& measure);
