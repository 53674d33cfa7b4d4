#include "App/shell/StandIns.h"

#include "App/shell/Control.h"
#include "App/shell/Crosser.h"

#include <memory>

TScreen* MainMenu = nullptr;

namespace {
std::unique_ptr<TMainMenuStandIn> TheMainMenu;
}

void RunSplash() {}

void TMainMenuStandIn::OnSetup() {
    if (Crosser) Crosser->Setup();
}

void TMainMenuStandIn::OnDraw() {
    DrawDebugText(Name, 10, 10, 0);
}

void CreateMainMenuStandIn() {
    TheMainMenu = std::make_unique<TMainMenuStandIn>();
    TheMainMenu->Init(2, "MainMenu", true);
    MainMenu = TheMainMenu.get();
}

void PrepareMainMenuTown() {}
void ClearTutorialTip() {}
