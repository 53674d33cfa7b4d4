/*
 * Draws text in layered styles and holds the program's current style and its named styles.
 * DrawTextXY saves the pen's colour and alpha, paints the layers with their own alpha times the
 * saved one, and puts the ink back. DrawTextTC and the two measuring functions go through the
 * current style, or use the pen as it stands when there is none. The named styles are null until
 * CreateTextStyles fills them. The current style and the saved inks are plain shared state without
 * locking, so calls belong on one thread.
 */
#include "App/text/TextStyles.h"

#include "App/base/Paths.h"
#include "App/text/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct SavedInk {
    float alpha;
    std::uint8_t r, g, b;
};
// A stack, so nested PushData and PopData pairs unwind in reverse order. The pen's font, blend
// mode and scale are not part of it.
std::vector<SavedInk> savedInks;

TextClassRef currentStyle;

std::uint8_t Channel(int value) {
    // Clamped before the cast, since 300 would otherwise wrap round to 44.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

void SetInk(int r, int g, int b, float alpha) {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = Channel(r);
    pen.g = Channel(g);
    pen.b = Channel(b);
    pen.alpha = alpha;
}

void RestoreInk(const SavedInk& ink) {
    plat::Pen& pen = plat::CurrentPen();
    pen.alpha = ink.alpha;
    pen.r = ink.r;
    pen.g = ink.g;
    pen.b = ink.b;
}

} // namespace

void TTextClass::PushData() {
    const plat::Pen& pen = plat::CurrentPen();
    savedInks.push_back({pen.alpha, pen.r, pen.g, pen.b});
}

void TTextClass::PopData() {
    // A pop without a matching push leaves the pen as it is.
    if (savedInks.empty()) return;
    RestoreInk(savedInks.back());
    savedInks.pop_back();
}

TextClassRef TTextClass::Copy() const {
    auto copy = std::make_shared<TTextClass>();
    copy->Font = Font;
    // A new style starts with a white Color, so a null has to be assigned too, or the copy would
    // draw a body that its source does not have.
    copy->Color = Color ? Color->Copy() : nullptr;
    copy->Outline = Outline ? Outline->Copy() : nullptr;
    copy->Shadow = Shadow ? Shadow->Copy() : nullptr;
    return copy;
}

void TTextClass::DrawTextXY(std::string_view text, float x, float y) const {
    PushData();
    // Every layer multiplies by this saved alpha and not by the pen's present one, so fading does
    // not build up from layer to layer.
    const SavedInk ink = savedInks.back();
    const float alpha = ink.alpha;
    plat::CurrentPen().font = Font;
    if (Shadow) {
        // A shadow of 0.5 drawn while the pen's alpha is 0.5 comes out at 0.25.
        SetInk(0, 0, 0, Shadow->w * alpha);
        // The blend mode is not in SavedInk, so it carries on into the outline and body and
        // remains after the call. A style without a shadow uses the blend mode the pen already
        // has.
        plat::CurrentPen().blend = plat::Blend::Alpha;
        plat::DrawText(text, x + Shadow->x, y + Shadow->y);
        RestoreInk(ink);
    }
    if (Outline) {
        SetInk(Outline->r, Outline->g, Outline->b, Outline->a * alpha);
        // Four copies, each one pixel off diagonally, make the rim; the body drawn afterwards
        // covers their middle. StyleLayers repeats these offsets and this order, so a change here
        // has to be made there as well.
        plat::DrawText(text, x - 1, y - 1);
        plat::DrawText(text, x + 1, y - 1);
        plat::DrawText(text, x - 1, y + 1);
        plat::DrawText(text, x + 1, y + 1);
        RestoreInk(ink);
    }
    if (Color) {
        SetInk(Color->r, Color->g, Color->b, Color->a * alpha);
        plat::DrawText(text, x, y);
    }
    PopData();
}

TextClassRef NewTextClass(const plat::FontRef& font, const RGBRef& colour, const RGBRef& outline,
                          const DimRef& shadow) {
    auto style = std::make_shared<TTextClass>();
    style->Font = font;
    // A null colour replaces the default white, which leaves the style without a body.
    style->Color = colour;
    style->Outline = outline;
    style->Shadow = shadow;
    return style;
}

std::vector<TextClassRef> NewTextClassArray(int n) {
    std::vector<TextClassRef> styles;
    // Each slot gets its own object, so setting a colour on one style leaves the others alone.
    // Zero or a negative n gives an empty list.
    for (int i = 0; i < n; ++i)
        styles.push_back(NewTextClass(nullptr, nullptr, nullptr, nullptr));
    return styles;
}

void SetTextClass(const TextClassRef& style) {
    // Holds a reference of its own, so running CreateTextStyles again leaves the current style on
    // the old object until it is set anew.
    currentStyle = style;
}
const TextClassRef& CurrentTextClass() {
    return currentStyle;
}

void DrawTextTC(std::string_view text, float x, float y) {
    if (currentStyle) {
        currentStyle->DrawTextXY(text, x, y);
    } else {
        plat::DrawText(text, x, y);
    }
}

float TextWidthTC(std::string_view text) {
    if (currentStyle) plat::CurrentPen().font = currentStyle->Font;
    return plat::TextWidth(text);
}

