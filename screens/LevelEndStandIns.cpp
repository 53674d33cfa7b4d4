#include "screens/LevelEndStandIns.h"

#include "App/shell/Crosser.h"
#include "App/shell/StandIns.h"
#include "match3/M3Level.h"
#include "screens/MainGame.h"
#include "screens/ProfileStandIn.h"

TLevelEndLog LevelEndLog;

void ShowLevelSummaryStandIn() {
    ++LevelEndLog.summaries;
    TProfileStandIn& profile = *CurrProfile;
    if (TheMainGame && TheMainGame->Level) {
        profile.Cash += TheMainGame->Level->Cash;
        profile.Score += TheMainGame->Level->Score;
    }
    // Paid and advanced in one save: quitting now can neither lose the pay nor pay twice.
    profile.Advance();
    const bool finished = StageLevelCountStandIn(profile.CurrStageID) == 0;
    profile.CurrScreen = finished ? nullptr : TheMainGame;
    profile.Save();
    if (finished) {
        GoToScreen(MainMenu);
        return;
    }
    GoToScreen(TheMainGame, [] { CurrProfile->LoadCurrLevel(); });
}

void ShowLoseStandIn(int reason) {
    ++LevelEndLog.loses;
    LevelEndLog.lastLoseReason = reason;
    GoToScreen(TheMainGame, [] { CurrProfile->LoadCurrLevel(); });
}

void ShowInGameMenuStandIn() {
    ++LevelEndLog.menus;
    GoToScreen(MainMenu);
}
