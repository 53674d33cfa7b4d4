/*
 * Fills an engine with its settings and its lists of tile, chip and obstacle kinds, then answers
 * lookups by id. Each path loader parses a file and hands it to the matching From reader, which
 * appends kinds that point back to the engine. Tiles and obstacles get a second pass that turns
 * stored ids into pointers. The engine owns the kinds, so pointers handed out are borrowed and
 * last no longer than its lists.
 */
#include "match3/M3Game.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/RCMFile.h"
#include "match3/M3Chip.h"

const char* const M3_SETTINGS_FILE = "data/Match3Engine/settings.txt";
const char* const M3_TILES_FILE = "data/Match3Engine/tiles.txt";
const char* const M3_CHIPS_FILE = "data/Match3Engine/chips.txt";
const char* const M3_OBSTACLES_FILE = "data/Match3Engine/obstacles.txt";

namespace {

// Linear search in file order: if two kinds share an id, the earlier one wins and the later is
// unreachable by id.
template <class T> T* FindById(const std::vector<std::unique_ptr<T>>& list, int id) {
    for (const auto& kind : list)
        if (kind->id == id) return kind.get();
    return nullptr;
}

} // namespace

void TM3Game::LoadM3Settings(std::string_view path) {
    // The parsed file is a temporary that lives until this call returns, so the reader must copy
    // what it needs.
    LoadM3SettingsFrom(*LoadRCMFile(path));
}

void TM3Game::LoadM3Tiles(std::string_view path, int, int) {
    LoadM3TilesFrom(*LoadRCMFile(path));
}

void TM3Game::LoadM3Chips(std::string_view path, int, int) {
    LoadM3ChipsFrom(*LoadRCMFile(path));
}

void TM3Game::LoadM3Obstacles(std::string_view path, int, int) {
    LoadM3ObstaclesFrom(*LoadRCMFile(path));
}

// A second run overwrites these values, whereas the list readers below add to what is already
// there.
void TM3Game::LoadM3SettingsFrom(const TRCMFile& file) {
    SetTileSizes(M3Int(file, "settings::size", 0), M3Int(file, "settings::size", 1));
    SetChipShadow(file.getFloat("settings::ChipShadowAlpha", 0, 0),
                  file.getFloat("settings::ChipShadowAdx", 0, 0),
                  file.getFloat("settings::ChipShadowAdy", 0, 0));
    SetSideFallAvailable(M3Int(file, "settings::isSideFallAvailable", 0));
    SetSlowFallAvailable(M3Int(file, "settings::isSlowFallAvailable", 0));
    SetSpeedChip(file.getFloat("settings::speedChip", 0, 0));
    SetSpeedFallChip(file.getFloat("settings::speedFallChip", 0, 0));
    SetSpeedFallAcc(file.getFloat("settings::speedFallAcc", 0, 0));
    SetSpeedLandAcc(file.getFloat("settings::speedLandAcc", 0, 0));
    SetMatchType(M3Int(file, "Settings::matchType", 0));
    SetMinMoves(file.getFloat("settings::MinMove", 0, 0), file.getFloat("settings::MinMove", 1, 0));
}

void TM3Game::LoadM3TilesFrom(const TRCMFile& file) {
    const int count = M3ListCount(file, "tiles::i");
    // Entries are numbered from 1: a count of 3 reads entries 1, 2 and 3 into positions 0, 1 and
    // 2. Position is therefore not the id.
    for (int n = 1; n <= count; ++n) {
        auto td = std::make_unique<TM3TileData>(LoadTileData(file, n));
        td->myM3Game = this;
        tilesList.push_back(std::move(td));
    }
    // Linking waits for the whole list because a tile may name one that comes later in the file.
    Init_TilesYoungerAndOlder();
}

