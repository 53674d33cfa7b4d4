#pragma once
// Text widgets: a text broken into lines for its width, a text button whose style follows the
// mouse, and a number that counts toward its target one step at a time.
#include "App/scene/UIObject.h"
#include "App/text/FontText.h"
#include "App/text/TextStyles.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class TUIText : public TUIObject {
public:
    TUIText();

    // States: 0 normal, 1 over, 2 pressed or held, 3 inactive.
    std::array<TextClassRef, 4> Class;
    std::array<FormatedTextRef, 4> TextObject; // none until Init
    std::string Text;
    std::array<int, 4> TxtHeight{};
    int Align = 0;  // 0 left, 1 centred, 2 right
    int vAlign = 1; // 0 top, 1 centred in h
    int adh = 0;    // extra height of every line

    // Breaks the text into lines for each state's font; the resting position is not taken.
    void Init() override;
    virtual void SetClass(const TextClassRef& style, int state);
    virtual void SetFont(const plat::FontRef& font, int state);
    virtual void SetCol(const RGBRef& colour, int state);
    virtual void SetOutline(const RGBRef& colour, int state);
    virtual void SetShadow(const DimRef& shadow, int state);
    virtual void SetText(std::string_view text);
    virtual void SetAlign(int a);

    // A text widget always shows state 0.
    void OnDraw() override;
    // "Line": a line of the screen's text file, or the text itself.
    void LoadTypeData(const BlockPtr& block) override;

protected:
    // The lines of a state centred in h by state 0's height; nothing when they are not built.
    void DrawStateCentred(int state) const;
};
using UITextRef = std::shared_ptr<TUIText>;

class TUITextButton : public TUIText {
public:
    int CurrState = 0;

    void OnDraw() override;
    void UpdateUI() override;
    void LoadTypeData(const BlockPtr& /*block*/) override {}
};
using UITextButtonRef = std::shared_ptr<TUITextButton>;

// Nothing creates one.
class TUICounter : public TUIText {
public:
    int NextValue = 0;  // game-clock time of the next step
    int DelayTime = 20; // ms between steps; the slide's delay of the same name is not used here
    int Value = 0;
    int dValue = 0;

    virtual void SetDelayTime(int ms);
    virtual void SetValue(int v, bool atOnce);

    void OnDraw() override;
    void UpdateUI() override;
};
using UICounterRef = std::shared_ptr<TUICounter>;

// State 0 takes a copy of the style, or the font; colour, outline and shadow when given. Not
// clickable.
UITextRef CreateUIText(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                       const TextClassRef& style, const RGBRef& colour = nullptr,
                       const RGBRef& outline = nullptr, const DimRef& shadow = nullptr,
                       int extraLineHeight = 0);
UITextRef CreateUIText(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                       const plat::FontRef& font, const RGBRef& colour = nullptr,
                       const RGBRef& outline = nullptr, const DimRef& shadow = nullptr,
                       int extraLineHeight = 0);
// Centred; each state takes a copy of its style. Clickable.
UITextButtonRef CreateUITextButton(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                                   const TextClassStates& styles);
UICounterRef CreateUICounter(int start, float x, float y, int w, int h, TAppObj* parent,
                             const TextClassRef& style, const RGBRef& colour = nullptr,
                             const RGBRef& outline = nullptr, const DimRef& shadow = nullptr);
UICounterRef CreateUICounter(int start, float x, float y, int w, int h, TAppObj* parent,
                             const plat::FontRef& font, const RGBRef& colour = nullptr,
                             const RGBRef& outline = nullptr, const DimRef& shadow = nullptr);
