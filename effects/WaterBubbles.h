#pragma once
// Bubbles rising through the water backdrop: from the fish and in bursts from the sea floor.
#include "platform/Draw.h"

#include "App/base/Object.h"

#include <list>
#include <memory>

class TBubble;
using BubbleRef = std::shared_ptr<TBubble>;

class TBubble : public TObject {
public:
    float x = 0, y = 0, ay = 0, ax = 0;
    float StartX = 0, MaxX = 0; // the fast sideways drift ends MaxX from StartX
    int waitTime = 0;           // game-clock time it first moves and shows
    int dontAdX = 0;            // 1 once the drift has slowed
    float scale = 0, alpha = 0;

    // The bubble picture, the first time it runs.
    static void Setup();
    static void DrawAll();
    static void Clear();
    // A bubble at (x, y) that waits `delay` ms.
    static void CreateNew(float x, float y, int delay);

    virtual void destroy();
    // Nothing before waitTime; then Update and the picture.
    virtual void Draw();
    // Drifts, slows its drift once, rises 2 a frame unit and leaves above y -64.
    virtual void Update();
};

extern std::list<BubbleRef> BubblesList;
// "gfx/effects/bouble.png", filtered and mip-mapped, centred.
extern plat::ImageRef BubbleImage;
extern bool BubbleImageLoaded; // once per run
