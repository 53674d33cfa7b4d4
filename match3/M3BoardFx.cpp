#include "match3/M3BoardFx.h"

TM3BoardFxSink* M3BoardFx = nullptr;

void CreateCrashedTile(const TM3TileData& kind, float x, float y) {
    if (M3BoardFx) M3BoardFx->CrashedTile(kind, x, y);
}
void CreateChainPieces(float x, float y) {
    if (M3BoardFx) M3BoardFx->ChainPieces(x, y, false);
}
void CreateChainPiecesMirrored(float x, float y) {
    if (M3BoardFx) M3BoardFx->ChainPieces(x, y, true);
}
void CreateChestPieces(float x, float y) {
    if (M3BoardFx) M3BoardFx->ChestPieces(x, y);
}
