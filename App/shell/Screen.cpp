/*
 * Carries screens and popups through set-up, update, drawing, showing and hiding. A screen lists
 * its open popups in ShowedPopUps with the top one last; while the list is not empty only that
 * last popup is updated and the screen's own objects stand still. Sliding popups move a centre
 * object in from one of four sides and stay locked while it moves.
 */
#include "App/shell/Screen.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "App/shell/Control.h"
#include "App/values/Pulsar.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

int PopUpSideCounter = 0;

namespace {

void DiscardHits() {
    plat::FlushKeys();
    plat::FlushMouse();
}

bool IsFile(const std::string& path) {
    return plat::GetFileType(path) == plat::FileRegular;
}

// sin(90 degrees x p): fast start, slow end.
float EaseOut(float p) {
    return static_cast<float>(std::sin(static_cast<double>(p) * std::numbers::pi / 2.0));
}

} // namespace

// ---- TScreen

void TScreen::Update() {
    // Runs before the early return, so the darkening also moves while popups are open.
    UpdatePopUpFade();
    if (!ShowedPopUps.empty()) {
        UpdatePopUps();
        return;
    }
    TAppObj::Update();
}

void TScreen::Draw() {
    if (!isEnabled) return;
    TAppObj::Draw();
    DrawPopUps();
}

void TScreen::Init(int id, std::string_view name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control.AddScreen(this);
    OnInit();
}

void TScreen::SetupTexts() {
    // A nameless screen gets no TxtFile, and GetTxt then prints a message and returns an empty
    // text.
    if (Name.empty()) return;
    const std::string path = GetBaseDir() + "Local/" + LANG + "/txt/" + Name + ".txt";
    TxtFile = IsFile(path) ? LoadTxtFile(path) : NewTxtFile();
}

void TScreen::SetupObjects() {
    if (Name.empty()) return;
    const std::string path = GetBaseDir() + "Local/" + LANG + "/Data/" + Name + "/Objects.txt";
    if (!IsFile(path)) return;
    // Children made in code stay in front of the layout's, in their order.
    AppObjList madeInCode;
    madeInCode.swap(Objects);
    LoadSubObjects(LoadBlockFile(path));
    Objects.insert(Objects.begin(), madeInCode.begin(), madeInCode.end());
}

void TScreen::Setup() {
    SetupTexts();
    SetupObjects();
    // Laid out once so that OnSetup finds its objects in place, and again afterwards for whatever
    // the hook changed.
    Calculate();
    OnSetup();
    Calculate();
}

void TScreen::DrawPopUpDarkFade() {
    if (PopUpFade == 0) return;
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 0;
    // Even at full fade the screen beneath is only half darkened.
    pen.alpha = PopUpFade * 0.5f;
    plat::FillRect(-200, 0, 2000, 768);
}

void TScreen::DrawPopUps() {
    DrawPopUpDarkFade();
    // A copy is walked, so a popup that opens or closes another while drawing does not disturb the
    // loop.
    const std::vector<TPopUp*> shown = ShowedPopUps;
    for (TPopUp* const popup : shown)
        popup->Draw();
}

void TScreen::UpdatePopUps() {
    if (!ShowedPopUps.empty()) ShowedPopUps.back()->Update();
}

void TScreen::UpdatePopUpFade() {
    const bool tutorialAlone = ShowedPopUps.size() == 1 && ShowedPopUps.front()->IsTutorialPopUp();
    // A tutorial popup on its own keeps the last target: opened over a bare screen it adds no
    // darkness, and left behind by another popup it keeps the darkness.
    if (!tutorialAlone) dPopUpFade = ShowedPopUps.empty() ? 0.0f : 1.0f;
    PopUpFade = MoveToward(PopUpFade, dPopUpFade, POPUPDARKFADESPEED, -1);
}

std::string TScreen::GetTxt(int n) const {
    if (!TxtFile) {
        std::printf("Text File '%s' not loaded for screen: %s\n", Name.c_str(), Name.c_str());
        std::fflush(stdout);
        return "";
    }
    return GetTxtLine(*TxtFile, n);
}

void TScreen::PreparePopUps() {
    // Hide takes each popup out of the very list being walked.
    const std::vector<TPopUp*> shown = ShowedPopUps;
    for (TPopUp* const popup : shown)
        popup->Hide();
}

