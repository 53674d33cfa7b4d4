/*
 * Passes each flight request to the sink in M3BoardFx and drops it while the pointer is null.
 * Nothing here deletes the sink, so its owner must reset the pointer before the sink goes.
 */
#include "match3/M3BoardFx.h"

TM3BoardFxSink* M3BoardFx = nullptr;

void CreateFlyingCash(int x, int y) {
    if (M3BoardFx) M3BoardFx->FlyingCash(x, y);
}
void CreateFlyCollectChip(const TM3ChipData& kind, int x, int y, float toX, float toY) {
    if (M3BoardFx) M3BoardFx->FlyCollectChip(kind, x, y, toX, toY);
}
void CreateFlyAttackChip(const TM3ChipData& kind, int x, int y, int ms) {
    if (M3BoardFx) M3BoardFx->FlyAttackChip(kind, x, y, ms);
}
void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, const TM3ChipData* kind, int x, int y,
                              int delay, int ms) {
    if (M3BoardFx) M3BoardFx->FlyOutAndFlyInChip(chip, kind, x, y, delay, ms);
}
