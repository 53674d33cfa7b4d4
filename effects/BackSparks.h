#pragma once
// Twinkles on water and drifting fog: both add a batch on the game clock, at most one a draw,
// and let each member live out its own fade.
#include "effects/Background.h"

#include <list>

class TSparkle : public TObject {
public:
    int x = 0, y = 0;
    float rot = 0;
    float s = 1;   // shrinks to 0, then the sparkle dies
    float add = 0; // turn per frame unit
};
using SparkleRef = std::shared_ptr<TSparkle>;

class TWaterSparks : public TBackObject {
public:
    std::list<SparkleRef> list;
    int nextTime = 0;
    int w = 0, h = 0; // the area right of and below (x, y)
    int ile = 4;      // sparkles a batch

    // The shared star picture; no sparkles.
    void Load() override;
    // A batch once the clock has passed nextTime (then 15 ms on), then every sparkle, additive.
    void Draw() override;
};

class TFogPart : public TObject {
public:
    float x = 0, y = 0, ax = 0, ay = 0;
    float rot = 0, aRot = 0;
    float scale = 1;
    float Alpha = 0;
    int Timex = 0; // game-clock time it starts to fade out
};
using FogPartRef = std::shared_ptr<TFogPart>;

class TFogBox : public TBackObject {
public:
    int NextTime = 0;
    std::list<FogPartRef> list;
    int w = 0, h = 0;

    // The shared fog picture; no parts.
    void Load() override;
    // Six parts once the clock has passed NextTime (then 500 ms on), then every part, grey.
    void Draw() override;
};

// "gfx/effects/star2.png" with the default flags (the town keeps its own, filtered and mip-mapped).
extern plat::ImageRef BackStarImage;
// "gfx/effects/cloud.png", filtered and mip-mapped.
extern plat::ImageRef BackFogImage;

BackObjectRef NewWaterSparks(int x, int y, int w, int h, int count);
BackObjectRef NewFogBox(int x, int y, int w, int h);
