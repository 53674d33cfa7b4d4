/*
 * Builds the lose popup's window, puts the reason for the loss into it and turns a press on either
 * button into a change of screen. CreateLosePopUp has to run before anything uses the global
 * pointer. SetNormal picks the text for one loss, so call it for each showing, or the line keeps
 * what it said last.
 */
#include "screens/LosePopUp.h"

#include "App/base/Paths.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "App/text/TextStyles.h"
#include "screens/MainGame.h"
#include "screens/SwitchFunctions.h"

#include <memory>

TLosePopUp* LosePopUp = nullptr;

void TLosePopUp::OnSetup() {
    Panel = CreateUIImage(GetBaseDir() + "gfx/GUI/Lose/Window.png", 300, 193, CenterPoint.get());
    // Starts with the same text that LOSE_REASON_TIME sets.
    Info = CreateUIText(GetTxt(1), 60, 120, 280, 30, Panel.get(), TCPopUpTitle);
    Info->SetAlign(1);
    ButtonReplay = CreateUITextButton(GetTxt(2), 60, 220, 280, 32, Panel.get(), TCButtonStates32);
    ButtonMenu = CreateUITextButton(GetTxt(3), 60, 300, 280, 32, Panel.get(), TCButtonStates32);
}

void TLosePopUp::SetNormal(int reason) {
    switch (reason) {
    case LOSE_REASON_MONSTER:
        Info->SetText(GetTxt(4));
        break;
    case LOSE_REASON_TIME:
        Info->SetText(GetTxt(1));
        break;
    case LOSE_REASON_MOVES:
        Info->SetText(GetTxt(5));
        break;
    default:
        break;
    }
}

void TLosePopUp::GoRestart() {
    GoToScreen(TheMainGame, RestartLevelAfterSwitch);
}

void TLosePopUp::GoMenu() {
    GoToScreen(MainMenu);
}

void TLosePopUp::Interface() {
    if (ButtonReplay->isPressed) {
        ClearButtons();
        GoRestart();
    } else if (ButtonMenu->isPressed) {
        ClearButtons();
        GoMenu();
    }
}

void CreateLosePopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TLosePopUp> made;
    made = std::make_unique<TLosePopUp>();
    // The assignment above has destroyed the earlier popup, so the global pointer must be moved on
    // before anything reads it.
    LosePopUp = made.get();
    LosePopUp->Init(109, "Lose", true);
}
