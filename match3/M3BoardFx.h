#pragma once
// Debris the board starts: crashed-tile shards and obstacle pieces. Each goes to the sink while
// one is set; the debris is drawn by its own list.

class TM3TileData;

class TM3BoardFxSink {
public:
    virtual ~TM3BoardFxSink() = default;
    virtual void CrashedTile(const TM3TileData& kind, float x, float y) = 0;
    virtual void ChainPieces(float x, float y, bool mirrored) = 0;
    virtual void ChestPieces(float x, float y) = 0;
};

extern TM3BoardFxSink* M3BoardFx;

void CreateCrashedTile(const TM3TileData& kind, float x, float y);
void CreateChainPieces(float x, float y);
void CreateChainPiecesMirrored(float x, float y);
void CreateChestPieces(float x, float y);
