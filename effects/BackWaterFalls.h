#pragma once
// Waterfalls: a stream of fading drops from the top of the fall down to its foot, each finished
// drop replaced at once so the fall keeps its count.
#include "effects/Background.h"

#include <vector>

class TWaterObj : public TObject {
public:
    float x = 0, y = 0; // offset from the top of the fall
    float dy = 0;       // where the drop ends, below the top
    float p = 0;
    float s = 0; // scale
    float speed = 0;
};
using WaterObjRef = std::shared_ptr<TWaterObj>;

class TWaterObj2 : public TWaterObj {};

class TWaterFallBack : public TBackObject {
public:
    std::vector<WaterObjRef> list;
    int wx = 0, wy = 0; // the top of the fall
    int minLength = 0, maxLength = 0;
    float GenAdderY = 0; // added to the length of drops made from now on
    int isSize = 0;      // drop size kind 0 to 3
    int nn = 32;         // drops

    // The shared drop picture when it is not there, then a full fall of drops.
    void Load() override;
    // Drops the shared drop picture.
    void OnFree() override;
    void OnDraw() override;
    // A new drop at p 0 of the fall's size kind.
    virtual WaterObjRef CreateWO() const;
    // Where a drop shows now.
    virtual plat::Vec2 DropAt(const TWaterObj& drop) const;
};

// Its drops bend out 30 units along the way and take no size kind.
class TWaterFallBack2 : public TWaterFallBack {
public:
    WaterObjRef CreateWO() const override;
    plat::Vec2 DropAt(const TWaterObj& drop) const override;
};

// "gfx/backgrounds/clouds/water.png", shared by every fall: the last load wins.
extern plat::ImageRef WaterDropImage;

// Alpha factor of a drop: rising over the first 5% of its way, falling over the last 5%.
float DropFade(float p);

BackObjectRef NewWaterFall(int wx, int wy, int minLength, int maxLength, int isSize);
BackObjectRef NewWaterFall2(int wx, int wy, int minLength, int maxLength);
