#pragma once
// The mouse as one frame sees it: refreshed once at the start of each update step.
#include "platform/Draw.h"

class TDim;

extern float ScreenOffsetX; // stays 0

class TMouse {
public:
    void clear(); // no widget sees the mouse until the next update
    void Custom();
    void Normal();
    void update();
    void draw() const;
    int GetX() const { return static_cast<int>(x); }
    int GetY() const { return static_cast<int>(y); }
    // Edges included.
    int inRect(float rx, float ry, float rw, float rh) const;
    int inDim(const TDim& dim) const;

    plat::ImageRef cur;
    int leftPressed = 0, rightPressed = 0, midPressed = 0; // hit since the previous update
    int leftHolded = 0, rightHolded = 0, midHolded = 0;
    int leftTime = 0;
    int byloLeft = 0;
    int isCustom = 0;
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float z = 0; // one step a wheel notch
    float vz = 0;
};
extern TMouse Mouse;
