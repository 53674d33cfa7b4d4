/*
 * Asks one question at a time through a single shared popup. AskYesNo stores the two functions and
 * shows it, Interface turns a button or key into YES or NO, and these note the answer in Wynik and
 * start the hiding. OnHide then runs the function that Wynik selects.
 */
#include "screens/YesOrNo.h"

#include "App/base/Paths.h"
#include "App/text/TextStyles.h"
#include "platform/Input.h"

#include <memory>

// Borrowed from the static owner in CreateYesOrNoPopUp; null before that has run.
TYesOrNo* YesOrNo = nullptr;

// Can be given to AskYesNo for an answer that needs no action.
void DoNothing() {}

void TYesOrNo::OnSetup() {
    const std::string local = GetBaseDir() + "local/" + LANG + "/";
    // The window picture is common to all languages; the buttons come from the language folder.
    Panel = CreateUIImage(GetBaseDir() + "gfx/GUI/YesOrNo/ConfirmWindow.png", 308, 293, CenterPoint.get());
    ButtonOk = CreateUILightButton(local + "gfx/options/WindowOkButton.png", 69, 135, Panel.get());
    ButtonCancel = CreateUILightButton(local + "gfx/EnterName/ButtonCancel.png", 226, 135, Panel.get());
    Text = CreateUIText("(temp text)", 44, 64, 326, 60, Panel.get(), TCPopUpText);
    Text->SetAlign(1);
}

void TYesOrNo::YES() {
    // Set before hiding, since OnHide reads it.
    Wynik = 1;
    GoHide();
}

void TYesOrNo::NO() {
    Wynik = 0;
    GoHide();
}

void TYesOrNo::SetText(std::string_view text) {
    Text->SetText(text);
}

void TYesOrNo::SetFunctions(AnswerFunction yes, AnswerFunction no) {
    YesFunction = std::move(yes);
    NoFunction = std::move(no);
}

void TYesOrNo::Interface() {
    if (plat::KeyHits('1')) Text->SetAlign(0);
    if (plat::KeyHits('2')) Text->SetAlign(1);
    if (plat::KeyHits('3')) Text->SetAlign(2);
    // Yes is tested first, so it wins when both answers arrive in the same frame.
    if (ButtonOk->isPressed || plat::KeyHits(plat::VkReturn) || plat::KeyHits('Y'))
        YES();
    else if (ButtonCancel->isPressed || plat::KeyHits(plat::VkEscape) || plat::KeyHits('N'))
        NO();
}

void TYesOrNo::OnHide() {
    // Taken out first: the answer may ask the next question.
    const AnswerFunction answer = Wynik == 1 ? YesFunction : NoFunction;
    // An empty function is skipped, as calling one would throw.
    if (answer) answer();
}

void CreateYesOrNoPopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TYesOrNo> made;
    made = std::make_unique<TYesOrNo>();
    YesOrNo = made.get();
    YesOrNo->Init(104, "YesOrNo", true);
}

void AskYesNo(std::string_view text, AnswerFunction yes, AnswerFunction no) {
    // Without the popup the question is dropped and neither function runs.
    if (!YesOrNo) return;
    // An earlier answer must not stand for this question.
    YesOrNo->Wynik = 0;
    // Both the functions and the text are in place before the popup shows.
    YesOrNo->SetFunctions(std::move(yes), std::move(no));
    YesOrNo->SetText(text);
    YesOrNo->GoShow();
}
