#pragma once
// A widget that reacts to the mouse: hover, hold, and a click reported for one frame.
#include "App/scene/GameUI.h"

class TUIObject : public TGameUI {
public:
    int HandleX = 0, HandleY = 0;   // the hit rectangle starts this far left of and above x, y
    int isAvailableForClicking = 0; // the mouse counts only when set
    int isOver = 0;
    int isPressed = 0; // the click: set on the frame of a release inside
    int isActivated = 1;
    int isHolded = 0; // the left button went down over the widget and is still down

    // Hover, hold and click are forgotten.
    virtual void Clear();
    virtual void UpdateUI() {}
    virtual void Deactivate();
    virtual void Activate();
    virtual void SetHandle(int hx, int hy);

    void UpdateObjectType() override;
    void LoadTypeData(const BlockPtr& /*block*/) override {}
    void ClearButtons() override;
};
