/*
 * Slides a widget between its resting place and a spot one widget size away. MoveIn and MoveOut
 * set both end points and put the widget at the start, then UpdateUIType eases it across, a step
 * per call. Init has to store the resting position before either, since both ends are measured
 * from it.
 */
#include "App/scene/GameUI.h"

#include "App/base/FrameTime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TDirection Directions[8] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

void TGameUI::Init() {
    StandardX = GetX();
    StandardY = GetY();
}

void TGameUI::UpdateUIType() {
    if (!isMovingIn) return;
    if (AppMilliSecs() < DelayTime) return;
    // The min below lands the last step on exactly 1, so this test ends the slide one update after
    // the end position was set.
    if (MovePer == 1) {
        isMovingIn = 0;
        return;
    }
    MovePer = std::min(MovePer + MoveInSpeed * FrameDelta, 1.0f);
    const float s = static_cast<float>(std::sin(static_cast<double>(MovePer) * std::numbers::pi / 2.0));
    SetXY(StartX + (EndX - StartX) * s, StartY + (EndY - StartY) * s);
}

void TGameUI::StartSlide(int direction, float speed, int delay) {
    DelayTime = AppMilliSecs() + delay;
    // A direction outside the table slides nowhere.
    const TDirection d = direction >= 0 && direction < 8 ? Directions[direction] : TDirection{};
    Ax = static_cast<float>(d.x);
    Ay = static_cast<float>(d.y);
    MoveInSpeed = speed;
    MovePer = 0;
}

void TGameUI::MoveIn(int direction, float speed, int delay) {
    StartSlide(direction, speed, delay);
    EndX = StandardX;
    EndY = StandardY;
    StartX = StandardX + Ax * static_cast<float>(w);
    StartY = StandardY + Ay * static_cast<float>(h);
    SetXY(StartX, StartY);
    isMovingIn = 1;
}

void TGameUI::MoveOut(int direction, float speed, int delay) {
    StartSlide(direction, speed, delay);
    StartX = StandardX;
    StartY = StandardY;
    EndX = StandardX + Ax * static_cast<float>(w);
    EndY = StandardY + Ay * static_cast<float>(h);
    SetXY(StartX, StartY);
    isMovingIn = 1;
}
