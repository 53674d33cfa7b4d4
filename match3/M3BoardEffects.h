#pragma once
// Debris bursting off the board: chest pieces, chain links and the shards of a crashed tile.
#include "App/Img.h"
#include "platform/Draw.h"

#include <array>
#include <memory>
#include <vector>

class TM3TileData;

class TGameBoardEffect : public std::enable_shared_from_this<TGameBoardEffect> {
public:
    virtual ~TGameBoardEffect() = default;
    virtual void DrawNormal();
    virtual void Draw();
    virtual void update() {}
    virtual void CountPer();
    virtual void Start();
    virtual void Destroy();
    virtual bool CheckPer(int index, float from, float to);
    static void Add(std::shared_ptr<TGameBoardEffect> effect);

    float x = 0, y = 0;
    float FlipScaleX = 1;
    float rot = 0;
    float scale = 1;
    float alpha = 1;
    int n = 0;
    float per = 0;
    int startTime = 0;
    int lifeTime = 0;
    int MaxLifeTime = 0;
};

using TBoardEffectList = std::vector<std::shared_ptr<TGameBoardEffect>>;
extern TBoardEffectList BoardEffectsList;
extern std::array<ImgRef, 10> BoardEffectImages;
extern std::array<plat::ImageRef, 2> CrashedTileImages;
extern std::array<float, 10> BoardEffectPhasePer;

void LoadBoardEffectImages();
void CreateChestPieces(float x, float y);
void CreateChainPieces(float x, float y);
void CreateChainPiecesMirrored(float x, float y);
void CreateCrashedTile(const TM3TileData& tileLayer, float x, float y);
void DrawBoardEffects();
