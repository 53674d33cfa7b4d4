#pragma once
// A player's save game: where play stands, money, score, mode, hit points, power-up charges,
// the town, the tips still pending and the dialogs already shown. It also decides which screen
// follows which (the FLOW_ functions).
#include "App/formats/BlockFile.h"
#include "screens/TownStandIn.h"
#include "screens/TutorialTipsStandIn.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TScreen;
class TM3Level;

constexpr int PROFILE_STAGES = 5;
constexpr int PROFILE_POWERUPS = 6;
constexpr int PROFILE_NAME_LIMIT = 13; // code points
// Levels of a stage, 1 to 5; 0 for any other stage.
int StageLevelCount(int stage);

// Braces that close and quotes that end: a block text cut short or damaged fails.
bool IsBalancedBlockText(std::string_view text);

// The decimal code points of a name joined by "-": AB gives 65-66.
std::string CodedName(std::string_view name);

class TProfile {
public:
    std::string Name;                     // upper case
    std::vector<TipRef> Tips;             // pending, in order
    std::vector<DialogRef> DialogsShowed; // in the order shown
    TScreen* CurrScreen = nullptr;        // where Play continues, or none
    int CurrLevelId = 0;                  // within the stage, from 1
    int CurrStageID = 0;                  // 1 to 5; 6 once the game is finished
    std::shared_ptr<TM3Level> CurrLevel;  // shared with the main game
    std::array<int, PROFILE_POWERUPS> CurrPowerUp{};
    int MaxHitPoints = 100;
    int HitPoints = 100;
    TownRef Town;
    int Cash = 0;
    int Etap = 1; // town chapter, 1 to 8
    int Mode = 0; // 0 relaxed, 1 timed
    int Score = 0;
    int WasAtUpgradesScreen = 0;
    // A won level is paid but not yet advanced: the files already hold the advance.
    int LevelWonPending = 0;

    std::string GetCodedName() const { return CodedName(Name); }
    // UserDir + "Profiles/" + coded name + ".txt".
    std::string GetFilePath() const;

    // The three blocks under a root named by the file path, as Save writes them.
    BlockPtr BuildTree() const;
    void Save() const;
    // The fields from a tree read from this profile's file (the name is not taken from it).
    void LoadFrom(const BlockPtr& root);
    // Reads the file without ending the program; false, and nothing changed, when it cannot.
    bool Load();
    // The level of the profile's stage and level, handed to the main game.
    void LoadCurrLevel();

    bool isStageCompleted(int stage) const { return stage < CurrStageID; }
    bool isBuildingIn(int upgrade) const;
    bool isAbleToContinue() const { return CurrScreen != nullptr; }
    bool isPowerUpAvailable(int index) const;
    bool isTipDone(int id) const;

    // The summary's payout, saved together with the advance it leads to.
    void AwardLevel(int cash, int score);
    // The summary's replay key takes the payout back.
    void RevokeAward(int cash, int score);

    void FLOW_PrepareToStartNew();
    void FLOW_StartNew();
    void FLOW_ContinueGame();
    void FLOW_PlayFromMap();
    void FLOW_PlayFromTown();
    void FLOW_ContinueFromSummary();
    void FLOW_RestartLevel();
    void FLOW_Finish();
    void FLOW_CHEAT_NextLevel();

private:
    void SaveBasicData(const BlockPtr& root) const;
    void SavePowerups(const BlockPtr& root) const;
    void SaveTown(const BlockPtr& root) const;
    void LoadBasicData(const BlockPtr& root);
    void LoadPowerups(const BlockPtr& root);
    void LoadTown(const BlockPtr& root);
    // Values outside the game are brought back inside it.
    void MendLoadedValues();
};
using ProfileRef = std::shared_ptr<TProfile>;

// The current player; none until a profile exists.
extern ProfileRef CurrProfile;

// The main game takes the level a profile loaded (set by the main game screen).
extern std::function<void(const std::shared_ptr<TM3Level>&)> MainGameSetData;
