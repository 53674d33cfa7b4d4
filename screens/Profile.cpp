/*
 * Turns the player's progress into a block tree and back, and decides which stage and level count
 * as part of the game. Save writes three blocks, Data, PowerUps and Town. Load checks the text
 * before changing any member, then LoadFrom fills the members and mends an impossible position,
 * and LoadCurrLevel builds the level from the result. Between AwardLevel and the actual advance,
 * LevelWonPending makes each save store the next position instead of the current one.
 */
#include "screens/Profile.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/config/UserFolder.h"
#include "App/formats/TextHelpers.h"
#include "App/shell/Control.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Level.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstdio>

ProfileRef CurrProfile;
std::function<void(const std::shared_ptr<TM3Level>&)> MainGameSetData;

namespace {

constexpr int LastChapter = 8;
// The upgrades that make power-ups 1 to 5 available.
constexpr std::array<int, PROFILE_POWERUPS - 1> PowerUpUpgrades = {4, 8, 10, 12, 14};

// Reads as a float and cuts toward zero, so 99.9 becomes 99.
int TruncatedNumber(const BlockPtr& root, std::string_view path, int index = 0) {
    return static_cast<int>(GetPathFloat(root, path, index));
}

// The ids of a list of blanks; pieces that are empty or not numbers give 0.
std::vector<int> IdsOf(std::string_view text) {
    std::vector<int> ids;
    for (const std::string& piece : SplitByChar(text, U' '))
        ids.push_back(StrToInt(piece));
    return ids;
}

// Where play stands once a won level has been advanced: stage, level, and whether the town
// follows (false once the last stage is done).
struct TAdvance {
    int stage = 0;
    int level = 0;
    bool toTown = true;
};

// Stage 1, level 3 gives level 4; stage 1, level 14 gives stage 2, level 1. Stage 5, level 23
// gives stage 6, level 1 with toTown false, and stage 6 is how a finished game is stored.
TAdvance Advanced(int stage, int level) {
    TAdvance next{stage, level + 1, true};
    if (next.level > StageLevelCount(stage)) {
        next.stage = stage + 1;
        next.level = 1;
    }
    next.toTown = next.stage <= PROFILE_STAGES;
    return next;
}

} // namespace

int StageLevelCount(int stage) {
    static constexpr std::array<int, PROFILE_STAGES> counts = {14, 20, 21, 22, 23};
    // A stage outside 1..5 has 0 levels, so no level number can be valid in it.
    return stage >= 1 && stage <= PROFILE_STAGES ? counts[stage - 1] : 0;
}

bool IsBalancedBlockText(std::string_view text) {
    TTokenList tokens(text);
    int depth = 0, quotes = 0;
    while (!tokens.Empty()) {
        const TTokenView token = tokens.Take();
        if (token.MyType == TokQuote) ++quotes;
        // An odd count means the token lies inside quotes, where braces are plain text and must
        // not change the depth.
        if (quotes % 2 == 1) continue;
        if (token.T == "{") ++depth;
        // Fails at once when a block closes before it opens: "} {" would otherwise sum to 0 and
        // pass.
        if (token.T == "}" && --depth < 0) return false;
    }
    return depth == 0 && quotes % 2 == 0;
}

// Writes each code point as a decimal number, joined by hyphens: "Al" becomes "65-108". The file
// name then holds no character of the name itself, so a slash becomes 47 and cannot split the
// path.
std::string CodedName(std::string_view name) {
    std::string out;
    std::size_t pos = 0;
    while (pos < name.size()) {
        if (!out.empty()) out += '-';
        // DecodeUtf8 moves pos past the character it read, which is what ends the loop.
        out += IntToStr(static_cast<int>(plat::DecodeUtf8(name, pos)));
    }
    return out;
}

std::string TProfile::GetFilePath() const {
    return UserDir + "Profiles/" + GetCodedName() + ".txt";
}

// ---- Saving

