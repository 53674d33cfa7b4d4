#include "screens/LevelEndStandIns.h"

#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "match3/M3Level.h"
#include "screens/MainGame.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

TLevelEndLog LevelEndLog;

void ShowLevelSummaryStandIn() {
    ++LevelEndLog.summaries;
    TProfile& profile = *CurrProfile;
    // Paid and advanced in one save: quitting now can neither lose the pay nor pay twice.
    if (TheMainGame && TheMainGame->Level)
        profile.AwardLevel(TheMainGame->Level->Cash, TheMainGame->Level->Score);
    if (Profiles) Profiles->Save();
    profile.FLOW_ContinueFromSummary();
    if (Control.CurrScreen == Crosser) return;
    // Without a town to go to, the next level is played at once; after the last, the menu.
    if (profile.CurrStageID > PROFILE_STAGES) {
        profile.CurrScreen = nullptr;
        GoToScreen(MainMenu);
        return;
    }
    GoToScreen(TheMainGame, [] { CurrProfile->LoadCurrLevel(); });
}

void ShowLoseStandIn(int reason) {
    ++LevelEndLog.loses;
    LevelEndLog.lastLoseReason = reason;
    GoToScreen(TheMainGame, [] { CurrProfile->FLOW_RestartLevel(); });
}

void ShowInGameMenuStandIn() {
    ++LevelEndLog.menus;
    GoToScreen(MainMenu);
}
