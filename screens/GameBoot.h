#pragma once
// The game's own screens, popups and loaders in the boot's creation order, and the framework's
// hooks into the menus and the profiles: what the program's entry hands the framework, shared
// with the tests and benchmarks that boot the whole game.
#include "App/shell/Boot.h"

// Every screen, popup and loader above the framework, made around the framework's own.
TBootObjects GameBootObjects();
// The splash, the menu's town and the profiles' load and save, as the program runs with them.
void SetGameHooks();
// Both of the above: the whole game as the program boots it.
void SetGameBoot();
