#pragma once
// The town's own drawing behind the main menu until the town draws itself: the picture of the
// town on its hill across the wide screen, or the town's plain ground without that picture.
#include "screens/TownStandIn.h"

// Loads the picture; at the menu's set-up.
void SetupTownDrawStandIn();
void DrawTownStandIn(const TTownStandIn& town);
