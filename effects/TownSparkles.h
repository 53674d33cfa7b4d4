#pragma once
// The twinkles over the town picture, placed where the town's cover mask allows them.
#include "platform/Draw.h"

#include <list>
#include <memory>

class TTownSparkle {
public:
    virtual ~TTownSparkle() = default;

    int x = 0, y = 0;
    float Scale = 0, Angle = 0; // at the start
    float p = 0;
    float dAngle = 0, dScale = 0; // at the end

    // Advances and draws; a sparkle found at its end leaves the list instead.
    virtual void Draw();
    virtual void Destroy();

    // Adds up to 10 sparkles every 20 ms of game clock, then draws them all.
    static void DrawAll();
    // One try at a random point of the mask.
    static void AddNew();
};
using TownSparkleRef = std::shared_ptr<TTownSparkle>;

extern std::list<TownSparkleRef> TownSparklesList;
extern plat::ImageRef TownSparkleImage;
extern plat::ImageRef TownCloudImage;
// Loaded by the town: mask pixel (a, b) stands for screen (602 + a, 36 + b); exactly
// 0x00FFFFFF forbids a sparkle there.
extern plat::Pixmap TownCoverPixmap;
// The game-clock time after which the next batch may be added.
extern int TownSparkleNextTime;

// "gfx/effects/star2.png" and "gfx/effects/cloud.png", filtered and mip-mapped, centred.
void LoadTownEffectImages();
