#include "App/scene/UIObject.h"

#include "App/image/Mouse.h"
#include "App/sound/Sound.h"

void TUIObject::Clear() {
    isOver = 0;
    isHolded = 0;
    isPressed = 0;
}

void TUIObject::Deactivate() {
    isActivated = 0;
}

void TUIObject::Activate() {
    isActivated = 1;
}

void TUIObject::SetHandle(int hx, int hy) {
    HandleX = hx;
    HandleY = hy;
}

void TUIObject::UpdateObjectType() {
    isPressed = 0;
    isOver = 0;
    UpdateUIType();
    if (!isActivated || !isAvailableForClicking) {
        UpdateUI();
        return;
    }
    // Unscaled and unturned, at the absolute position of the previous frame.
    const bool inside = Mouse.inRect(x - static_cast<float>(HandleX), y - static_cast<float>(HandleY),
                                     static_cast<float>(w), static_cast<float>(h)) != 0;
    if (isHolded) {
        if (!Mouse.leftHolded) {
            isHolded = 0;
            if (inside) {
                isPressed = 1;
                GlobalSnd.Click();
            }
        }
    } else {
        isOver = inside ? 1 : 0;
        // A press made outside and dragged in holds the widget too. A quick tap pressed and
        // released within one frame leaves only the hit: it holds too, so its click comes a
        // frame later instead of being lost.
        if (inside && (Mouse.leftHolded || Mouse.leftPressed)) isHolded = 1;
    }
    UpdateUI();
}

void TUIObject::ClearButtons() {
    Clear();
    TAppObj::ClearButtons();
}
