/*
 * Lets the player pick mode 0 or 1 and starts a new game with it. Interface stores the choice in
 * CurrProfile before calling Go, because the start itself may run later, at the switch to the
 * intro. The cancel branch leaves the profile alone and only hides the popup.
 */
#include "screens/PickMode.h"

#include "App/base/Paths.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/text/TextStyles.h"
#include "screens/Profile.h"
#include "screens/SwitchFunctions.h"

#include <memory>

TPickMode* PickMode = nullptr;

namespace {
// The texts and both mode buttons share one column, from x 60 to 340.
constexpr float kTextX = 60;
constexpr int kTextW = 280;
} // namespace

void TPickMode::OnSetup() {
    Panel = CreateUIImage(GetBaseDir() + "gfx/GUI/Scores/InfoWindow.png", 278, 193, CenterPoint.get());
    CreateUIText(GetTxt(1), kTextX, 70, kTextW, 30, Panel.get(), TCPopUpTitle)->SetAlign(1);
    ButtonRelaxed = CreateUITextButton(GetTxt(2), kTextX, 120, kTextW, 32, Panel.get(), TCButtonStates32);
    CreateUIText(GetTxt(3), kTextX, 160, kTextW, 20, Panel.get(), TCPopUpText)->SetAlign(1);
    ButtonTImed = CreateUITextButton(GetTxt(4), kTextX, 200, kTextW, 32, Panel.get(), TCButtonStates32);
    CreateUIText(GetTxt(5), kTextX, 240, kTextW, 20, Panel.get(), TCPopUpText)->SetAlign(1);
    ButtonOk = CreateUILightButton(GetBaseDir() + "local/" + LANG + "/gfx/EnterName/ButtonCancel.png", 144,
                                   342, Panel.get(), 0.5f);
}

void TPickMode::Go() {
    Hide();
    TScreen* const intro = Control.GetScreenByName("Intro");
    if (intro)
        GoToScreen(intro, StartNewGameAfterSwitch);
    else
        StartNewGameAfterSwitch();
}

// The else chain handles one button per pass, with cancel winning over a mode. Each branch clears
// the press before acting on it.
void TPickMode::Interface() {
    if (ButtonOk->isPressed) {
        ClearButtons();
        GoHide();
    } else if (ButtonRelaxed->isPressed) {
        ClearButtons();
        if (CurrProfile) CurrProfile->Mode = 0;
        Go();
    } else if (ButtonTImed->isPressed) {
        ClearButtons();
        if (CurrProfile) CurrProfile->Mode = 1;
        Go();
    }
}

void CreatePickModePopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TPickMode> made;
    made = std::make_unique<TPickMode>();
    // PickMode is set before Init, so it already points at the new popup while set-up runs.
    PickMode = made.get();
    PickMode->Init(107, "PickMode", true);
}
