/*
 * Builds a panel with four buttons and turns a pressed one into its action. Resume hides the popup
 * and Options shows another, while the two ways out of the level first ask a question. OnSetup
 * must run before Interface, which reads the buttons without a null check.
 */
#include "screens/InGameMenu.h"

#include "App/base/Paths.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "screens/MainGame.h"
#include "screens/Options.h"
#include "screens/SwitchFunctions.h"
#include "screens/YesOrNo.h"

#include <memory>

TInGameMenu* InGameMenu = nullptr;

void TInGameMenu::OnSetup() {
    const std::string gfx = GetBaseDir() + "local/" + LANG + "/gfx/inGameMenu/";
    Panel = CreateUIImage(gfx + "InGameMenuWindow.png", 384, 160, CenterPoint.get());
    ButtonResume = CreateUILightButton(gfx + "InGameResumeButton.png", 80, 117, Panel.get(), 0.5f);
    ButtonRestart = CreateUILightButton(gfx + "InGameRestartButton.png", 80, 182, Panel.get(), 0.5f);
    ButtonOptions = CreateUILightButton(gfx + "InGameOptionsButton.png", 80, 245, Panel.get(), 0.5f);
    ButtonMenu = CreateUILightButton(gfx + "InGameToMenuButton.png", 80, 312, Panel.get(), 0.5f);
}

void TInGameMenu::YesRestart() {
    // The restart is handed to the screen switch instead of being called here.
    GoToScreen(TheMainGame, RestartLevelAfterSwitch);
}

void TInGameMenu::YesMenu() {
    GoToScreen(MainMenu);
}

void TInGameMenu::Interface() {
    // The chain lets the first match win: if Resume and Restart were both pressed, only Resume
    // would act.
    if (ButtonResume->isPressed) {
        GoHide();
    } else if (ButtonRestart->isPressed) {
        AskYesNo(GetTxt(1), YesRestart, DoNothing);
    } else if (ButtonOptions->isPressed) {
        if (Options) Options->GoShow();
    } else if (ButtonMenu->isPressed) {
        AskYesNo(GetTxt(2), YesMenu, DoNothing);
    } else {
        // With nothing pressed there is nothing to clear.
        return;
    }
    // One click fires one button.
    ClearButtons();
}

void CreateInGameMenuPopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TInGameMenu> made;
    made = std::make_unique<TInGameMenu>();
    InGameMenu = made.get();
    InGameMenu->Init(111, "InGameMenu", true);
}
