#pragma once
// What opens at a level's end and behind the menu button, until the level summary, the lose
// popup and the in-game menu take their places. Each does the least that lets play go on.

// The level summary: pays the level's coins and score, advances the profile and saves both
// together, then plays the next level (the main menu once the last stage is done).
void ShowLevelSummaryStandIn();
// The lose popup, whose reason is LOSE_REASON_*: replays the level.
void ShowLoseStandIn(int reason);
// The in-game menu: leaves for the main menu.
void ShowInGameMenuStandIn();

// What the stand-ins opened, for the tests: counts, and the last lose reason.
struct TLevelEndLog {
    int summaries = 0;
    int loses = 0;
    int lastLoseReason = -1;
    int menus = 0;
};
extern TLevelEndLog LevelEndLog;
