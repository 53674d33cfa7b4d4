#pragma once
// The options popup ("Options", id 101): effects and music volumes in tenths, the music,
// effects, full-screen and tutorial switches, and the way to the credits. It edits the settings
// directly, so the sound and the tutorial follow at once; OK writes the settings file.
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"

#include <array>

class TOptions : public TVarnPopUp {
public:
    using Switch = std::array<UILightButtonRef, 2>; // 0 shows "off", 1 shows "on"

    UIImageRef Panel;
    UILightButtonRef ButtonOk;
    UILightButtonRef ButtonCredits;
    Switch ButtonSFX, ButtonMusic, ButtonFullScreen, ButtonTutorial;
    UILightButtonRef ButtonMinusSFX, ButtonMinusMusic, ButtonPlusSFX, ButtonPlusMusic;
    std::array<UIImageRef, 2> BarImage; // the filled parts: effects, music
    UITextRef TextSFX, TextMusic, TextFullscreen, TextTutorial;

    virtual void Save();
    // Only the twin that shows the setting's value is enabled.
    virtual void UpdateButtons();
    virtual void UpdateVolumeBars();
    virtual void VolumeMinusSFX();
    virtual void VolumeMinusMusic();
    virtual void VolumePlusSFX();
    virtual void VolumePlusMusic();
    virtual void SwitchScreen();
    virtual void SwitchMusic();
    virtual void SwitchSFX();
    virtual void SwitchTutorial();
    // The credits over the screen beneath, which comes back as it was, this popup still shown.
    virtual void GoCredits();

    void OnSetup() override;
    void OnShow() override;
    void OnUpdate() override;
    void Interface() override;
};

extern TOptions* Options;
void CreateOptionsPopUp();
