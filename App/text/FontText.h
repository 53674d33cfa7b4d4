#pragma once
// A text broken into lines for a font and a width, drawn aligned left, centred or right.
#include "App/text/TextStyles.h"
#include "platform/Draw.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TFormatedText;
using FormatedTextRef = std::shared_ptr<TFormatedText>;

class TFormatedText : public TObject {
public:
    std::vector<std::string> texts;
    plat::FontRef font;
    int lines = 0;
    int OneHeight = 0; // line height plus the extra height
    int Width = 0;
    int Height = 0;
    int pomY = 0;

    // Alignment 0 left, 1 centred in Width, 2 right; any other draws nothing.
    virtual void DrawWithTextClass(float x, float y, const TextClassRef& style, int alignment);
    virtual void Draw(float x, float y, bool centred);
    virtual void DrawOutLined(float x, float y, int r, int g, int b);
    virtual int CountHeight();

private:
    // The lines painted in a style, while the lines and the style's look stay the same.
    struct StyleLook {
        plat::FontRef font;
        // Present flag first; alphas and offsets in 1/65536.
        std::array<int, 5> colour, outline;
        std::array<int, 4> shadow;
        bool operator==(const StyleLook&) const = default;
    };
    struct PaintedLines {
        StyleLook look;
        std::vector<std::string> texts;
        std::vector<plat::ImageRef> images;
    };
    const std::vector<plat::ImageRef>& PaintedFor(const TTextClass& style);
    std::vector<PaintedLines> painted_;
};

using TTextWidthFn = std::function<float(std::string_view)>;

// Greedy lines: a word joins the line when the line, a space and the word fit the width; a word
// wider than the width stands alone, uncut.
std::vector<std::string> BreakWordsIntoLines(const std::vector<std::string>& words, float width,
                                             const TTextWidthFn& measure);

// Split at every space and measured with the font at scale 1, the way it is drawn.
FormatedTextRef CreateFormatedText(std::string_view text, const plat::FontRef& font, int width,
                                   int extraHeight);
