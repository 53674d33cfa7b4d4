// The profiles popup on screen: the rows of names, the highlight on the current one, and the
// New, Delete and OK buttons.
#include "screens/Profiles.h"

#include "App/base/Paths.h"
#include "App/image/Mouse.h"
#include "App/text/TextStyles.h"
#include "screens/EnterName.h"
#include "screens/YesOrNo.h"

#include <memory>

namespace {
constexpr int NameCentre = 150; // from the row's left edge
}

// Each greyed image sits at the same place as the button it stands for (52, 341 for New and 161,
// 341 for Delete), so UpdateButtons must keep exactly one of each pair enabled.
void TProfiles::OnSetup() {
    const std::string local = GetBaseDir() + "local/" + LANG + "/";
    TAppObj* const centre = CenterPoint.get();
    Panel = CreateUIImage(local + "gfx/Profiles/Window.png", 278, 193, centre);
    TAppObj* const panel = Panel.get();
    ButtonNew = CreateUILightButton(local + "gfx/Profiles/NewButton.png", 52, 341, panel);
    ButtonDelete = CreateUILightButton(local + "gfx/Profiles/DeleteButton.png", 161, 341, panel);
    ButtonNewDisabled = CreateUIImage(local + "gfx/Profiles/NewButton0.png", 52, 341, panel);
    ButtonDeleteDisabled = CreateUIImage(local + "gfx/Profiles/DeleteButton0.png", 161, 341, panel);
    ButtonOk = CreateUILightButton(local + "gfx/Options/WindowOKButton.png", 281, 338, panel);
    PickedImage =
        plat::LoadImage(GetBaseDir() + "gfx/gui/Profiles/NameListSelection.png", plat::ImageFiltered);
    // Without the image the popup still works: OnDrawEnd tests PickedImage and leaves out the
    // highlight.
    if (PickedImage) plat::SetHandle(*PickedImage, 36, 14);
}

void TProfiles::UpdateButtons() {
    const std::size_t count = ProfilesList.size();
    if (count == MaxProfiles) {
        ButtonNewDisabled->Enable();
        ButtonNew->Disable();
    } else {
        ButtonNewDisabled->Disable();
        ButtonNew->Enable();
    }
    // With a single profile left Delete is greyed, so the button cannot empty the list.
    if (count == 1) {
        ButtonDeleteDisabled->Enable();
        ButtonDelete->Disable();
    } else {
        ButtonDeleteDisabled->Disable();
        ButtonDelete->Enable();
    }
}

float TProfiles::RowX() const {
    return Panel->x + ListX;
}

// Row 2, for example, starts 76 + 2 * 40 = 156 below the panel's top.
float TProfiles::RowY(int i) const {
    return Panel->y + ListY + RowH * i;
}

void TProfiles::UpdateProfiles() {
    // Cleared on each update, so a mouse away from the rows leaves none marked as hovered.
    OverProfile = nullptr;
    // The later row wins the edge two rows share.
    for (std::size_t i = 0; i < ProfilesList.size(); ++i)
        if (Mouse.inRect(RowX(), RowY(static_cast<int>(i)), RowW, RowH)) OverProfile = ProfilesList[i];
    // A click makes the row current at once, without waiting for OK. Nothing is written to disk by
    // this step.
    if (OverProfile && Mouse.leftPressed) SetCurrProfile(OverProfile);
}

void TProfiles::OnUpdate() {
    UpdateButtons();
    UpdateProfiles();
}

void TProfiles::OnDrawEnd() {
    for (std::size_t i = 0; i < ProfilesList.size(); ++i) {
        const ProfileRef& profile = ProfilesList[i];
        const float y = RowY(static_cast<int>(i));
        // The highlight is drawn before the name, so the text lies on top of it.
        if (profile == CurrProfile && PickedImage) {
            plat::ResetPen();
            plat::DrawImage(*PickedImage, RowX(), y, 0);
        }
        SetTextClass(profile == OverProfile ? TCProfileOver : TCProfileEntry);
        // Centres the name on the middle of the 300 wide row. A name 100 wide gives half = 50 and
        // starts at 150 - 50 = 100 from the row's left edge.
        const int half = static_cast<int>(TextWidthTC(profile->Name)) / 2;
        DrawTextTC(profile->Name, RowX() + NameCentre - half, y);
    }
    SetTextClass(nullptr);
}

void TProfiles::Interface() {
    // No town is passed on; when AddNewProfile gets a null town, SetCurrProfile creates one for
    // the new profile.
    if (ButtonNew->isPressed && ButtonNew->isEnabled) ShowEnterName(nullptr);
    if (ButtonDelete->isPressed && ButtonDelete->isEnabled) AskYesNo(GetTxt(1), DeleteCurrProfile, DoNothing);
    if (ButtonOk->isPressed) GoHide();
}

void CreateProfilesPopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TProfiles> made;
    // The assignment destroys the earlier popup together with its ProfilesList, so Profiles must
    // be pointed at the new object straight after. The new list is empty until LoadProfiles fills
    // it.
    made = std::make_unique<TProfiles>();
    Profiles = made.get();
    Profiles->Init(102, "Profiles", true);
}
