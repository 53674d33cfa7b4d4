#pragma once
// Two pulsing arrows over a swap that would match: fade in, hold 3 s, fade out.
#include "App/values/Pulsar.h"

#include <memory>

class TM3Chip;

class TSwapHint {
public:
    TSwapHint();
    void Set(const std::shared_ptr<TM3Chip>& chip1, const std::shared_ptr<TM3Chip>& chip2);
    // Update, then the arrows; true once fully hidden, as Update says.
    bool Draw();
    // True once fully hidden: the owner drops the hint.
    bool Update();
    void Hide() { Time = 0; }

    // Kept for the owner; the arrows use the positions taken at Set.
    std::weak_ptr<TM3Chip> Chip1;
    std::weak_ptr<TM3Chip> Chip2;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rot1 = 0, rot2 = 0;
    TPulsar p1, p2;
    int Time = 0;
    float Alpha = 0.0f;
    float dAlpha = 1.0f;
};