void TM3Game::LoadM3ChipsFrom(const TRCMFile& file) {
    const int count = M3ListCount(file, "chips::i");
    for (int n = 1; n <= count; ++n) {
        auto cd = std::make_unique<TM3ChipData>(LoadChipData(file, n));
        cd->myM3Game = this;
        chipsList.push_back(std::move(cd));
    }
}

void TM3Game::LoadM3ObstaclesFrom(const TRCMFile& file) {
    const int count = M3ListCount(file, "obstacles::i");
    for (int n = 1; n <= count; ++n) {
        auto ob = std::make_unique<TM3Obstacle>(LoadObstacle(file, n));
        ob->myM3Game = this;
        obstaclesList.push_back(std::move(ob));
    }
    Init_ObstaclesHigherAndLower();
}

void TM3Game::Init_TilesYoungerAndOlder() {
    for (const auto& td : tilesList) {
        // Id 0 means no link and is never looked up; an id that matches no kind also gives null.
        td->older = td->olderId ? GetTileDataById(td->olderId) : nullptr;
        td->younger = td->youngerId ? GetTileDataById(td->youngerId) : nullptr;
    }
}

void TM3Game::Init_ObstaclesHigherAndLower() {
    for (const auto& ob : obstaclesList) {
        ob->HigherObstacle = ob->HigherId ? GetObstacleById(ob->HigherId) : nullptr;
        ob->LowerObstacle = ob->LowerId ? GetObstacleById(ob->LowerId) : nullptr;
    }
}

TM3TileData* TM3Game::GetTileDataById(int id) const {
    return FindById(tilesList, id);
}

TM3ChipData* TM3Game::GetChipDataById(int id) const {
    return FindById(chipsList, id);
}

TM3Obstacle* TM3Game::GetObstacleById(int id) const {
    return FindById(obstaclesList, id);
}

std::shared_ptr<TM3Chip> TM3Game::CreateChipById(int id) {
    TM3ChipData* const kind = GetChipDataById(id);
    if (!kind) return nullptr;
    auto chip = std::make_shared<TM3Chip>();
    chip->SetChipData(kind);
    // Set after SetChipData, which therefore can't rely on this back pointer. The chip may be
    // shared, but this pointer doesn't keep the engine alive.
    chip->myM3Game = this;
    return chip;
}

void TM3Game::SetTileSizes(int w, int h) {
    tileW = static_cast<float>(w);
    tileH = static_cast<float>(h);
}

void TM3Game::SetChipShadow(float alpha, float adx, float ady) {
    ChipShadowAlpha = alpha;
    ChipShadowAdX = adx;
    ChipShadowAdY = ady;
}

void TM3Game::SetMatchType(int v) {
    MatchType = v;
    // Dropped even if the mode stays the same, so no cell remembered under the previous mode
    // carries over.
    pTile = nullptr;
}

void TM3Game::SetMinMoves(float x, float y) {
    MinMoveX = x;
    MinMoveY = y;
}

std::unique_ptr<TM3Game> CreateM3GameFromData() {
    auto game = std::make_unique<TM3Game>();
    const std::string base = GetBaseDir();
    // Paths are joined without adding a separator, so a non-empty base must end with one.
    game->LoadM3Settings(base + M3_SETTINGS_FILE);
    // The two trailing numbers have no effect, as the loaders ignore them and read at once.
    game->LoadM3Tiles(base + M3_TILES_FILE, 0, 1);
    game->LoadM3Chips(base + M3_CHIPS_FILE, 0, 1);
    game->LoadM3Obstacles(base + M3_OBSTACLES_FILE, 0, 1);
    return game;
}

// A const engine still yields a modifiable kind, so changes made through the result affect every
// user of that kind.
TM3TileData* GetTileData(const TM3Game& game, int id) {
    return game.GetTileDataById(id);
}

TM3ChipData* GetChipData(const TM3Game& game, int id) {
    return game.GetChipDataById(id);
}

TM3Obstacle* GetObstacle(const TM3Game& game, int id) {
    return game.GetObstacleById(id);
}
