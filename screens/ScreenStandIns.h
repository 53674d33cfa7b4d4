#pragma once
// The story, map and town screens until their own code lands ("Intro", "Outro", "MapScreen",
// "TownScreen"). Each shows its name and, on a click, goes where the real screen leads: the
// intro to the map, the map and the town into the next level, the outro to the credits.
#include "App/shell/Screen.h"

#include <functional>

class TScreenStandIn : public TScreen {
public:
    std::function<void()> OnClick; // where a click leads
    int KeepsProfileHere = 0;      // Play continues on this screen
    int SavesOnPrepare = 0;

    void OnPrepare() override;
    void OnDraw() override;
    void Interface() override;
};

// Made in the boot's order, between the main menu and the options.
void CreateStoryAndTownStandIns();
