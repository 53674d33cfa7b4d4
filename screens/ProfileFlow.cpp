// Which screen follows which: the profile's FLOW_ functions. Screens are found by name when
// they are needed, so a screen that does not exist yet leaves play where it is.
#include "screens/Profile.h"

#include "App/base/Convert.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/Screen.h"
#include "screens/Scores.h"

namespace {

constexpr int CheatLevelsPerStage = 20;

TScreen* ScreenNamed(std::string_view name) {
    return Control.GetScreenByName(name);
}

// The compare ignores case. The result is also null when the popup of that name is not a
// TVarnPopUp, so callers test it.
TVarnPopUp* PopUpNamed(std::string_view name) {
    for (TPopUp* const popup : Control.PopUps)
        if (popup && UpperCase(popup->Name) == UpperCase(name)) return dynamic_cast<TVarnPopUp*>(popup);
    return nullptr;
}

void GoTo(std::string_view name) {
    if (TScreen* const screen = ScreenNamed(name)) GoToScreen(screen);
}

} // namespace

void TProfile::FLOW_PrepareToStartNew() {
    if (TVarnPopUp* const pickMode = PopUpNamed("PickMode")) pickMode->GoShow();
}

// Puts play back to stage 1, level 1 with a fresh town, the full set of tips and no dialogs shown.
// Cash, Score, Mode, hit points and power-up charges stay as they are, and no screen changes here.
void TProfile::FLOW_StartNew() {
    CurrLevelId = 1;
    CurrStageID = 1;
    Etap = 1;
    WasAtUpgradesScreen = 0;
    DialogsShowed.clear();
    Town = CreateTown();
    Tips = AllTips;
    CurrScreen = nullptr;
    LevelWonPending = 0;
}

void TProfile::FLOW_ContinueGame() {
    LoadCurrLevel();
    if (MainGameSetData) MainGameSetData(CurrLevel);
    if (CurrScreen) GoToScreen(CurrScreen);
}

void TProfile::FLOW_PlayFromMap() {
    LoadCurrLevel();
    GoTo("MainGame");
}

void TProfile::FLOW_PlayFromTown() {
    if (CurrLevelId == 1)
        GoTo("MapScreen"); // a new stage begins
    else
        FLOW_PlayFromMap();
}

// In a stage of 14 levels, leaving the summary of level 14 makes CurrLevelId 15, past the count,
// so play moves to level 1 of the next stage. After stage 5, CurrStageID becomes 6 and the outro
// follows. The pending flag is cleared before the screen change, so a save made while the town
// prepares sees the advance and no win waiting.
void TProfile::FLOW_ContinueFromSummary() {
    ++CurrLevelId;
    if (CurrLevelId > StageLevelCount(CurrStageID)) {
        ++CurrStageID;
        CurrLevelId = 1;
    }
    LevelWonPending = 0;
    GoTo(CurrStageID > PROFILE_STAGES ? "Outro" : "TownScreen");
}

void TProfile::FLOW_RestartLevel() {
    LoadCurrLevel();
}

// Clearing CurrScreen makes isAbleToContinue false once the game is finished.
void TProfile::FLOW_Finish() {
    if (Scores) Scores->Check();
    CurrScreen = nullptr;
}

void TProfile::FLOW_CHEAT_NextLevel() {
    ++CurrLevelId;
    if (CurrLevelId > CheatLevelsPerStage) {
        CurrLevelId = 1;
        ++CurrStageID;
    }
    if (CurrStageID == PROFILE_STAGES + 1) {
        if (TScreen* const outro = ScreenNamed("Outro")) SetScreenInstantly(outro);
        return;
    }
    if (TScreen* const town = ScreenNamed("TownScreen")) {
        SetScreenInstantly(town);
        town->Prepare();
    }
}
