#pragma once
// The board engine's kinds and settings: the four engine files, read once at start, and the
// lookups that levels use to turn ids into kinds.
#include "match3/M3Data.h"

#include <memory>
#include <string_view>
#include <vector>

class TM3Chip;
class TM3Level;
class TM3Tile;
class TRCMFile;

class TM3Game {
public:
    void LoadM3Settings(std::string_view path);
    void LoadM3Tiles(std::string_view path, int loadNow, int registerForLater);
    void LoadM3Chips(std::string_view path, int loadNow, int registerForLater);
    void LoadM3Obstacles(std::string_view path, int loadNow, int registerForLater);
    // The same readers over a group file already read.
    void LoadM3SettingsFrom(const TRCMFile& file);
    void LoadM3TilesFrom(const TRCMFile& file);
    void LoadM3ChipsFrom(const TRCMFile& file);
    void LoadM3ObstaclesFrom(const TRCMFile& file);
    void Init_TilesYoungerAndOlder();
    void Init_ObstaclesHigherAndLower();

    // The first kind of the list with that id, or null.
    TM3TileData* GetTileDataById(int id) const;
    TM3ChipData* GetChipDataById(int id) const;
    TM3Obstacle* GetObstacleById(int id) const;

    // A new chip of that kind belonging to this engine; null when no kind has the id.
    std::shared_ptr<TM3Chip> CreateChipById(int id);

    void SetTileSizes(int w, int h);
    void SetChipShadow(float alpha, float adx, float ady);
    void SetSideFallAvailable(int v) { isSideFallAvailable = v; }
    void SetSlowFallAvailable(int v) { isSlowFallAvailable = v; }
    void SetSpeedChip(float v) { speedChip = v; }
    void SetSpeedFallChip(float v) { speedFallChip = v; }
    void SetSpeedFallAcc(float v) { speedFallAcc = v; }
    void SetSpeedLandAcc(float v) { speedLandAcc = v; }
    void SetMatchType(int v);
    void SetMinMoves(float x, float y);
    void SetLevel(TM3Level* l) { level = l; }

    std::vector<std::unique_ptr<TM3ChipData>> chipsList;
    std::vector<std::unique_ptr<TM3TileData>> tilesList;
    std::vector<std::unique_ptr<TM3Obstacle>> obstaclesList;

    TM3Level* level = nullptr;
    TM3Tile* pTile = nullptr;
    float tileW = 0.0f;
    float tileH = 0.0f;
    float centerLevelX = 512.0f;
    float centerLevelY = 384.0f;
    float MinMoveX = 0.0f;
    float MinMoveY = 0.0f;
    float speedScroll = 0.02f;
    float speedChip = 0.0f;
    float speedFallChip = 0.0f;
    float speedFallAcc = 0.0f;
    float speedLandAcc = 0.0f;
    float ChipShadowAlpha = 0.0f;
    float ChipShadowAdX = 0.0f;
    float ChipShadowAdY = 0.0f;
    int isSideFallAvailable = 0;
    int isSlowFallAvailable = 0;
    int MatchType = 0; // 0 swap, 1 chain, 2 group
};

// The engine file paths under the base folder.
extern const char* const M3_SETTINGS_FILE;
extern const char* const M3_TILES_FILE;
extern const char* const M3_CHIPS_FILE;
extern const char* const M3_OBSTACLES_FILE;

// An engine with the four engine files of the base folder loaded, in the start-up order.
std::unique_ptr<TM3Game> CreateM3GameFromData();

// The id lookups of the data readers, through the engine.
TM3TileData* GetTileData(const TM3Game& game, int id);
TM3ChipData* GetChipData(const TM3Game& game, int id);
TM3Obstacle* GetObstacle(const TM3Game& game, int id);
