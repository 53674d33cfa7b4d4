#pragma once
// The kinds of flying objects. Each one's creation function lives in M3FlyObjects.h.
#include "match3/M3FlyObjects.h"

// A destroyed chip flying to the power-up button that collects its kind.
class TFlyCollectChip : public TFlyObject {
public:
    void UpdateObject() override;
    void OnDraw() override;
    void OnDestroy() override;

    const TM3ChipData* Chip = nullptr;
    TM3CollectTarget Target;
    float Alpha = 1;
    float Rotation = 0;
};

// A board cell flying in or out; the cell does not draw itself while linked to it.
class TM3FlyingTile : public TAdvFlyObject {
public:
    ~TM3FlyingTile() override;
    void OnDraw() override;
    void OnDestroy() override;

    TM3Tile* t = nullptr;
};

class TM3FlyingChip : public TAdvFlyObject {
public:
    ~TM3FlyingChip() override;
    void OnDraw() override;
    void OnDestroy() override;

    std::shared_ptr<TM3Chip> c;
};

// A shield bomb dropping onto a cell.
class TFlyBomb : public TAdvFlyObject {
public:
    void OnUpdate() override;
    void OnDraw() override;
    void OnDestroy() override;

    TM3Tile* t = nullptr;
    int PartTime = 0;
};

// A power-up mode's cursor flying back to its button.
class TFlyModeReverser : public TAdvFlyObject {
public:
    void UpdateObject() override;
    void OnDraw() override;
    void OnDestroy() override;

    int PwrId = 0;
    ImgRef img;
};

// A chip circling the screen centre once while it changes kind; the chip is neither updated nor
// drawn meanwhile.
class TFlyOutAndFlyInChip : public TAdvFlyObject {
public:
    ~TFlyOutAndFlyInChip() override;
    void UpdatePosition() override;
    void OnDraw() override;
    void OnDestroy() override;

    std::shared_ptr<TM3Chip> Chip;
    TM3ChipData* CurrCD = nullptr;
    TM3ChipData* NextCD = nullptr;
    float Dist = 0;
    float Angle = 0; // degrees
    int DIr = 1;
};

// A chip of the fight kind flying at the boss.
class TFlyAttackChip : public TAdvFlyObject {
public:
    void OnDraw() override;
    void OnDestroy() override;

    const TM3ChipData* Chip = nullptr;
    float RR = 0;
};

// A coin flying to the gold counter.
class TFlyingCash : public TAdvFlyObject {
public:
    void UpdatePosition() override;
    void OnUpdate() override;
    void OnDraw() override;
    void OnDestroy() override;

    int PartTime = 0;
};

// A chip carried along a path, drawn by nobody; an end function gets it through Chip.
class TFlyChip : public TFlyObject {
public:
    std::shared_ptr<TM3Chip> Chip;
};

// A chip falling off the screen under its own velocity.
class TFlyOdpadChip : public TFlyChip {
public:
    void UpdatePer() override {}
    void UpdatePosition() override;
    bool OncheckDestroy() override { return y > 800; }

    float ax = 0, ay = 0;
    float AccX = 0, AccY = 0;
};

// Draws the enemy attack particles.
class TFlyEnemyAttack : public TFlyObject {
public:
    void OnDraw() override;
};
