#pragma once
// The player's profile as far as the main game needs it, until the profile and its game flow
// take its place: where play stands, the level's mode, money, score, hit points and charges.
#include <array>
#include <memory>

class TM3Level;
class TScreen;

// The levels of a stage, 1 to 5; 0 for any other.
int StageLevelCountStandIn(int stage);

class TProfileStandIn {
public:
    TScreen* CurrScreen = nullptr; // where Play continues, or none
    int CurrStageID = 1;
    int CurrLevelId = 1;
    std::shared_ptr<TM3Level> CurrLevel; // shared with the main game
    std::array<int, 6> CurrPowerUp{};
    int MaxHitPoints = 100;
    int HitPoints = 100;
    int Cash = 0;
    int Mode = 0; // 0 relaxed, 1 timed
    int Score = 0;
    int Saves = 0; // how often the profiles were saved

    // The level of the stage and level, handed to the main game; none for a finished game.
    void LoadCurrLevel();
    // The profiles' save; the stand-in only counts it.
    void Save() { ++Saves; }
    // The next level, or the next stage after its last; the game ends after stage 5.
    void Advance();
    void FLOW_CHEAT_NextLevel();
};

// The current player.
extern std::shared_ptr<TProfileStandIn> CurrProfile;
