/*
 * Supplies simple clickable screens that keep the game's flow connected. Preparing a screen can
 * record it as the place to continue and save the profiles, and a click runs the handler the
 * screen was made with. The handlers call the current profile's flow functions, which look up the
 * next screen by name.
 */
#include "screens/ScreenStandIns.h"

#include "App/image/Mouse.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "screens/Credits.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include <memory>
#include <string_view>
#include <vector>

namespace {

TScreenStandIn* Make(int id, std::string_view name, std::function<void()> onClick) {
    // Made anew by every boot; the ones made before go.
    static std::vector<std::unique_ptr<TScreenStandIn>> made;
    // Intro is the first screen CreateStoryAndTownStandIns makes, so its name marks a new boot.
    // Making it later in the order would destroy the screens made before it.
    if (name == "Intro") made.clear();
    made.push_back(std::make_unique<TScreenStandIn>());
    TScreenStandIn* const screen = made.back().get();
    screen->OnClick = std::move(onClick);
    screen->Init(id, name, true);
    return screen;
}

} // namespace

void TScreenStandIn::OnPrepare() {
    // Set before the save below, so the profile already points at this screen when it is written.
    if (KeepsProfileHere && CurrProfile) CurrProfile->CurrScreen = this;
    if (SavesOnPrepare && Profiles) Profiles->Save();
}

void TScreenStandIn::OnDraw() {
    DrawDebugText(Name, 10, 10, 0);
}

void TScreenStandIn::Interface() {
    if (!Mouse.leftPressed || !OnClick) return;
    // The press is used up before the handler runs, so code reached from it does not see the same
    // click again.
    Mouse.leftPressed = 0;
    OnClick();
}

void CreateStoryAndTownStandIns() {
    Make(3, "Intro", [] {
        if (TScreen* const map = Control.GetScreenByName("MapScreen")) GoToScreen(map);
    });
    Make(3, "Outro", [] {
        if (CurrProfile) CurrProfile->FLOW_Finish();
        TScreen* const credits = Control.GetScreenByName("Credits");
        GoToScreen(credits ? credits : MainMenu);
    });
    TScreenStandIn* const map = Make(4, "MapScreen", [] {
        if (CurrProfile) CurrProfile->FLOW_PlayFromMap();
    });
    map->KeepsProfileHere = 1;
    TScreenStandIn* const town = Make(5, "TownScreen", [] {
        if (CurrProfile) CurrProfile->FLOW_PlayFromTown();
    });
    town->KeepsProfileHere = 1;
    town->SavesOnPrepare = 1;
}
