/*
 * Tracks where a default player stands and turns that position into a playable level. Advance
 * steps the level and rolls over into the next stage, and LoadCurrLevel then builds the level and
 * shares it with the main game, which must exist already or nothing is loaded.
 */
#include "screens/ProfileStandIn.h"

#include "match3/M3Level.h"
#include "screens/MainGame.h"

std::shared_ptr<TProfileStandIn> CurrProfile = std::make_shared<TProfileStandIn>();

int StageLevelCountStandIn(int stage) {
    static constexpr int kLevels[] = {14, 20, 21, 22, 23};
    return stage >= 1 && stage <= 5 ? kLevels[stage - 1] : 0;
}

void TProfileStandIn::LoadCurrLevel() {
    if (!TheMainGame) return;
    // A finished game has no level to play.
    if (StageLevelCountStandIn(CurrStageID) == 0) {
        CurrLevel = std::make_shared<TM3Level>();
    } else {
        CurrLevel = CreateM3Level(M3LevelPath(CurrStageID, CurrLevelId), TheMainGame->Game(), 0);
    }
    TheMainGame->SetData(CurrLevel);
}

void TProfileStandIn::Advance() {
    if (++CurrLevelId <= StageLevelCountStandIn(CurrStageID)) return;
    CurrLevelId = 1;
    ++CurrStageID;
}

void TProfileStandIn::FLOW_CHEAT_NextLevel() {
    Advance();
    LoadCurrLevel();
}
