#pragma once
// Flights the board starts: the coin to the gold counter, collected and attacking chips, the
// shuffle flight. Each goes to the sink while one is set; the flying objects are drawn by their
// own list.
#include <memory>

class TM3Chip;
class TM3ChipData;

class TM3BoardFxSink {
public:
    virtual ~TM3BoardFxSink() = default;
    virtual void FlyingCash(int x, int y) = 0;
    virtual void FlyCollectChip(const TM3ChipData& kind, int x, int y, float toX, float toY) = 0;
    virtual void FlyAttackChip(const TM3ChipData& kind, int x, int y, int ms) = 0;
    virtual void FlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, const TM3ChipData* kind, int x,
                                    int y, int delay, int ms) = 0;
};

extern TM3BoardFxSink* M3BoardFx;

void CreateFlyingCash(int x, int y);
void CreateFlyCollectChip(const TM3ChipData& kind, int x, int y, float toX, float toY);
void CreateFlyAttackChip(const TM3ChipData& kind, int x, int y, int ms);
void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, const TM3ChipData* kind, int x, int y,
                              int delay, int ms);
