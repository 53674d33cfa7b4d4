#pragma once
// The board engine's kinds and settings: the four engine files, read once at start, and the
// lookups that levels use to turn ids into kinds.
#include "match3/M3Character.h"
#include "match3/M3Data.h"
#include "match3/M3Host.h"
#include "match3/M3Pair.h"

#include <memory>
#include <string_view>
#include <vector>

class TM3Character;
class TM3Chip;
class TM3Level;
class TM3Tile;
class TRCMFile;
class TSwapHint;

// The one list the cross, box and chips-of-a-kind queries empty and refill; use a result
// before the next such query.
extern std::vector<TM3Tile*> M3TileQueryList;

// Drag directions of CountDistance.
enum : int { M3DIR_LEFT = 0, M3DIR_UP = 1, M3DIR_RIGHT = 2, M3DIR_DOWN = 3, M3DIR_NONE = 4 };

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
    void SetSpeedScroll(float v);
    void SetupArrays() {}
    // One animation step of every board character, so each stands in its first pose.
    void Init_Characters();
    void FreeLevel();

    // Board power-up made by a swap that matched 5 to 8 cells.
    void CreateBoardPowerUp(TM3Tile& swapped, std::vector<TM3Tile*> cells);
    std::vector<TM3Chip*> CreateFreeChipsList() const;

    // Uniform among the level's available kinds, counting filled entries only; 0 for none.
    int GetRandomChipId() const;
    std::vector<TM3Tile*> GetRandomChipsList(int n) const;
    std::vector<TM3Tile*> GetMatchedTiles(TM3Tile& cell);
    TM3Tile* GetTileByVector(const TM3Tile& cell, int dr, int dc) const;
    TM3Chip* GetChipFromTile(const TM3Tile* cell) const;
    TM3Tile* GetTileRC(int r, int c) const;
    // These three fill M3TileQueryList and return it.
    const std::vector<TM3Tile*>& GetCrossTiles(int r, int c, int n);
    const std::vector<TM3Tile*>& GetBoxTiles(int r, int c, int n);
    // The cells holding chips of that kind.
    const std::vector<TM3Tile*>& GetAllChipsOfType(const TM3ChipData* kind, int withObstacles);
    std::vector<TM3Chip*> GetAllFreeChips() const;

    int CountAllChips() const;
    int CountDistance(float x1, float y1, float x2, float y2) const;

    int isPositionProper(int r, int c) const;
    int isTileWithChip(int r, int c) const;
    int isChipInTileByPosition(int r, int c) const { return isTileWithChip(r, c); }
    int isChipExisting(int r, int c) const { return isTileWithChip(r, c); }
    int isTileObstacled(const TM3Tile& cell) const;
    int isTileObstacledByPosition(int r, int c) const;
    int isTileFreeToMove(int r, int c) const;
    int isTileFreeForFall(int r, int c) const;
    int isTileUnavailable(int r, int c) const;
    int isTileExisting(int r, int c) const;
    int isTileANeighbor(const TM3Tile& a, const TM3Tile& b) const;
    int isChipMatchedAfterFall(TM3Tile& cell);
    int isChipBeforeLastInChain(const TM3Chip* chip) const;
    int isChipMatch(const TM3Chip* a, const TM3Chip* b) const;
    TM3Tile* isChipOnBoard(int id) const;

    // The frame step: cells, chips, pairs, characters and the one-frame events; returns 0.
    int update();
    void _updateLocked();
    void _updateTiles();
    void _updateChips();
    void _updateObstacles() {}
    void _updatePairs();
    void _updateCharacters();
    void _updateTileFall(TM3Tile& cell);
    int isChipAvailableToMove(const TM3Chip& chip) const;
    int isChipAvailableToFall(const TM3Chip& chip) const;
    int isTileWithCharacter(int r, int c) const;
    int isChipInColumnFalling(int r, int c, int flag) const;
    int isChipBlockedBySide(int r, int c) const;
    int isChipDoingNothing(int r, int c) const;
    int isChipAvailableToFallLeft(const TM3Chip& chip) const;
    int isChipAvailableToFallRight(const TM3Chip& chip) const;
    void FallChip(TM3Chip& chip);
    void FallChipLeft(TM3Chip& chip);
    void FalLChipRight(TM3Chip& chip);
    int FallSideChip(TM3Tile& cell);
    // True once the board has been at rest for two frames in a row: no chip falling, landing,
    // waiting to go, changing its kind or heating up, no pair, no fall started and no chip away
    // on a shuffle flight. The no-moves and win tests wait for it.
    bool isBoardSettled() const { return SettledFrames >= 2; }

    // Input, once a frame after update, by MatchType.
    void CONTROL_INTERFACE();
    void _CONTROL_SWAP();
    void _CONTROL_SWAP_CheckPowerUp();
    void _CONTROL_SWAP_Holded();
    void _CONTROL_SWAP_NotHolded();
    void _CONTROL_CHAIN();
    void _CONTROL_CHAIN_NotHolded();
    void _CONTROL_CHAIN_Holded();
    void _CONTROL_CHAIN_Released();
    void _CONTROL_GROUP();
    void _CONTROL_GROUP_CheckMoves();
    void _CONTROL_GROUP_FindMathes();
    void _CONTROL_GROUP_Match();
    void PickTile(TM3Tile* cell);
    void SwapTiles(TM3Tile* a, TM3Tile* b);
    // Developer keys while cheats are on.
    void CHEATS();

    // Commands on the board as a whole.
    void MoveLevel(float dx, float dy);
    void MoveLevelCenterToPosition(int x, int y);
    void CenterLevelAtTile(int r, int c);
    void CenterLockAtCharacter(TM3Character* character);
    void ClearPairs();
    void ClearDebugInfo();
    void ClearTempData();
    void MatchTilesList(const std::vector<TM3Tile*>& cells);
    void MatchChipsList(const std::vector<TM3Chip*>& chips);
    void Calculate();
    void Bomb(TM3Tile& cell);
    void Cross(TM3Tile& cell);
    void Lightning(TM3Tile& cell);
    void LightUpTiles(int duration);
    void LightUpBoard();
    void MoveChipsCentricFromTile(TM3Tile& cell, float force, float radius);
    std::vector<TM3Tile*> SwapChipsTemp(int r1, int c1, int r2, int c2);

    // Events, cleared at the start of every update.
    void ResetEvents();
    void EVENT_ChangedOverTile() { M3EVENT_ChangedOverTile = 1; }
    void EVENT_SomethingIsHappening() { M3EVENT_SomethingIshappening = 1; }
    void EVENT_NothingHappeningStarts() { M3EVENT_NothingHappeningStarts = 1; }
    void EVENT_ObstacleRemove(int typ) { M3EVENT_ObstacleRemove = typ; }
    void EVENT_EnemyEncounter(TM3Character* character) { M3EVENT_EnemyEncounter = character; }
    void EVENT_SwapPerformed() { M3EVENT_SwapPerformed = 1; }

    // Swap hint and the no-moves test.
    std::unique_ptr<TSwapHint> GetSwapHint();
    bool isAnyMoveAvailable_SWAP();
    bool CheckIfSwapPossible(const TM3Tile& cell) const;
    bool CheckIfSwapPossible_LEFT(const TM3Tile& cell) const;
    bool CheckIfSwapPossible_RIGHT(const TM3Tile& cell) const;
    bool CheckIfSwapPossible_UP(const TM3Tile& cell) const;
    bool CheckIfSwapPossible_DOWN(const TM3Tile& cell) const;

    void draw();

    std::vector<std::unique_ptr<TM3ChipData>> chipsList;
    std::vector<std::unique_ptr<TM3TileData>> tilesList;
    std::vector<std::unique_ptr<TM3Obstacle>> obstaclesList;

    TM3DropList dropsList;
    TM3Level* level = nullptr;
    TM3PairList pairsList;
    TM3Character* lockedChar = nullptr;
    TM3Tile* lastOverTile = nullptr;
    TM3Tile* overTile = nullptr;
    TM3Tile* oTile = nullptr;
    TM3Tile* pTile = nullptr;
    std::vector<TM3Chip*> chainList;
    std::vector<TM3Chip*> groupList;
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
    int oneFrameTime = 1000;
    int actFrameTime = 0;
    int UnclearedTiles = 0;
    int M3EVENT_ChangedOverTile = 0;
    int M3EVENT_SomethingIshappening = 0;
    int M3EVENT_NothingHappeningStarts = 0;
    int M3EVENT_ObstacleRemove = 0;
    int M3EVENT_SwapPerformed = 0;
    TM3Character* M3EVENT_EnemyEncounter = nullptr;
    int SettledFrames = 0;
    int lastCDrawX = 0;
    int lastCDrawY = 0;
    int ChipsAreMoving = 0;
    int hx = 0;
    int hy = 0;
    int holded = 0;
    TM3Chip* lastOChip = nullptr;
    TM3Chip* chainCHip = nullptr;

    // Board character kinds in file order; no level asks for one.
    std::vector<std::unique_ptr<TM3CharacterData>> charsList;
    // The first kind with that id, or null.
    TM3CharacterData* GetCharacterData(int id) const;
    // "characters::i" character files named "characters::char" + n, each read into charsList.
    void LoadM3Characters(std::string_view path, int loadNow, int registerForLater);

private:
    void _drawTiles();
    void _drawFrame();
    void _drawChips();
    void _drawChain();
    void _drawGroup();
    void _drawObstacles();
    void _drawPairs();
    void _drawCharacters();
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
