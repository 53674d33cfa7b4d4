/*
 * Connects popups to the screen they cover: ShowPopUpOnScreen sets the popup's Screen and lists
 * it, and Hide takes it off that list again. Preparing a screen hides its popups before OnPrepare
 * runs.
 */
#include "App/Screen.h"

#include "App/Control.h"
#include "platform/Input.h"

#include <algorithm>

void TScreen::Init(int id, std::string_view name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control.AddScreen(this);
    OnInit();
}

void TScreen::PreparePopUps() {
    // Hide erases from ShowedPopUps, so the loop walks a copy.
    const std::vector<TPopUp*> shown = ShowedPopUps;
    for (TPopUp* const popup : shown)
        popup->Hide();
}

void TScreen::Prepare() {
    PreparePopUps();
    OnPrepare();
}

void TScreen::Leave() {
    if (DontUseLeaveThisTime) {
        DontUseLeaveThisTime = 0;
        return;
    }
    OnLeave();
}

void TScreen::ShowPopUpOnScreen(TPopUp* popup) {
    // Input still waiting from before must not reach the new popup.
    plat::FlushKeys();
    plat::FlushMouse();
    popup->ClearButtons();
    popup->Screen = this;
    ShowedPopUps.push_back(popup);
}

void TPopUp::Init(int id, std::string_view name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control.AddPopUp(this);
    OnInit();
}

void TPopUp::Show() {
    OnShow();
    ShowPopUp(this);
    Calculate();
}

void TPopUp::Hide() {
    OnHide();
    // A popup that was never shown has no screen to leave.
    if (!Screen) return;
    Screen->ClearButtons();
    std::erase(Screen->ShowedPopUps, this);
    if (!Screen->ShowedPopUps.empty()) Screen->ShowedPopUps.front()->ClearButtons();
}
