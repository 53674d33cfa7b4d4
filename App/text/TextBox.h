#pragma once
// A text laid out in a box of a given width: split into words (each may open with a colour code
// "\0".."\9"), wrapped greedily, drawn centred on a point with left, right or centred lines.
#include "App/base/Object.h"
#include "platform/Draw.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWord : public TObject {
public:
    std::string t;
    int c = 0;       // colour code; nothing draws it
    float width = 0; // text width of t

    // At the integer parts of x and y; returns the width.
    virtual float Draw(float x, float y) const;
};

class TWordLine : public TObject {
public:
    std::vector<TWord> words;
    float width = 0;

    virtual void AddWord(const TWord& word);
    // The words' widths plus one space after each word but the last; stored and returned.
    virtual float CountWidth(float spaceWidth);
};

class TTextBox;
using TextBoxRef = std::shared_ptr<TTextBox>;

class TTextBox : public TObject {
public:
    std::string text;
    std::vector<TWordLine> lines;
    float width = 0;
    float height = 0;
    float standardHeight = 0;
    plat::FontRef font; // null: the built-in font
    float BaseX = 0, baseY = 0;

    virtual void CountMyDims();
    virtual void MakeLines(std::vector<TWord> words);
    virtual void MakeWords();
    virtual void Draw_Left();
    virtual void Draw_Right();
    virtual void Draw_Center();
    virtual void Draw_Justify() {}
    // Centred on (x, y); alignment 0 left, 1 right, 2 centre; 3 and any other draw nothing.
    virtual void Draw(float x, float y, int alignment);
    virtual void DrawBox();

private:
    // Placement 0 left, 1 right, 2 centre.
    void DrawLines(int placement);
};

// The word without its colour code, and the code; a word without one keeps code 0.
TWord ParseColourCode(std::string_view word);
// Greedy lines over measured words: a word that would pass the box width starts a new line.
std::vector<TWordLine> BreakWordLines(const std::vector<TWord>& words, float boxWidth, float spaceWidth);

TextBoxRef NewTextBox(std::string_view text, const plat::FontRef& font, float width);
// The first font whose box is not higher than maxHeight, else the box made with the last font.
TextBoxRef FitTextBox(std::string_view text, const std::vector<plat::FontRef>& fonts, float width,
                      float maxHeight);
