/*
 * Turns a string into measured, wrapped lines and draws them around a point. MakeWords splits and
 * parses the text, MakeLines measures each word and wraps, and CountMyDims then derives the height
 * from the number of lines. Draw works out the top-left corner from that width and height before
 * the lines are placed. The wrapping is stored, not redone when drawing, so it holds for the font
 * and width that MakeWords ran with.
 */
#include "App/text/TextBox.h"

#include "App/formats/TextHelpers.h"

namespace {

// The height of a line in the box's font, measured on this very text.
constexpr std::string_view kHeightProbe = "ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz01234556789()";

float SpaceWidth() {
    return plat::TextWidth(" ");
}

} // namespace

float TWord::Draw(float x, float y) const {
    plat::DrawText(t, static_cast<float>(static_cast<int>(x)), static_cast<float>(static_cast<int>(y)));
    // The width goes back unrounded, so the caller's running x keeps its fraction and the
    // truncation above does not add up along the line.
    return width;
}

void TWordLine::AddWord(const TWord& word) {
    words.push_back(word);
}

float TWordLine::CountWidth(float spaceWidth) {
    width = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        width += words[i].width;
        if (i + 1 < words.size()) width += spaceWidth;
    }
    return width;
}

TWord ParseColourCode(std::string_view word) {
    TWord parsed;
    // Just one digit is taken: "\12abc" gives code 1 and the text "2abc". A lone "\3" leaves an
    // empty text that still counts as a word.
    if (word.size() >= 2 && word[0] == '\\' && word[1] >= '0' && word[1] <= '9') {
        parsed.c = word[1] - '0';
        parsed.t = std::string(word.substr(2));
    } else {
        parsed.t = std::string(word);
    }
    return parsed;
}

std::vector<TWordLine> BreakWordLines(const std::vector<TWord>& words, float boxWidth, float spaceWidth) {
    std::vector<TWordLine> lines;
    if (words.empty()) return lines;
    lines.emplace_back();
    // The first word goes in unchecked, so no line is ever empty and a word wider than the box
    // stands on a line of its own.
    lines.back().AddWord(words.front());
    for (std::size_t i = 1; i < words.size(); ++i) {
        TWordLine& line = lines.back();
        // With a box of 100, a space of 5 and a line of 60, a word of 35 makes exactly 100 and
        // stays; one of 36 wraps.
        if (line.CountWidth(spaceWidth) + spaceWidth + words[i].width > boxWidth) {
            lines.emplace_back();
            lines.back().AddWord(words[i]);
        } else {
            line.AddWord(words[i]);
        }
    }
    // The loop above counted a line before its newest word was added, so the widths are brought up
    // to date here; right and centred placement depend on them.
    for (TWordLine& line : lines)
        line.CountWidth(spaceWidth);
    return lines;
}

void TTextBox::CountMyDims() {
    plat::CurrentPen().font = font;
    standardHeight = plat::TextHeight(kHeightProbe);
    // Needs the finished lines, so this runs after MakeLines.
    height = static_cast<float>(lines.size()) * standardHeight;
}

void TTextBox::MakeLines(std::vector<TWord> words) {
    if (words.empty()) return;
    plat::CurrentPen().font = font;
    // Every word is measured, the first one too: the line widths are sums of these.
    for (TWord& word : words)
        word.width = plat::TextWidth(word.t);
    lines = BreakWordLines(words, width, SpaceWidth());
}

void TTextBox::MakeWords() {
    std::vector<TWord> words;
    for (const std::string& piece : SplitWords(text))
        words.push_back(ParseColourCode(piece));
    MakeLines(std::move(words));
    CountMyDims();
}

void TTextBox::DrawLines(int placement) {
    plat::CurrentPen().font = font;
    const float space = SpaceWidth();
    float lineY = baseY;
    for (const TWordLine& line : lines) {
        float wordX = BaseX;
        // With BaseX 100, a box of 200 and a line of 80, right alignment starts at 220 and
        // centring at 160.
        if (placement == 1) wordX = BaseX + width - line.width;
        if (placement == 2) wordX = BaseX + width / 2 - line.width / 2;
        for (const TWord& word : line.words)
            wordX += word.Draw(wordX, lineY) + space;
        lineY += standardHeight;
    }
}

void TTextBox::Draw_Left() {
    DrawLines(0);
}
void TTextBox::Draw_Right() {
    DrawLines(1);
}
void TTextBox::Draw_Center() {
    DrawLines(2);
}

void TTextBox::Draw(float x, float y, int alignment) {
    // The corner is kept in the box, and DrawBox frames whatever corner the last Draw left here.
    BaseX = x - width / 2;
    baseY = y - height / 2;
    switch (alignment) {
    case 0:
        Draw_Left();
        break;
    case 1:
        Draw_Right();
        break;
    case 2:
        Draw_Center();
        break;
    case 3:
        Draw_Justify();
        break;
    default:
        break;
    }
}

void TTextBox::DrawBox() {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 255;
    // The far edges are pulled in by 1 so that the frame lies inside the box's width and height.
    plat::FillRect(BaseX, baseY, width, 1);
    plat::FillRect(BaseX, baseY + height - 1, width, 1);
    plat::FillRect(BaseX, baseY, 1, height);
    plat::FillRect(BaseX + width - 1, baseY, 1, height);
}

TextBoxRef NewTextBox(std::string_view text, const plat::FontRef& font, float width) {
    auto box = std::make_shared<TTextBox>();
    box->text = std::string(text);
    box->font = font;
    box->width = width;
    box->MakeWords();
    return box;
}

TextBoxRef FitTextBox(std::string_view text, const std::vector<plat::FontRef>& fonts, float width,
                      float maxHeight) {
    TextBoxRef box;
    // The order of the fonts decides: with heights 90, 60 and 40 and a maxHeight of 60, the second
    // box is returned and the third is never laid out.
    for (const plat::FontRef& font : fonts) {
        box = NewTextBox(text, font, width);
        if (box->height <= maxHeight) return box;
    }
    // No fonts at all: the built-in one.
    return box ? box : NewTextBox(text, nullptr, width);
}
