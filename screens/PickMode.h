#pragma once
// The mode choice of a new game ("PickMode", id 107): relaxed or timed, then the intro, at whose
// switch the new game starts. Its own button closes it with nothing chosen.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"

class TPickMode : public TVarnPopUp {
public:
    UIImageRef Panel;
    UITextButtonRef ButtonRelaxed, ButtonTImed;
    UILightButtonRef ButtonOk;

    // Closes at once and changes to the intro, starting the new game at the switch.
    virtual void Go();

    void OnSetup() override;
    void OnShow() override {}
    void Interface() override;
};

extern TPickMode* PickMode;
void CreatePickModePopUp();
