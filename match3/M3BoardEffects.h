#pragma once
// Debris bursting off the board: chest pieces, chain links and the shards of a crashed tile.
#include "App/image/Img.h"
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
    // Leaves BoardEffectsList; safe while the list is being walked.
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

class TChestEffect : public TGameBoardEffect {
public:
    void update() override;
    // dir -1 flies left, 1 right, 0 either way.
    static std::shared_ptr<TChestEffect> CreateNew(int n, float x, float y, int delay, int maxLifeTime,
                                                   int dir);

    float adx = 0, ady = 0;
    float rotSpeed = 8;
};

class TChainEffect : public TGameBoardEffect {
public:
    void update() override;
    // angle in degrees, negative upward; flip -1 mirrors the link.
    static std::shared_ptr<TChainEffect> CreateNew(int n, float x, float y, int delay, int maxLifeTime,
                                                   float angle, float flip);

    float ax = 0, ay = 0;
    float rotSpeed = 0;
};

class TCrashedTilePart : public TGameBoardEffect {
public:
    void DrawNormal() override;
    void update() override;
    // The 13 x 13 square at (drawX, drawY) of the picture, top-left at (x, y); null draws nothing.
    static std::shared_ptr<TCrashedTilePart> CreateNew(plat::ImageRef image, float x, float y, float drawX,
                                                       float drawY);

    plat::ImageRef myImg;
    float DrawX = 0, DrawY = 0, DrawW = 0, DrawH = 0;
    float ax = 0, ay = 0;
    float rotSpeed = 0;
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
