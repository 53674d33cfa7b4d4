/*
 * Connects the window-free layout code to the platform's pen by passing the pen's text width as
 * the measuring function. Text, bars and plain measuring go through the same layout, so equal
 * arguments wrap alike and give the same height. The pen's font therefore has to be in place
 * before a layout starts, and it stays set afterwards.
 */
#include "App/text/TextDraw.h"

#include "App/text/TextLayout.h"

namespace {

float PenTextWidth(std::string_view text) {
    return plat::TextWidth(text);
}

TTextLayout LayoutWithPen(std::string_view text, float width, TTextAlign align, const plat::FontRef& font,
                          float lineGap) {
    // Comes before the height and width are measured, as both use the pen's font. A null font
    // keeps the one the pen already has.
    if (font) plat::CurrentPen().font = font;
    return LayoutTextBox(text, width, align, plat::TextHeight("A"), lineGap, PenTextWidth);
}

float DrawLines(std::string_view text, float x, float y, float width, bool centred, const plat::FontRef& font,
                float lineGap, float factor) {
    const TTextLayout layout =
        LayoutWithPen(text, width, centred ? TTextAlign::Center : TTextAlign::Left, font, lineGap);
    // Puts the bar halfway down the height of an "A": with a height of 20, y 100 and line.y 30, it
    // is drawn at 140.
    const float mid = plat::TextHeight("A") / 2;
    for (const TTextLine& line : layout.lines) {
        const float length = line.width * factor;
        // With x 0, a box of 200, a line of 120 and a factor of 0.5, the centred bar runs from 70
        // to 130. The factor leaves the returned height alone.
        const float left = centred ? x + width / 2 - length / 2 : x;
        plat::DrawLine(left, y + line.y + mid, left + length, y + line.y + mid);
    }
    return layout.height;
}

} // namespace

void DrawTextAt(std::string_view text, float x, float y) {
    plat::CurrentPen().scale = {1, 1};
    plat::DrawText(text, x, y);
}

float DrawTextBox(std::string_view text, float x, float y, float width, std::string_view alignment,
                  const plat::FontRef& font, float lineGap) {
    const TTextLayout layout = LayoutWithPen(text, width, ParseTextAlign(alignment), font, lineGap);
    for (const TTextLine& line : layout.lines)
        for (const TTextPiece& piece : line.pieces)
            DrawTextAt(piece.text, x + piece.x, y + line.y);
    return layout.height;
}

float MeasureTextBox(std::string_view text, float width, std::string_view alignment,
                     const plat::FontRef& font, float lineGap) {
    return LayoutWithPen(text, width, ParseTextAlign(alignment), font, lineGap).height;
}

float DrawTextBoxLines(std::string_view text, float x, float y, float width, bool centred,
                       const plat::FontRef& font, float lineGap) {
    return DrawLines(text, x, y, width, centred, font, lineGap, 1.0f);
}

float DrawTextBoxLinesScaled(std::string_view text, float x, float y, float width, bool centred,
                             const plat::FontRef& font, float lineGap, float factor) {
    return DrawLines(text, x, y, width, centred, font, lineGap, factor);
}

// Takes no font, so the caller sets the pen's font first.
std::string ShortenToWidth(std::string_view text, float width) {
    return ShortenTextEnd(text, width, PenTextWidth);
}

void DrawTextTail(std::string_view text, float x, float y, float width) {
    DrawTextAt(ShortenTextStart(text, width, PenTextWidth), x, y);
}