void TProfile::SaveBasicData(const BlockPtr& root) const {
    const BlockPtr data = NewBlock("Data", root);
    // A won level not yet advanced is stored as advanced, so the payout never comes twice.
    int stage = CurrStageID, level = CurrLevelId;
    const TScreen* screen = CurrScreen;
    std::string screenName = screen ? screen->Name : std::string();
    // Only the stored values move on; the members keep the level just won. Winning stage 2, level
    // 20 is saved as stage 3, level 1 in the town.
    if (LevelWonPending) {
        const TAdvance next = Advanced(CurrStageID, CurrLevelId);
        stage = next.stage;
        level = next.level;
        screenName = next.toTown ? "TownScreen" : "";
    }
    SetBlockString(data, "Name", Name, 0, false);
    // Left out when empty; LoadBasicData takes a missing screen as none.
    if (!screenName.empty()) SetBlockString(data, "CurrScreen", screenName, 0, false);
    SetBlockInt(data, "Level", level, 0, false);
    SetBlockInt(data, "Stage", stage, 0, false);
    SetBlockInt(data, "Money", Cash, 0, false);
    SetBlockInt(data, "Score", Score, 0, false);
    SetBlockInt(data, "Mode", Mode, 0, false);
    SetBlockInt(data, "HitPoints", HitPoints, 0, false);
    // One key holds both numbers: index 0 is the current value and index 1 the maximum.
    SetBlockInt(data, "HitPoints", MaxHitPoints, 1, false);
    SetBlockInt(data, "WasAtUpgradesScreen", WasAtUpgradesScreen, 0, false);
    std::string tips;
    for (const TipRef& tip : Tips)
        tips += IntToStr(tip->Id) + " ";
    SetBlockString(data, "Tutorial", tips, 0, false);
    std::string dialogs;
    for (const DialogRef& dialog : DialogsShowed)
        dialogs += IntToStr(dialog->Id) + " ";
    SetBlockString(data, "Dialogs", Trim(dialogs), 0, false);
}

void TProfile::SavePowerups(const BlockPtr& root) const {
    const BlockPtr block = NewBlock("PowerUps", root);
    for (int i = 0; i < PROFILE_POWERUPS; ++i)
        SetBlockInt(block, "PowerUp" + IntToStr(i + 1), CurrPowerUp[i], 0, false);
}

void TProfile::SaveTown(const BlockPtr& root) const {
    const BlockPtr block = NewBlock("Town", root);
    SetBlockInt(block, "Chapter", Etap, 0, false);
    SetBlockString(block, "Upgrades", Town ? Trim(Town->GetUpgradesArrayString()) : "", 0, false);
    SetBlockString(block, "Units", Town ? Town->GetUnitsArrayString() : "", 0, false);
}

BlockPtr TProfile::BuildTree() const {
    // The root is named after the file path, since SaveBlockFile receives nothing but the tree.
    const BlockPtr root = NewBlock(GetFilePath(), nullptr);
    SaveBasicData(root);
    SavePowerups(root);
    SaveTown(root);
    return root;
}

void TProfile::Save() const {
    SaveBlockFile(BuildTree());
}

// ---- Loading

void TProfile::LoadBasicData(const BlockPtr& root) {
    const std::string screen = GetPathString(root, "Data::CurrScreen", 0);
    CurrScreen = screen.empty() ? nullptr : Control.GetScreenByName(screen);
    CurrLevelId = TruncatedNumber(root, "Data::Level");
    CurrStageID = TruncatedNumber(root, "Data::Stage");
    Cash = TruncatedNumber(root, "Data::Money");
    Score = TruncatedNumber(root, "Data::Score");
    Mode = TruncatedNumber(root, "Data::Mode");
    const BlockPtr hitPoints = GetBlockPath(root, "Data::HitPoints");
    // The maximum is read first because the current value falls back to it and is clamped by it:
    // 150 of 100 loads as 100, and a missing current value loads as full.
    MaxHitPoints = static_cast<int>(hitPoints->GetFloat(1));
    // No maximum, or none above 0, would end every boss fight in its first frame.
    if (MaxHitPoints < 1) MaxHitPoints = 100;
    HitPoints = hitPoints->isIndex(0) ? static_cast<int>(hitPoints->GetFloat(0)) : MaxHitPoints;
    HitPoints = std::clamp(HitPoints, 0, MaxHitPoints);
    WasAtUpgradesScreen = TruncatedNumber(root, "Data::WasAtUpgradesScreen");
    // Ids the data does not know are left out.
    Tips.clear();
    for (const int id : IdsOf(GetPathString(root, "Data::Tutorial", 0)))
        if (const TipRef tip = GetTip(id)) Tips.push_back(tip);
    DialogsShowed.clear();
    for (const int id : IdsOf(GetPathString(root, "Data::Dialogs", 0)))
        if (const DialogRef dialog = GetDialog(id)) DialogsShowed.push_back(dialog);
}

void TProfile::LoadPowerups(const BlockPtr& root) {
    for (int i = 0; i < PROFILE_POWERUPS; ++i)
        CurrPowerUp[i] = TruncatedNumber(root, "PowerUps::PowerUp" + IntToStr(i + 1));
}

