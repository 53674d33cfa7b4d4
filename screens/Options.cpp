/*
 * Builds the popup's widgets once and then keeps them matched to Settings, which holds the real
 * values. OnUpdate copies the switches and volumes into the twins and bars, so a handler only has
 * to change Settings for the picture to follow. Interface polls the pressed flags and calls one
 * handler per button. Handlers that swap twins also drop the press, and OK saves before it starts
 * to hide the popup.
 */
#include "screens/Options.h"

#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/text/TextStyles.h"
#include "screens/Credits.h"

#include <algorithm>
#include <memory>
#include <string>

TOptions* Options = nullptr;

namespace {

// Both twins at one place: off first, on over it.
TOptions::Switch MakeSwitch(float x, float y, TAppObj* parent) {
    const std::string base = GetBaseDir() + "gfx/GUI/options/";
    return {CreateUILightButton(base + "off.png", x, y, parent),
            CreateUILightButton(base + "on.png", x, y, parent)};
}

// Any value other than 0 counts as on: 1 disables twins[0] and enables twins[1], while 0 does the
// reverse. Both calls are needed, since the twins share one place and would otherwise both show.
void ShowValue(const TOptions::Switch& twins, int value) {
    twins[value ? 0 : 1]->Disable();
    twins[value ? 1 : 0]->Enable();
}

// The press may sit on either twin, because the setting decides which one is enabled.
bool Clicked(const TOptions::Switch& twins) {
    return twins[0]->isPressed || twins[1]->isPressed;
}

// The result is 0 or 1 whatever came in: a stored 5 becomes 0, and the next flip gives 1.
int Flipped(int value) {
    return value == 0 ? 1 : 0;
}

// A tenth down or up, kept within 0..1.
float StepVolume(float volume, float step) {
    // The clamp also absorbs steps that overshoot: 0.95 + 0.1 stays at 1, and 0.05 - 0.1 stops at
    // 0.
    return std::clamp(volume + step, 0.0f, 1.0f);
}

void FillBar(TUIImage& bar, float volume) {
    // Only the width follows the volume: a bar 100 wide at volume 0.3 gets a width of 30 at its
    // full height.
    const float w = static_cast<float>(bar.w) * volume, h = static_cast<float>(bar.h);
    bar.SetRect(w, h, 0, 0, w, h);
}

} // namespace

void TOptions::OnSetup() {
    const std::string gui = GetBaseDir() + "gfx/gui/options/";
    Panel = CreateUIImage(ReplacePathMacros("[BDIR]local/[LANG]/gfx/options/optionsWindow.png"), 290, 253,
                          CenterPoint.get());
    TAppObj* const panel = Panel.get();
    ButtonOk = CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/options/WindowOkButton.png"),
                                   251, 198, panel);
    ButtonCredits = CreateUILightButton(ReplacePathMacros("[BDIR]local/[LANG]/gfx/options/CreditsButton.png"),
                                        85, 198, panel);
    ButtonSFX = MakeSwitch(40, 64, panel);
    ButtonMusic = MakeSwitch(40, 110, panel);
    ButtonFullScreen = MakeSwitch(40, 152, panel);
    ButtonTutorial = MakeSwitch(210, 152, panel);
    ButtonMinusSFX = CreateUILightButton(gui + "VolumeMinusButton0.png", 198, 64, panel);
    ButtonMinusMusic = CreateUILightButton(gui + "VolumeMinusButton0.png", 198, 109, panel);
    ButtonPlusSFX = CreateUILightButton(gui + "VolumePlusButton0.png", 379, 64, panel);
    ButtonPlusMusic = CreateUILightButton(gui + "VolumePlusButton0.png", 379, 109, panel);
    // The filled bars come after the empty ones, so they are drawn over them.
    CreateUIImage(gui + "Bar0.png", 244, 68, panel);
    CreateUIImage(gui + "Bar0.png", 244, 114, panel);
    BarImage[0] = CreateUIImage(gui + "Bar1.png", 244, 68, panel);
    BarImage[1] = CreateUIImage(gui + "Bar1.png", 244, 114, panel);
    TextSFX = CreateUIText(GetTxt(1), 76, 64, 200, 30, panel, TCOptionsText);
    TextMusic = CreateUIText(GetTxt(2), 76, 110, 200, 30, panel, TCOptionsText);
    TextFullscreen = CreateUIText(GetTxt(3), 76, 152, 200, 30, panel, TCOptionsText);
    TextTutorial = CreateUIText(GetTxt(4), 256, 152, 200, 30, panel, TCOptionsText);
}

