#pragma once
// One loaded level: the grid of cells with their layers, chips, obstacles, creators and route,
// the chip kinds that may appear, the time limit, score and coins.
#include "match3/M3Tile.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TM3Character;
class TM3ChipData;
class TM3Game;
class TRCMFile;

// Fewer chip kinds than this and the power-up buttons go without one.
constexpr int M3_LEVEL_MIN_CHIPS = 6;
// The limit of a level whose file gives none.
constexpr int M3_LEVEL_DEFAULT_SECONDS = 420;

class TM3Level {
public:
    void Load(std::string_view path);
    // The same over a group file already read; `path` names it in messages.
    void LoadFrom(const TRCMFile& file, std::string_view path);
    void Init(int flag);
    void Free();

    void InitData();
    void InitPositions();
    void InitFrame();
    void InitTrace();
    void CountTotalCoins();
    void AddSecond() { ++Seconds; }

    int isTileHere(int row, int col) const;
    TM3Tile* GetTileByPosition(int row, int col) const;
    std::array<int, 9> GetAroundArray(int row, int col) const;
    int GetLevelWidth() const;
    int GetLevelHeight() const;
    TM3Tile* GetRouteStartTile() const;
    TM3Tile* GetRouteEndTile() const;
    std::string GetAvailablesString() const;

    void CenterLevelCenterAt(float x, float y);
    // The level point (x, y) at the middle of the screen.
    void CenterAtPosition(float x, float y);
    void CenterAtTile(const TM3Tile& cell) { CenterAtPosition(cell.drawX, cell.drawY); }
    void CenterMove(float dx, float dy);

    TM3Game* myM3Game = nullptr;
    std::vector<TM3ChipData*> availableChips;              // an unknown id stays as a null entry
    std::vector<std::unique_ptr<TM3Tile>> tile;            // rows x cols, row-major
    std::vector<std::shared_ptr<TM3Character>> characters; // no level places any
    int rows = 0;
    int cols = 0;
    int width = 0;
    int height = 0;
    float mx = 0.0f;
    float my = 0.0f;
    int Seconds = 0;
    int MaxSeconds = 0;
    int Score = 0;
    int Cash = 0;
    int TotalCoins = 0;
    float tileW = 0.0f;
    float tileH = 0.0f;

private:
    void _loadData(const TRCMFile& file);
    void _loadTiles(const TRCMFile& file);
    void _loadCreators(const TRCMFile& file);
    void InitTileArray();
};

// A level read from `path` with the kinds of `game`, ready to hand to the engine.
std::unique_ptr<TM3Level> CreateM3Level(std::string_view path, TM3Game* game, int flag);
// "data/levels/stage-" + stage + "/Level-" + level + ".txt" under the base folder.
std::string M3LevelPath(int stage, int level);