float TextHeightTC() {
    if (currentStyle) plat::CurrentPen().font = currentStyle->Font;
    // The font's line height, which does not depend on what text is drawn.
    return plat::FontLineHeight();
}

TextClassRef TCShopDescription;
TextClassRef TCShopTitle;
TextClassRef TCShopPrice;
TextClassRef TCPopUpText;
TextClassRef TCProfileName;
TextClassRef TCTitle48;
TextClassRef TCStoryText;
TextClassRef TCOptionsText;
TextClassRef TCPopUpTitle;
TextClassRef TCProfileEntry;
TextClassRef TCProfileOver;
TextClassRef TCYellow24;
TextClassRef TCHudGold;
TextClassStates TCButtonStates32;
TextClassRef TCOutlined24;
TextClassRef TCWhite20;
TextClassRef TCCredits24;
TextClassRef TCCredits34;
TextClassRef TCCredits42;
TextClassRef TCTalk;
TextClassRef TCSummaryCounter;
TextClassRef TCSummaryTotal;
TextClassRef TCTipText;
TextClassRef TCPlayerPanel;
TextClassStates TCButtonStates24;
TextClassRef TCHudText;
TextClassRef TCTownButtonPrice;
TextClassRef TCScoresRow;

namespace {

RGBRef White() {
    return NewRGB(255, 255, 255);
}
RGBRef Yellow() {
    return NewRGB(255, 255, 0);
}
RGBRef Red() {
    return NewRGB(255, 0, 0);
}
RGBRef Grey() {
    return NewRGB(100, 100, 100);
}
RGBRef Cyan() {
    return NewRGB(100, 255, 255);
}
RGBRef Orange() {
    return NewRGB(255, 200, 100);
}
RGBRef Black() {
    return NewRGB(0, 0, 0);
}
DimRef Shadow(float alpha) {
    // The third value becomes the shadow's alpha. The whole-number offset also lets
    // PaintStyledText accept these styles.
    return NewDim(2, 2, alpha, 0);
}

TextClassRef Font2(int size, const RGBRef& colour, const RGBRef& outline = nullptr,
                   const DimRef& shadow = nullptr) {
    // Styles of equal size share one cache entry: TCShopPrice and TCYellow24 both ask for 24, and
    // the file is loaded once for them.
    return NewTextClass(GetFont(BDIR + "gfx/font2.ttf", size), colour, outline, shadow);
}

TextClassStates ButtonStates(int size) {
    // The position is the meaning: yellow is normal, white is over, red is pressed and grey is
    // inactive, so the order must match TextClassStates.
    return {Font2(size, Yellow(), nullptr, Shadow(0.5f)), Font2(size, White(), nullptr, Shadow(0.5f)),
            Font2(size, Red(), nullptr, Shadow(0.5f)), Font2(size, Grey(), nullptr, Shadow(0.5f))};
}

} // namespace

// BDIR is read here to build the font paths, so it must be set before this runs. A font that fails
// to load still leaves a usable style, drawn in the built-in font.
void CreateTextStyles() {
    TCShopDescription = Font2(20, White());
    TCShopTitle = Font2(36, White());
    TCShopPrice = Font2(24, Yellow(), nullptr, Shadow(0.5f));
    TCPopUpText = Font2(20, White());
    TCProfileName = Font2(26, White());
    TCTitle48 = Font2(48, White());
    // The one style made from font.ttf, so it calls NewTextClass itself instead of going through
    // Font2.
    TCStoryText = NewTextClass(GetFont(BDIR + "gfx/font.ttf", 29), White(), nullptr, nullptr);
    TCOptionsText = Font2(20, White(), nullptr, Shadow(0.5f));
    TCPopUpTitle = Font2(32, White(), nullptr, Shadow(0.5f));
    TCProfileEntry = Font2(32, White());
    TCProfileOver = Font2(32, Orange());
    TCYellow24 = Font2(24, Yellow(), nullptr, Shadow(0.5f));
    TCButtonStates32 = ButtonStates(32);
    // Must follow the line above, or it would pick up a null. Both names refer to the same object,
    // so changing TCHudGold also changes the normal state of the 32-pixel buttons.
    TCHudGold = TCButtonStates32[0];
    TCOutlined24 = Font2(24, White(), Black(), Shadow(0.5f));
    TCWhite20 = Font2(20, White());
    TCCredits24 = Font2(24, Cyan(), Black(), Shadow(0.5f));
    TCCredits34 = Font2(34, Cyan(), Black(), Shadow(0.5f));
    TCCredits42 = Font2(42, Cyan(), Black(), Shadow(0.5f));
    TCTalk = Font2(18, Black());
    TCSummaryCounter = Font2(24, White(), nullptr, Shadow(0.25f));
    TCSummaryTotal = Font2(30, Yellow(), nullptr, Shadow(0.25f));
    TCTipText = Font2(32, White(), nullptr, Shadow(0.5f));
    TCPlayerPanel = Font2(24, White());
    // A separate set of four objects; changes to the 32-pixel states do not reach these.
    TCButtonStates24 = ButtonStates(24);
    TCHudText = Font2(16, White(), nullptr, Shadow(0.5f));
    TCTownButtonPrice = Font2(24, Yellow(), nullptr, Shadow(0.5f));
    TCScoresRow = Font2(24, White(), nullptr, Shadow(0.5f));
}
