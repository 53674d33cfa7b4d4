#pragma once
// The mode choice of a new game until its own popup exists ("PickMode", id 107): the question
// window, whose OK starts a relaxed game and whose Cancel only closes it.
#include "App/scene/UIImage.h"
#include "App/shell/Screen.h"

class TPickModeStandIn : public TVarnPopUp {
public:
    UIImageRef Panel;
    UILightButtonRef ButtonOk, ButtonCancel;
    int Chosen = 0; // OK was the answer

    void OnSetup() override;
    void OnShow() override { Chosen = 0; }
    void Interface() override;
    // After the slide: the new game starts with the change to the intro, when there is one.
    void OnHide() override;
};

void CreatePickModeStandIn();
