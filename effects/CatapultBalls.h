#pragma once
// The balls that catapult units of the town's lanes throw: a high arc, then a dust burst.
#include "platform/Draw.h"

#include <list>
#include <memory>

class TCatapultBall {
public:
    virtual ~TCatapultBall() = default;

    float x1 = 0, y1 = 0; // start
    float x2 = 0, y2 = 0; // end
    float mx = 0, my = 0; // control point
    float x = 0, y = 0;
    float p = 0;
    float r = 0;

    virtual void Draw();
    // A ball that arrived on the previous pass bursts first, then stays at its end.
    virtual void Update();
    virtual void Destroy();
};
using CatapultBallRef = std::shared_ptr<TCatapultBall>;

extern std::list<CatapultBallRef> CatapultBallsList;
// Loaded by the town.
extern plat::ImageRef CatapultBallImage;

// Side -1 throws to the left, 1 to the right.
CatapultBallRef CreateCatapultBall(float x, float y, int side);
void DrawCatapultBalls();
