#pragma once
// Text styles: a font, a colour, an optional one-pixel outline and an optional drop shadow,
// painted back to front and faded with the alpha current when drawn.
#include "App/values/Dim.h"
#include "platform/Draw.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class TTextClass;
using TextClassRef = std::shared_ptr<TTextClass>;

class TTextClass : public TObject {
public:
    plat::FontRef Font; // null: the built-in font
    RGBRef Color = NewRGB(255, 255, 255);
    RGBRef Outline;
    DimRef Shadow; // x, y the offset, w the alpha
    int AdH = 0;

    // The same font, copies of the colour, outline and shadow.
    virtual TextClassRef Copy() const;
    // Shadow, outline, body; only the alpha and the colour are restored afterwards.
    virtual void DrawTextXY(std::string_view text, float x, float y) const;

    static void PushData();
    static void PopData();
};

class ClassManager {};

TextClassRef NewTextClass(const plat::FontRef& font, const RGBRef& colour, const RGBRef& outline,
                          const DimRef& shadow);
// Styles without font and colour: they draw nothing until a colour is set.
std::vector<TextClassRef> NewTextClassArray(int n);

// The style that DrawTextTC, TextWidthTC and TextHeightTC use; null for none.
void SetTextClass(const TextClassRef& style);
const TextClassRef& CurrentTextClass();
// Without a current style the text is drawn plainly with the pen as it is.
void DrawTextTC(std::string_view text, float x, float y);
// Measured in the current style's font, which becomes the pen's font.
float TextWidthTC(std::string_view text);
float TextHeightTC();

// The styles of the screens, made once at start by CreateTextStyles.
using TextClassStates = std::array<TextClassRef, 4>; // normal, over, pressed, inactive

extern TextClassRef TCShopDescription;
extern TextClassRef TCShopTitle;
extern TextClassRef TCShopPrice;
extern TextClassRef TCPopUpText;
extern TextClassRef TCProfileName;
extern TextClassRef TCTitle48;
extern TextClassRef TCStoryText;
extern TextClassRef TCOptionsText;
extern TextClassRef TCPopUpTitle;
extern TextClassRef TCProfileEntry;
extern TextClassRef TCProfileOver;
extern TextClassRef TCYellow24;
extern TextClassRef TCHudGold; // also state 0 of TCButtonStates32
extern TextClassStates TCButtonStates32;
extern TextClassRef TCOutlined24;
extern TextClassRef TCWhite20;
extern TextClassRef TCCredits24;
extern TextClassRef TCCredits34;
extern TextClassRef TCCredits42;
extern TextClassRef TCTalk;
extern TextClassRef TCSummaryCounter;
extern TextClassRef TCSummaryTotal;
extern TextClassRef TCTipText;
extern TextClassRef TCPlayerPanel;
extern TextClassStates TCButtonStates24;
extern TextClassRef TCHudText;
extern TextClassRef TCTownButtonPrice;
extern TextClassRef TCScoresRow;

// The fonts come from BDIR + "gfx/font2.ttf" and BDIR + "gfx/font.ttf" through the font cache.
void CreateTextStyles();
