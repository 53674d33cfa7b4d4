#include "screens/EnterName.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/text/TextStyles.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Utf8.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include <memory>

TEnterName* EnterName = nullptr;

namespace {

constexpr int TextCentreX = 234, TextTop = 84; // in the panel
constexpr int CursorW = 2, CursorH = 40;

bool HasVisibleName(const std::string& name) {
    return !Trim(name).empty();
}

void RemoveLastCharacter(std::string& text) {
    if (text.empty()) return;
    std::size_t start = text.size() - 1;
    // Back to the first byte of the last code point.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    text.erase(start);
}

} // namespace

void TEnterName::OnSetup() {
    const std::string local = GetBaseDir() + "local/" + LANG + "/";
    Panel = CreateUIImage(local + "gfx/EnterName/AddNameWindow.png", 279, 274, CenterPoint.get());
    ButtonOk = CreateUILightButton(local + "gfx/options/WindowOkButton.png", 92, 174, Panel.get());
    ButtonCancel = CreateUILightButton(local + "gfx/EnterName/ButtonCancel.png", 263, 174, Panel.get());
}

void TEnterName::OnShow() {
    Enter.clear();
    CurrTown = nullptr;
}

void TEnterName::OnUpdate() {
    if (AppMilliSecs() > Time) {
        Time = AppMilliSecs() + BlinkMs;
        Switch = 1 - Switch;
    }
}

void TEnterName::OnDrawEnd() {
    SetTextClass(TCProfileName);
    // One half width places both the name and the cursor after it.
    const int half = static_cast<int>(TextWidthTC(Enter)) / 2;
    const float x = Panel->x + TextCentreX, y = Panel->y + TextTop;
    DrawTextTC(Enter, x - half, y);
    SetTextClass(nullptr);
    if (Switch == 1) {
        plat::ResetPen();
        plat::FillRect(x + half + 2, y, CursorW, CursorH);
    }
}

void TEnterName::TakeChar(char32_t c) {
    if (c == 0) return;
    if (c == plat::VkBack) {
        RemoveLastCharacter(Enter);
    } else if (c == plat::VkReturn) {
        if (HasVisibleName(Enter)) AddNew();
    } else if (c == U'"') {
        // A quote would end the name early in the files.
    } else if (c >= 32 && plat::Utf8Length(Enter) < PROFILE_NAME_LIMIT) {
        plat::AppendUtf8(Enter, c);
    }
}

void TEnterName::AddNew() {
    // A name the list refuses keeps the entry open, as a blank one does; one already listed
    // closes it with nothing made.
    if (!Profiles) return;
    if (!IsStorableBlockValue(UpperCase(Enter))) return;
    Profiles->AddNewProfile(Enter, CurrTown);
    GoHide();
}

void TEnterName::Interface() {
    TakeChar(plat::NextChar());
    Enter = UpperCase(Enter);
    if (ButtonOk->isPressed && HasVisibleName(Enter)) AddNew();
    if (ButtonCancel->isPressed && CurrProfile) GoHide();
}

void CreateEnterNamePopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TEnterName> made;
    made = std::make_unique<TEnterName>();
    EnterName = made.get();
    EnterName->Init(103, "EnterName", true);
}

void ShowEnterName(const TownRef& town) {
    if (!EnterName) return;
    EnterName->GoShow();
    EnterName->CurrTown = town;
}
