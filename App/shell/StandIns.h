#pragma once
// Subsystems the boot, the frame loop, the loading screen and the screen change call into that
// are not built yet. Each one does nothing, or the least that lets the game run, until its own
// code takes its place.
#include "App/shell/Screen.h"

// The tutorial popup's shown tip, cleared at every change; there is no tutorial yet.
void ClearTutorialTip();