void TScreen::Prepare() {
    // Old popups go before the hook runs, so those that OnPrepare opens stay open.
    PreparePopUps();
    OnPrepare();
}

void TScreen::Leave() {
    // The flag skips a single OnLeave and clears itself.
    if (DontUseLeaveThisTime) {
        DontUseLeaveThisTime = 0;
        return;
    }
    OnLeave();
}

void TScreen::ShowPopUpOnScreen(TPopUp* popup) {
    if (!popup) return;
    DiscardHits();
    popup->ClearButtons();
    // A popup stands in one list, once.
    if (popup->Screen && popup->Screen != this) std::erase(popup->Screen->ShowedPopUps, popup);
    popup->Screen = this;
    // A popup already listed here keeps its place and does not move to the top.
    if (std::find(ShowedPopUps.begin(), ShowedPopUps.end(), popup) == ShowedPopUps.end())
        ShowedPopUps.push_back(popup);
}

// ---- TPopUp

void TPopUp::Init(int id, std::string_view name, bool registerIt) {
    Id = id;
    Name = name;
    if (registerIt) Control.AddPopUp(this);
    OnInit();
}

void TPopUp::Hide() {
    if (!Screen) return;
    std::vector<TPopUp*>& shown = Screen->ShowedPopUps;
    // Screen stays set after hiding, so the list tells whether the popup is shown. A second Hide
    // ends here without running OnHide again.
    if (std::find(shown.begin(), shown.end(), this) == shown.end()) return;
    OnHide();
    Screen->ClearButtons();
    std::erase(shown, this);
    // The popup beneath is the one that takes input now: the click that opened the hidden
    // popup must not fire again in it.
    if (!shown.empty()) shown.back()->ClearButtons();
    Disable();
}

void TPopUp::Show() {
    Enable();
    OnShow();
    ShowPopUp(this);
    Calculate();
}

// ---- TVarnPopUp

TVarnPopUp::TVarnPopUp() {
    CenterPoint = CreateAppObj("Center", 0, 0, this);
}

// Status 0 slides in, 1 slides out and 2 rests.
void TVarnPopUp::UpdateObjectType() {
    if (PopUpStatus == 0)
        UpdateShow();
    else if (PopUpStatus == 1)
        UpdateHide();
    // This frame moved with the progress from before its advance.
    Per = std::min(Per + POPUPSHOWSPEED * FrameDelta, 1.0f);
}

void TVarnPopUp::UpdateShow() {
    const float s = EaseOut(Per);
    // From StartY -768 to EndY 0, a Per of 0.5 gives s of about 0.707 and a y of about -225.
    CenterPoint->SetXY(StartX + (EndX - StartX) * s, StartY + (EndY - StartY) * s);
    // The exact comparison works because the advance is clamped to 1.
    if (Per == 1) {
        PopUpStatus = 2;
        Unlock();
    }
}

void TVarnPopUp::UpdateHide() {
    // The same path backwards: Per 0 is the resting place and Per 1 the starting side, where the
    // popup is really hidden.
    const float s = EaseOut(1 - Per);
    CenterPoint->SetXY(StartX + (EndX - StartX) * s, StartY + (EndY - StartY) * s);
    if (Per == 1) {
        Unlock();
        Hide();
    }
}

void TVarnPopUp::GoHide() {
    PopUpStatus = 1;
    Per = 0;
    Lock();
}

void TVarnPopUp::GoShow() {
    Show();
    PopUpStatus = 0;
    // Per must be 0 before SetSide, whose UpdateShow puts the centre at its start. A leftover 1
    // would end the slide at once. Lock comes last, and UpdateShow unlocks on arrival.
    Per = 0;
    SetSide();
    Lock();
}

void TVarnPopUp::SetSide() {
    // The counter is shared by all sliding popups, so successive ones come from above, the right,
    // below and the left, then from above again.
    Side = PopUpSideCounter;
    PopUpSideCounter = (PopUpSideCounter + 1) % 4;
    Calculate();
    EndX = 0;
    EndY = 0;
    StartX = EndX;
    StartY = EndY;
    switch (Side) {
    case 0:
        StartY = -768;
        break;
    case 1:
        StartX = 1366;
        break;
    case 2:
        StartY = 768;
        break;
    default:
        StartX = -1366;
        break;
    }
    UpdateShow();
    Calculate();
}
