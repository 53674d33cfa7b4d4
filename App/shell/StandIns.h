#pragma once
// Subsystems the boot, the frame loop, the loading screen and the screen change call into that
// are not built yet. Each one does nothing, or the least that lets the game run, until its own
// code takes its place.
#include "App/shell/Screen.h"

void RunSplash();

// The main menu until its screen exists: registered as "MainMenu" with id 2, it sets up the
// screen change as the real one does and shows only its name.
class TMainMenuStandIn : public TScreen {
public:
    void OnSetup() override;
    void OnDraw() override;
};
// Made by the boot where the main menu is made.
void CreateMainMenuStandIn();
// Where the loading screen crosses to; none before the boot.
extern TScreen* MainMenu;

// The main menu's town, prepared when a change enters the main menu; there is no town yet.
void PrepareMainMenuTown();
// The tutorial popup's shown tip, cleared at every change; there is no tutorial yet.
void ClearTutorialTip();