void TOptions::OnShow() {
    UpdateButtons();
}

void TOptions::OnUpdate() {
    UpdateButtons();
    UpdateVolumeBars();
}

void TOptions::Save() {
    Settings.Save();
}

void TOptions::UpdateButtons() {
    ShowValue(ButtonSFX, Settings.SoundOn);
    ShowValue(ButtonMusic, Settings.MusicOn);
    ShowValue(ButtonFullScreen, Settings.FullScreen);
    ShowValue(ButtonTutorial, Settings.TutorialOn);
}

void TOptions::UpdateVolumeBars() {
    FillBar(*BarImage[0], Settings.SoundVolume);
    FillBar(*BarImage[1], Settings.MusicVolume);
}

// The four volume handlers change only the number in Settings; the bar follows at the next
// OnUpdate, and the file is written when OK calls Save.
void TOptions::VolumeMinusSFX() {
    Settings.SoundVolume = StepVolume(Settings.SoundVolume, -0.1f);
}

void TOptions::VolumeMinusMusic() {
    Settings.MusicVolume = StepVolume(Settings.MusicVolume, -0.1f);
}

void TOptions::VolumePlusSFX() {
    Settings.SoundVolume = StepVolume(Settings.SoundVolume, 0.1f);
}

void TOptions::VolumePlusMusic() {
    Settings.MusicVolume = StepVolume(Settings.MusicVolume, 0.1f);
}

void TOptions::SwitchScreen() {
    // ApplyGraphicsMode takes no argument, so the setting has to be flipped before the call. The
    // twins are left to the next OnUpdate.
    Settings.FullScreen = Flipped(Settings.FullScreen);
    ApplyGraphicsMode();
    ClearButtons();
}

// The twin enabled now must not take the same click, and has its place at once: a disabled
// widget's place is not kept up to date.
void TOptions::SwitchMusic() {
    Settings.MusicOn = Flipped(Settings.MusicOn);
    UpdateButtons();
    ClearButtons();
    Calculate();
}

// Keeps the order of SwitchMusic: swap the twins, drop the press, then Calculate for the newly
// enabled one.
void TOptions::SwitchSFX() {
    Settings.SoundOn = Flipped(Settings.SoundOn);
    UpdateButtons();
    ClearButtons();
    Calculate();
}

void TOptions::SwitchTutorial() {
    Settings.TutorialOn = Flipped(Settings.TutorialOn);
    UpdateButtons();
    ClearButtons();
    Calculate();
}

void TOptions::GoCredits() {
    // The screen beneath is noted before the change, since it is both the one to flag and the one
    // the credits return to.
    TScreen* const under = Control.CurrScreen;
    if (under) under->DontUseLeaveThisTime = 1;
    // The way back is set before GoToScreen; with no current screen it becomes null.
    if (Credits) Credits->ScreenToGo = under;
    ClearButtons();
    GoToScreen(Credits, {});
}

// The tests are separate, not an else chain, so each flag still set is handled in the same pass.
// OK comes last, so a change made earlier in the pass is part of what it saves.
void TOptions::Interface() {
    if (Clicked(ButtonMusic)) SwitchMusic();
    if (Clicked(ButtonSFX)) SwitchSFX();
    if (Clicked(ButtonTutorial)) SwitchTutorial();
    if (Clicked(ButtonFullScreen)) SwitchScreen();
    if (ButtonMinusSFX->isPressed) VolumeMinusSFX();
    if (ButtonMinusMusic->isPressed) VolumeMinusMusic();
    if (ButtonPlusSFX->isPressed) VolumePlusSFX();
    if (ButtonPlusMusic->isPressed) VolumePlusMusic();
    if (ButtonCredits->isPressed) GoCredits();
    if (ButtonOk->isPressed) {
        Save();
        GoHide();
    }
}

void CreateOptionsPopUp() {
    // The static pointer owns the popup between calls, and Options only points at it. A later call
    // destroys the earlier popup, so Options must be set again each time.
    static std::unique_ptr<TOptions> popup;
    popup = std::make_unique<TOptions>();
    popup->Init(101, "Options", true);
    Options = popup.get();
}
