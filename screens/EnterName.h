#pragma once
// The name entry popup ("EnterName", id 103): a typed name makes a new profile.
#include "App/scene/UIImage.h"
#include "App/shell/Screen.h"
#include "screens/TownStandIn.h"

#include <string>

class TEnterName : public TVarnPopUp {
public:
    static constexpr int BlinkMs = 500;

    UIImageRef Panel;
    UILightButtonRef ButtonOk;
    UILightButtonRef ButtonCancel;
    std::string Enter; // typed so far, upper case
    TownRef CurrTown;  // the town the new profile gets, or none
    int Switch = 0;    // 1 while the cursor shows
    int Time = 0;      // game-clock time of the next blink

    // Makes the profile of the typed name and closes.
    virtual void AddNew();
    // One typed character: backspace, Enter or a character appended within the limit.
    virtual void TakeChar(char32_t c);

    void OnSetup() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnDrawEnd() override;
    void Interface() override;
};

extern TEnterName* EnterName;
void CreateEnterNamePopUp();
// Opens the name entry for a profile that will get that town (none: it gets one when current).
void ShowEnterName(const TownRef& town);
