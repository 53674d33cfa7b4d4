/*
 * Lays out and draws text that can look different in each of four states. Init breaks the text
 * into lines for each state's font, and drawing uses those lines until they are built again.
 * SetText and SetFont rebuild them, while the colour, outline and shadow setters touch only the
 * style. The button picks its state from the mouse flags on each update, and the counter rewrites
 * its text as its number steps toward the target. The create functions end by building the lines.
 */
#include "App/scene/UIText.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"

namespace {

// A negative state would turn into a huge index when cast to size_t.
bool ValidState(int state) {
    return state >= 0 && state < 4;
}

bool HasLines(const FormatedTextRef& text) {
    return text && text->lines > 0;
}

// Replaces single parts of state 0's style, so it must run after a whole style is copied in. A
// null part keeps what is there.
template <typename Widget>
void SetUpState0(Widget& widget, const RGBRef& colour, const RGBRef& outline, const DimRef& shadow) {
    if (colour) widget.Class[0]->Color = colour->Copy();
    if (outline) widget.Class[0]->Outline = outline->Copy();
    if (shadow) widget.Class[0]->Shadow = shadow->Copy();
}

// Builds no lines: the caller sets the styles first, then calls Init or SetText.
template <typename Widget>
std::shared_ptr<Widget> NewTextWidget(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                                      int extraLineHeight) {
    auto widget = std::make_shared<Widget>();
    widget->adh = extraLineHeight;
    widget->Text = text;
    widget->SetXY(x, y);
    widget->w = w;
    widget->h = h;
    if (parent) parent->AddObject(widget, 1);
    return widget;
}

} // namespace

// ---- TUIText

TUIText::TUIText() {
    // The setters use Class[i] without a null test, so each state gets a style here and SetClass
    // turns null away.
    for (TextClassRef& style : Class)
        style = NewTextClass(nullptr, nullptr, nullptr, nullptr);
}

// Needed again after a change of Text, w, adh or a font, since the line breaks depend on all of
// them.
void TUIText::Init() {
    for (std::size_t i = 0; i < Class.size(); ++i) {
        TextObject[i] = CreateFormatedText(Text, Class[i]->Font, w, adh);
        TxtHeight[i] = TextObject[i]->Height;
    }
}

void TUIText::SetClass(const TextClassRef& style, int state) {
    if (!ValidState(state) || !style) return;
    // The lines stay broken for the old font until Init or SetText runs.
    Class[static_cast<std::size_t>(state)] = style->Copy();
}

void TUIText::SetFont(const plat::FontRef& font, int state) {
    if (!ValidState(state)) return;
    Class[static_cast<std::size_t>(state)]->Font = font;
    Init();
}

void TUIText::SetCol(const RGBRef& colour, int state) {
    if (!ValidState(state)) return;
    // Null clears the colour here, unlike in SetUpState0.
    Class[static_cast<std::size_t>(state)]->Color = colour ? colour->Copy() : nullptr;
}

void TUIText::SetOutline(const RGBRef& colour, int state) {
    if (!ValidState(state)) return;
    Class[static_cast<std::size_t>(state)]->Outline = colour ? colour->Copy() : nullptr;
}

void TUIText::SetShadow(const DimRef& shadow, int state) {
    if (!ValidState(state)) return;
    Class[static_cast<std::size_t>(state)]->Shadow = shadow ? shadow->Copy() : nullptr;
}

void TUIText::SetText(std::string_view text) {
    Text = text;
    Init();
}

void TUIText::SetAlign(int a) {
    Align = a;
}

void TUIText::DrawStateCentred(int state) const {
    std::size_t i = static_cast<std::size_t>(state);
    // A state without lines falls back to state 0's lines and style together.
    if (!HasLines(TextObject[i])) i = 0;
    if (!TextObject[i]) return;
    // State 0's height serves all states, so the text keeps its top when the state changes. With y
    // 100, h 40 and a height of 18, top is 100 + 20 - 9 = 111.
    const float top = static_cast<float>(TruncToInt(y + static_cast<float>(h / 2) - TxtHeight[0] * 0.5f));
    TextObject[i]->DrawWithTextClass(static_cast<float>(TruncToInt(x)), top, Class[i], Align);
}

