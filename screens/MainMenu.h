#pragma once
// The main menu ("MainMenu", id 2): the current profile's town behind it, the title logo on
// top, a panel that greets the player with a button to change the profile, and the buttons
// Play, Options, High Scores and Exit.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"
#include "screens/TownStandIn.h"
#include "screens/VarnLogo.h"

class TMainMenu : public TScreen {
public:
    int MenuX = 920, MenuY = 550;    // the button panel
    int PlayerX = 48, PlayerY = 657; // the player panel
    UIImageRef PlayerPanel;
    UITextRef ProfileText;
    UITextButtonRef ButtonChange;
    TownRef CurrTown;
    TVarnLogo Logo;
    UIImageRef ButtonsPanel;
    UILightButtonRef ButtonPlay, ButtonOptions, ButtonScores, ButtonQuit;

    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    void OnDraw() override;
    void Interface() override;

    // Continues where the current profile left off, or asks for the mode of a new game.
    virtual void Play();
    // The greeting and the town follow the current profile.
    virtual void UpdateProfileData();

    // The answers to the exit question: every profile and the options saved, then the end.
    static void Exit_YES();
    static void Exit_NO() {}

private:
    void SetupPlayerPanel();
    void SetupMenu();
};

// The one main menu; none until the boot has made it.
extern TMainMenu* MainMenuScreen;
// Made, registered and named the framework's main menu.
void CreateMainMenuScreen();
// The menu's town prepared: the screen change's call at every entry into the menu.
void PrepareMenuTown();
