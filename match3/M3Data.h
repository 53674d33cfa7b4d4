#pragma once
// The cell-layer, chip and obstacle kinds of the engine data files. Kinds are owned by their
// engine for the whole run; levels and cells point at them.
#include "match3/M3ImgRef.h"

#include <string>
#include <vector>

class TM3Game;
class TRCMFile;

// One cell layer kind: a floor or a cover.
class TM3TileData {
public:
    int id = 0;
    TM3ImgRef gfx;
    int olderId = 0;
    int youngerId = 0;
    TM3TileData* older = nullptr;
    TM3TileData* younger = nullptr;
    TM3Game* myM3Game = nullptr;
};

class TM3AnimData {
public:
    int id = 0;
    std::vector<int> frame;     // 0-based indices into the kind's gfx
    std::vector<int> frameTime; // milliseconds
};

// One chip kind.
class TM3ChipData {
public:
    int id = 0;
    std::vector<TM3ImgRef> gfx;
    std::vector<TM3ImgRef> gfxShadow;
    std::vector<TM3AnimData> anims;
    int standardAnim = 1;
    TM3Game* myM3Game = nullptr;
    int resIndex = 0;
    int resValue = 0;
    int r = 0;
    int g = 0;
    int b = 0;

    // Frame `frame`, clamped to the frames there are; null for a kind without pictures.
    const TM3ImgRef* GetGFX(int frame) const;
    // The animation with that id, or null.
    const TM3AnimData* GetAnim(int animId) const;
    bool SoftwareShadow() const { return gfxShadow.empty(); }
    // Frame `frame` at (x, y) with the current pen. Chips show no shadow.
    void Draw(float x, float y, int frame) const;
};

// One obstacle kind; a cell holds a stack of them.
class TM3Obstacle {
public:
    int id = 0;
    int Typ = 0; // 2: a chest
    int isNonMatch = 0;
    TM3ImgRef gfx;
    int HigherId = 0;
    int LowerId = 0;
    TM3Obstacle* HigherObstacle = nullptr;
    TM3Obstacle* LowerObstacle = nullptr;
    TM3Game* myM3Game = nullptr;
};

// Numbers of the engine files are reals truncated toward zero, saturated at the int range.
int M3Int(const TRCMFile& file, const std::string& path, int index);
// A count entry: 0 when missing or negative, cut (with a line) where no real file reaches.
int M3ListCount(const TRCMFile& file, const std::string& path);

// Kind n (1-based group number) of an opened file.
TM3TileData LoadTileData(const TRCMFile& file, int n);
TM3ChipData LoadChipData(const TRCMFile& file, int n);
TM3Obstacle LoadObstacle(const TRCMFile& file, int n);