void TUIText::OnDraw() {
    if (!TextObject[0]) return; // lines not built yet
    // Any other vAlign draws nothing.
    if (vAlign == 0)
        TextObject[0]->DrawWithTextClass(static_cast<float>(TruncToInt(x)), static_cast<float>(TruncToInt(y)),
                                         Class[0], Align);
    else if (vAlign == 1)
        DrawStateCentred(0);
}

void TUIText::LoadTypeData(const BlockPtr& block) {
    const BlockPtr line = FindBlockEntry(block, "Line");
    if (!line) return;
    const std::string value = line->GetString(0);
    const int n = StrToInt(value);
    if (n == 0) {
        Text = value;
        return;
    }
    const TScreenText* const screen = FindRootScreen();
    Text = screen ? screen->GetTxt(n) : "";
}

// ---- TUITextButton

void TUITextButton::UpdateUI() {
    // The order matters: on the frame a hold begins, isOver and isHolded are both set, and the
    // pressed look must win.
    if (!isActivated)
        CurrState = 3;
    else if (isPressed || isHolded)
        CurrState = 2;
    else if (isOver)
        CurrState = 1;
    else
        CurrState = 0;
}

void TUITextButton::OnDraw() {
    DrawStateCentred(ValidState(CurrState) ? CurrState : 0);
}

// ---- TUICounter

void TUICounter::SetDelayTime(int ms) {
    DelayTime = ms;
}

void TUICounter::SetValue(int v, bool atOnce) {
    dValue = v;
    if (atOnce) Value = v;
    // Without atOnce this still shows the old Value, and UpdateUI does the counting.
    SetText(IntToStr(Value));
}

void TUICounter::UpdateUI() {
    if (Value == dValue) return;
    const int now = AppMilliSecs();
    // At most one step per update. With a delay of 20, a step at 1000 sets NextValue to 1020, and
    // the next comes at 1021 or later.
    if (now <= NextValue) return;
    NextValue = now + DelayTime;
    Value += Value < dValue ? 1 : -1;
    SetText(IntToStr(Value));
}

// Centred whatever vAlign says.
void TUICounter::OnDraw() {
    DrawStateCentred(0);
}

// ---- creation

UITextRef CreateUIText(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                       const TextClassRef& style, const RGBRef& colour, const RGBRef& outline,
                       const DimRef& shadow, int extraLineHeight) {
    auto widget = NewTextWidget<TUIText>(text, x, y, w, h, parent, extraLineHeight);
    if (style) widget->Class[0] = style->Copy();
    SetUpState0(*widget, colour, outline, shadow);
    widget->Init();
    return widget;
}

UITextRef CreateUIText(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                       const plat::FontRef& font, const RGBRef& colour, const RGBRef& outline,
                       const DimRef& shadow, int extraLineHeight) {
    auto widget = NewTextWidget<TUIText>(text, x, y, w, h, parent, extraLineHeight);
    if (font) widget->Class[0]->Font = font;
    SetUpState0(*widget, colour, outline, shadow);
    widget->Init();
    return widget;
}

UITextButtonRef CreateUITextButton(std::string_view text, float x, float y, int w, int h, TAppObj* parent,
                                   const TextClassStates& styles) {
    auto button = NewTextWidget<TUITextButton>(text, x, y, w, h, parent, 0);
    button->Align = 1;
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (styles[i]) button->Class[i] = styles[i]->Copy();
    button->Init();
    button->isAvailableForClicking = 1;
    return button;
}

UICounterRef CreateUICounter(int start, float x, float y, int w, int h, TAppObj* parent,
                             const TextClassRef& style, const RGBRef& colour, const RGBRef& outline,
                             const DimRef& shadow) {
    auto counter = NewTextWidget<TUICounter>(IntToStr(start), x, y, w, h, parent, 0);
    if (style) counter->Class[0] = style->Copy();
    SetUpState0(*counter, colour, outline, shadow);
    // Sets Value and target alike, so no counting starts, and builds the lines through SetText in
    // place of a call to Init.
    counter->SetValue(start, true);
    return counter;
}

UICounterRef CreateUICounter(int start, float x, float y, int w, int h, TAppObj* parent,
                             const plat::FontRef& font, const RGBRef& colour, const RGBRef& outline,
                             const DimRef& shadow) {
    auto counter = NewTextWidget<TUICounter>(IntToStr(start), x, y, w, h, parent, 0);
    if (font) counter->Class[0]->Font = font;
    SetUpState0(*counter, colour, outline, shadow);
    counter->SetValue(start, true);
    return counter;
}
