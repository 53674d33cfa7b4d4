#pragma once
// The lose popup ("Lose", id 109): why the level was lost, with Replay and Main menu. It shows
// at once, in place; the screen change its buttons start hides it.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"

class TLosePopUp : public TVarnPopUp {
public:
    UIImageRef Panel;
    UITextRef Info;
    UITextButtonRef ButtonReplay, ButtonMenu;

    virtual void GoMenu();
    virtual void GoRestart();
    // The reason shown: LOSE_REASON_MONSTER, _TIME or _MOVES; any other leaves the text.
    virtual void SetNormal(int reason);

    void OnSetup() override;
    void Interface() override;
};

extern TLosePopUp* LosePopUp;
void CreateLosePopUp();
