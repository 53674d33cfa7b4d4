#pragma once
// Text drawn with the platform's pen: word-wrapped boxes and shortened single lines.
#include "platform/Draw.h"

#include <string>
#include <string_view>

// Scale set to 1, 1, then the text drawn with its top-left at (x, y).
void DrawTextAt(std::string_view text, float x, float y);
// Word-wrapped at `width`, aligned by name (LEFT, RIGHT, CENTER, JUSTIFY); a given font becomes
// the pen's font. Returns the height drawn.
float DrawTextBox(std::string_view text, float x, float y, float width, std::string_view alignment,
                  const plat::FontRef& font, float lineGap);
float MeasureTextBox(std::string_view text, float width, std::string_view alignment,
                     const plat::FontRef& font, float lineGap);
// A horizontal line in place of each wrapped line, left-aligned or centred; the second variant
// scales each line's length by `factor`.
float DrawTextBoxLines(std::string_view text, float x, float y, float width, bool centred,
                       const plat::FontRef& font, float lineGap);
float DrawTextBoxLinesScaled(std::string_view text, float x, float y, float width, bool centred,
                             const plat::FontRef& font, float lineGap, float factor);
// The text, or its start and "..", when it is wider than `width`.
std::string ShortenToWidth(std::string_view text, float width);
// ".." and the longest tail of the text that fits `width`, drawn at (x, y).
void DrawTextTail(std::string_view text, float x, float y, float width);
