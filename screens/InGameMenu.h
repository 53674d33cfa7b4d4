#pragma once
// The in-game menu ("InGameMenu", id 111), opened by the level screen's menu button: resume,
// restart the level or leave for the main menu (each after a question), or the options. The
// level stands still beneath it.
#include "App/scene/UIImage.h"
#include "App/shell/Screen.h"

class TInGameMenu : public TVarnPopUp {
public:
    UIImageRef Panel;
    UILightButtonRef ButtonResume, ButtonRestart, ButtonOptions, ButtonMenu;

    // The answers to the two questions.
    static void YesRestart();
    static void YesMenu();

    void OnSetup() override;
    void OnUpdate() override {}
    void OnShow() override {}
    void Interface() override;
};

extern TInGameMenu* InGameMenu;
void CreateInGameMenuPopUp();
