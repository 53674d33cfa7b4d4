/*
 * Takes one snapshot of pointer, buttons and wheel per update and answers hit tests from it.
 * Readers use the stored fields, so they agree with each other until the next update or clear.
 */
#include "App/image/Mouse.h"

#include "App/image/VirtualScreen.h"
#include "App/values/Dim.h"
#include "platform/Input.h"

float ScreenOffsetX = 0;
TMouse Mouse;

void TMouse::clear() {
    leftPressed = rightPressed = midPressed = 0;
    leftHolded = rightHolded = midHolded = 0;
    x = y = -1000;
}

void TMouse::Custom() {
    isCustom = 1;
    plat::ShowPointer(false);
}

void TMouse::Normal() {
    isCustom = 0;
    plat::ShowPointer(true);
}

void TMouse::update() {
    // The old values must be saved before they are overwritten, because the speeds are
    // differences: x going from 100 to 130 gives vx 30.
    const float oldX = x, oldY = y, oldZ = z;
    x = VirtualScreenMouseX() - ScreenOffsetX;
    y = VirtualScreenMouseY();
    leftPressed = plat::MouseHits(1);
    rightPressed = plat::MouseHits(2);
    midPressed = plat::MouseHits(3);
    leftHolded = plat::MouseDown(1);
    rightHolded = plat::MouseDown(2);
    midHolded = plat::MouseDown(3);
    z = static_cast<float>(plat::MouseWheel());
    vx = x - oldX;
    vy = y - oldY;
    vz = z - oldZ;
}

void TMouse::draw() const {
    plat::Pen& pen = plat::CurrentPen();
    // The pen is shared, so scale and rotation left by earlier drawing would distort the cursor.
    // Its colour is not reset here.
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.blend = plat::Blend::Alpha;
    pen.alpha = 1;
    if (isCustom && cur) plat::DrawImage(*cur, x, y);
}

int TMouse::inRect(float rx, float ry, float rw, float rh) const {
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh ? 1 : 0;
}

int TMouse::inDim(const TDim& dim) const {
    return inRect(dim.x, dim.y, dim.w, dim.h);
}
