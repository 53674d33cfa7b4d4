/*
 * Gathers the creation calls of the game's screens, popups and loaders, and connects the
 * framework's hooks to the menu and the profiles. GameBootObjects itself creates nothing: it
 * returns two functions, and the objects come into being when those are called. The order of the
 * calls inside them is the creation order.
 */
#include "screens/GameBoot.h"

#include "App/shell/MenuHooks.h"
#include "App/shell/ProfileHooks.h"
#include "effects/CaptionsLoader.h"
#include "screens/Credits.h"
#include "screens/EnterName.h"
#include "screens/InGameMenu.h"
#include "screens/LosePopUp.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/MonstersLoader.h"
#include "screens/Options.h"
#include "screens/PickMode.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/ScreenStandIns.h"
#include "screens/Splash.h"
#include "screens/Summary.h"
#include "screens/YesOrNo.h"

namespace {
// Made once and never destroyed, like every screen and loader: they live until the process
// ends, and the loader list they sit in may go first at exit.
TCaptionsLoader* TheCaptionsLoader = nullptr;
TMonsterLoader* TheMonsterLoader = nullptr;
} // namespace

TBootObjects GameBootObjects() {
    return {[] {
                CreateMainGameScreen();
                CreateMainMenuScreen();
                CreateStoryAndTownStandIns();
                CreateOptionsPopUp();
                CreateProfilesPopUp();
                CreateEnterNamePopUp();
                CreateYesOrNoPopUp();
                CreateScoresPopUp();
                CreateSummaryPopUp();
                CreatePickModePopUp();
                CreateLosePopUp();
                CreateInGameMenuPopUp();
                // Without release() the temporary unique_ptr would delete the loader at the end of
                // this statement.
                TheCaptionsLoader = CreateCaptionsLoader().release();
            },
            [] {
                CreateCreditsScreen();
                // "MonstersLoader" follows the dialogs.
                TheMonsterLoader = CreateMonsterLoader().release();
            }};
}

void SetGameHooks() {
    SetMenuHooks({RunTheSplash, PrepareMenuTown});
    // These read Profiles when they are called, not when they are set, so the hooks may be
    // installed before the popup exists. It must exist by the first load or save.
    SetProfileHooks({[] { Profiles->LoadProfiles(); }, [] { Profiles->Save(); }});
}

void SetGameBoot() {
    SetBootObjects(GameBootObjects());
    SetGameHooks();
}
