#pragma once
// The menus above the framework that the boot, the loading screen and the screen change reach.
// The program's entry names them, since the framework stands below the screens that build them.
#include "App/shell/Screen.h"

#include <functional>

// Where the loading screen crosses to; none until the boot has made the main menu.
extern TScreen* MainMenu;

struct TMenuHooks {
    std::function<void()> splash;   // the splash pictures, once, before loading
    std::function<void()> menuTown; // the main menu's town, at every change into the menu
};
void SetMenuHooks(TMenuHooks hooks);

// Each runs its hook; nothing without one.
void RunSplash();
void PrepareMainMenuTown();