void TProfile::LoadTown(const BlockPtr& root) {
    // The town screen reads a row per chapter, 1 to 8.
    Etap = std::clamp(GetPathInt(root, "Town::Chapter", 0), 1, LastChapter);
    // A new town each time, so upgrades from an earlier load do not remain.
    Town = std::make_shared<TTownStandIn>();
    for (const int id : IdsOf(GetPathString(root, "Town::Upgrades", 0)))
        Town->AddObject(GetTownObject(id));
}

void TProfile::MendLoadedValues() {
    if (CurrStageID == PROFILE_STAGES + 1) {
        // Ended during the outro: the game is finished, Play asks for a new one.
        CurrLevelId = 1;
        CurrScreen = nullptr;
        return;
    }
    // Both numbers must fit together: level 15 exists in stage 2 but not in stage 1, which has 14.
    const bool inGame = CurrStageID >= 1 && CurrStageID <= PROFILE_STAGES && CurrLevelId >= 1 &&
                        CurrLevelId <= StageLevelCount(CurrStageID);
    // Dropping the screen is the whole mend; the stage and level numbers stay as loaded.
    if (CurrScreen && !inGame) {
        std::printf("Profile %s: stage %d, level %d is not in the game, Play starts a new game\n",
                    Name.c_str(), CurrStageID, CurrLevelId);
        std::fflush(stdout);
        CurrScreen = nullptr;
    }
}

void TProfile::LoadFrom(const BlockPtr& root) {
    LoadBasicData(root);
    LoadPowerups(root);
    LoadTown(root);
    // Has to follow LoadBasicData, whose stage, level and screen it checks.
    MendLoadedValues();
    // The file already holds the advanced position, so a flag left from before would advance it a
    // second time at the next save.
    LevelWonPending = 0;
}

namespace {

// A file our writer made is whole: balanced, with its three blocks. A cut-off or damaged file
// fails here instead of loading as zeros.
bool IsWholeProfileText(std::string_view text, const BlockPtr& root) {
    if (!IsBalancedBlockText(text)) return false;
    for (const char* block : {"Data", "PowerUps", "Town"}) {
        const BlockPtr found = FindBlockPath(root, block);
        // A plain value with the right name is not enough; it must be a block.
        if (!found || found->MyType != BlockNode) return false;
    }
    return true;
}

} // namespace

// Returns false with the profile unchanged when the file is unreadable, cannot be parsed or is not
// whole. LoadCurrLevel comes last because it needs the loaded stage and level.
bool TProfile::Load() {
    std::string bytes;
    if (!plat::ReadBytes(GetFilePath(), bytes)) return false;
    const std::string text = plat::DecodeText(bytes);
    const BlockPtr root = ParseBlockText(text, GetFilePath());
    if (!root || !IsWholeProfileText(text, root)) return false;
    LoadFrom(root);
    std::printf("LOADING\n");
    std::fflush(stdout);
    LoadCurrLevel();
    return true;
}

void TProfile::LoadCurrLevel() {
    // The level can be made without a main game; it then gets a null engine.
    TM3Game* const engine = MainGame ? MainGame->Game() : nullptr;
    CurrLevel = CreateM3Level(M3LevelPath(CurrStageID, CurrLevelId), engine, 0);
    if (MainGameSetData) MainGameSetData(CurrLevel);
}

// ---- Queries

bool TProfile::isBuildingIn(int upgrade) const {
    return Town && Town->isBuild(upgrade);
}

bool TProfile::isPowerUpAvailable(int index) const {
    if (index == 0) return true;
    if (index < 1 || index >= PROFILE_POWERUPS) return false;
    // Index 0 needs no upgrade and has no entry, hence the shift: index 1 asks for upgrade 4,
    // index 5 for upgrade 14.
    return isBuildingIn(PowerUpUpgrades[index - 1]);
}

// Tips lists those still to come, so a tip is done when it is absent, as is an id that was never
// listed.
bool TProfile::isTipDone(int id) const {
    return std::none_of(Tips.begin(), Tips.end(), [id](const TipRef& tip) { return tip->Id == id; });
}

// Pays at once and marks the level as won; the stage and level stay put until the advance.
void TProfile::AwardLevel(int cash, int score) {
    Cash += cash;
    Score += score;
    LevelWonPending = 1;
}

// Undoes AwardLevel and must get the same amounts, since nothing here remembers what was paid.
// With the mark cleared, the next save stores the current level again.
void TProfile::RevokeAward(int cash, int score) {
    Cash -= cash;
    Score -= score;
    LevelWonPending = 0;
}
