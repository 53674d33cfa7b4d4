#pragma once
// The base of every widget: a size, and a timed slide into or out of its resting place along
// one of eight directions.
#include "App/scene/AppObj.h"

struct TDirection {
    int x = 0, y = 0;
};
// Clockwise from up-left: (-1, -1), (0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0).
// Filled before any code runs.
extern TDirection Directions[8];

class TGameUI : public TAppObj {
public:
    int w = 0, h = 0; // size in design units, also the hit rectangle
    float MoveInSpeed = 0;
    float MovePer = 0;
    int DelayTime = 0; // game-clock time at which the slide starts
    float Ax = 0, Ay = 0;
    float StandardX = 0, StandardY = 0; // the resting local position
    float StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    int isMovingIn = 0; // a slide, in or out, is pending or running

    // Takes the local position as the resting one.
    virtual void Init();
    virtual void UpdateUIType();
    // From one widget size away in the direction to the resting place, after the delay (ms).
    virtual void MoveIn(int direction, float speed, int delay);
    // From the resting place to one widget size away in the direction.
    virtual void MoveOut(int direction, float speed, int delay);

private:
    void StartSlide(int direction, float speed, int delay);
};

// Nothing creates one.
class TGameObject : public TGameUI {};
