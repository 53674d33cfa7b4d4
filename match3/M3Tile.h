#pragma once
// One cell of the board grid: floor and cover layers, an obstacle stack, a chip, creator and
// lock flags, the route trace and the border codes.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

class TFlyObject;
class TM3Character;
class TM3Chip;
class TM3ChipData;
class TM3Game;
class TM3Level;
class TM3Obstacle;
class TM3TileData;

class TM3Tile {
public:
    TM3Chip* GetMyChip() const { return chip.get(); }
    // The level's cell at (r + dr, c + dc), or null.
    TM3Tile* GetTileNeighbor(int dr, int dc) const;
    void CountDrawPosition();

    int isObstaclesBlocking() const { return !obstacles.empty(); }
    int isNonMatchObstacled() const;
    int isChestObstacleTop() const;
    int isFreeToChipFall() const;
    int isFreeToMoveChip() const;
    int isAvailableForPick() const;
    int isSingleTD() const { return td[1] == nullptr; }
    bool HasFloor() const { return td[0] != nullptr; }
    int isChipOfType(const TM3ChipData* kind) const;
    int isChipMoving() const;
    int isFreeToSwapChip() const;
    int isOver() const;
    int isBlockedForWalk() const;

    // With keepChip the chip drops off the board, else it is simply cleared.
    void SetCharacter(TM3Character* newCharacter, int keepChip);
    void SetTrace(int v) { trace = v; }
    void SetLocked(int v) { locked = v; }
    void SetTileData(TM3TileData* kind, int layer);
    // Layer ids separated by "|": floor, then cover.
    void SetTilesData(std::string_view text);
    void SetChip(std::shared_ptr<TM3Chip> newChip);
    // Obstacle ids separated by "|", bottom first.
    void SetObstaclesFromString(std::string_view text);
    // "layers chip obstacles trace locked", fields at single blanks.
    void SetDataFromString(std::string_view text);

    void DropChip();
    void RemoveObstacle_Effect();
    void RemoveObstacle();
    void PrintState() const;
    void CheckMatchHere();
    void ClearDebugInfo() { ozn = 0; }
    void MatchChestNeighbors();
    void MatchTileData(int layer, int removeWhenLast);
    void MatchAtMe();
    void MatchWithDestroy();
    void FireSmallBombHere();
    void LightUp(int delay, int duration);

    void update();
    void draw();
    void DrawFrame();
    void drawObstacles();
    void drawObstaclesAt(float x, float y);
    void Free();

    std::array<TM3TileData*, 2> td{}; // 0 floor, 1 cover
    TM3Level* myM3Level = nullptr;
    TM3Game* myM3Game = nullptr;
    TFlyObject* myM3FlyingTile = nullptr; // the flying tile showing the cell
    float tileW = 0.0f;
    float tileH = 0.0f;
    float tileWHalf = 0.0f;
    float tileHHalf = 0.0f;
    TM3Character* character = nullptr;
    std::vector<TM3Obstacle*> obstacles; // bottom first; never holds null
    std::shared_ptr<TM3Chip> chip;
    int locked = 0;
    int isCreator = 0;
    int trace = 0;
    int traceN = 0;
    TM3Tile* nextTile = nullptr;
    std::vector<int> Frame;
    int state = 0;
    int r = 0;
    int c = 0;
    float drawX = 0.0f;
    float drawY = 0.0f;
    float ActDrawX = 0.0f;
    float actDrawY = 0.0f;
    int ozn = 0;
    int FinderInt = 0;
    float Light = 0.0f;
    float dLight = 0.0f;
    int LightStartTime = 0;
    int LightTime = 0;

private:
    void _updateCreators();
    void _updateLightUp();
};
