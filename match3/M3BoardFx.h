#pragma once
// Flights and debris the board starts: the coin to the gold counter, collected and attacking
// chips, the shuffle flight, crashed-tile shards and obstacle pieces. Each goes to the sink
// while one is set; the flying objects and debris are drawn by their own lists.
#include <memory>

class TM3Chip;
class TM3ChipData;
class TM3TileData;

class TM3BoardFxSink {
public:
    virtual ~TM3BoardFxSink() = default;
    virtual void CrashedTile(const TM3TileData& kind, float x, float y) = 0;
    virtual void FlyingCash(int x, int y) = 0;
    virtual void ChainPieces(float x, float y, bool mirrored) = 0;
    virtual void ChestPieces(float x, float y) = 0;
    virtual void FlyCollectChip(const TM3ChipData& kind, int x, int y, float toX, float toY) = 0;
    virtual void FlyAttackChip(const TM3ChipData& kind, int x, int y, int ms) = 0;
    virtual void FlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, const TM3ChipData* kind, int x,
                                    int y, int delay, int ms) = 0;
};

extern TM3BoardFxSink* M3BoardFx;

void CreateCrashedTile(const TM3TileData& kind, float x, float y);
void CreateFlyingCash(int x, int y);
void CreateChainPieces(float x, float y);
void CreateChainPiecesMirrored(float x, float y);
void CreateChestPieces(float x, float y);
void CreateFlyCollectChip(const TM3ChipData& kind, int x, int y, float toX, float toY);
void CreateFlyAttackChip(const TM3ChipData& kind, int x, int y, int ms);
void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, const TM3ChipData* kind, int x, int y,
                              int delay, int ms);
