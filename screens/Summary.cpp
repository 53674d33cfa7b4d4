/*
 * Drives the result window with one state and one progress value, Per, which runs from 0 to 1 for
 * the drop and again for the return. OnShow resets the state, stars, sparks and figures and pays
 * the level. OnUpdate then moves the window by its state, while the character and the numbers
 * follow their own targets, dCharPer and dShowAlpha. OK calls GoHide, and Update_End hands over to
 * the profile's flow once the window is up. TheMainGame, its level and CurrProfile may be null:
 * the figures then fall back to zero and nothing is paid.
 */
#include "screens/Summary.h"

#include "App/base/Convert.h"
#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/Switches.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "App/text/TextStyles.h"
#include "effects/EffectRecipes.h"
#include "effects/ParticleSpawn.h"
#include "effects/SummaryStars.h"
#include "match3/M3Level.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/EnterName.h"
#include "screens/MainGame.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"
#include "screens/SwitchFunctions.h"

#include <algorithm>
#include <cmath>

// Borrowed: the static pointer in CreateSummaryPopUp owns the window. Null until that has run.
TSummary* Summary = nullptr;

namespace {

// At 0.05 per frame unit the way down or up takes 20 units.
constexpr float kDropStep = 0.05f;  // the window's drop or return, per frame unit
constexpr float kCharStep = 0.025f; // the character's rise
constexpr float kFadeStep = 0.025f; // the numbers' fade-in
constexpr int kNumbersDelay = 500;  // ms from opening to the numbers
constexpr int kBurstsPerStar = 200; // rising sparks per star
constexpr int kCheatLevel = 18;

// A quarter sine, quick at first and slow at the end: 0 gives 0, 0.5 gives about 0.71, 1 gives 1.
float EaseOut(float per) {
    return std::sin(90.0f * per * kDegToRad);
}

} // namespace

GoldCounterRef CreateGoldCounter(const TextClassRef& style, float x, float y, TAppObj* parent) {
    const GoldCounterRef counter = std::make_shared<TGoldCounter>();
    // The text is only a filler until SetValue replaces it.
    counter->Value = CreateUIText("zffs", x + 204, y, 64, 52, parent, style);
    return counter;
}

bool TSummary::isInGame() const {
    return CurrProfile && CurrProfile->CurrStageID >= 1 && CurrProfile->CurrStageID <= PROFILE_STAGES;
}

// ---- set-up

void TSummary::OnSetup() {
    Package = CreateParticlePackage(1000);
    Pulsar = NewPulsar(0.005f, -1);
    Char = CreateChar(1);
    // The whole window hangs on this point, so moving it moves the panel, the button and the
    // counters together.
    CenterPoint = CreateAppObj("Center", 512, 384, this);
    const std::string local = GetBaseDir() + "local/" + LANG + "/";
    Panel = CreateUIImage(local + "gfx/Summary/StageResultWindow.png", -203, -222, CenterPoint.get());
    // The name entry's OK picture, the same image rather than a second load.
    if (EnterName && EnterName->ButtonOk)
        ButtonOk = CreateUILightButton(EnterName->ButtonOk->obj, 150, 398, Panel.get(), 0.5f);
    else
        ButtonOk = CreateUILightButton(local + "gfx/options/WindowOkButton.png", 150, 398, Panel.get(), 0.5f);
    SummaryStarImage =
        plat::LoadImage(GetBaseDir() + "gfx/effects/Star.png", plat::ImageFiltered | plat::ImageMipMapped);
    // The handle goes to the middle so that a star turns and scales about its centre.
    if (SummaryStarImage) plat::MidHandle(*SummaryStarImage);
    CoinImg = plat::LoadImage(GetBaseDir() + "gfx/gui/summary/coin.png");
    // Last, as the counters need Panel for their parent.
    SetupTimed();
}

void TSummary::SetupTimed() {
    // One node over all four counters, so a single alpha fades them together.
    TimedMode = CreateAppObj("TimedMode", 0, 0, Panel.get());
    TimedScore = CreateGoldCounter(TCSummaryCounter, 70, 236, TimedMode.get());
    TimedTime = CreateGoldCounter(TCSummaryCounter, 70, 196, TimedMode.get());
    TimedGold = CreateGoldCounter(TCSummaryCounter, 70, 278, TimedMode.get());
    TimedTotal = CreateGoldCounter(TCSummaryTotal, 70, 320, TimedMode.get());
}

// ---- opening

void TSummary::OnShow() {
    PrepareState();
    PrepareStars();
    PrepareEffect();
    PrepareStats();
}

void TSummary::PrepareState() {
    state = SUMMARY_DROPPING;
    Per = 0;
    // Scaled to nothing, so the window is not seen at its old place before the first Update_Begin
    // sets the scale back to 1.
    CenterPoint->SetS(0, 0);
    CenterPoint->SetRot(0);
    Calculate();
    // The character stays down until Update_Begin sets its target to 1 at the end of the drop.
    CharPer = dCharPer = 0;
}

void TSummary::PrepareStars() {
    ClearSummaryStars();
    const int stars = TheMainGame ? TheMainGame->GetStars() : 0;
    // Any other count leaves the list just cleared, without stars.
    if (stars < 1 || stars > 3) return;
    AddSummaryStar(448, 302, -15, 500);
    if (stars >= 2) AddSummaryStar(515, 293, 0, 1000);
    if (stars >= 3) AddSummaryStar(581, 302, 15, 1500);
}

void TSummary::PrepareEffect() {
    Package->Clear();
    const int stars = TheMainGame ? TheMainGame->GetStars() : 0;
    if (stars < 1 || stars > 3) return;
    // Three stars give 600 bursts along the lower edge, x from -171 to 1195, the width of the wide
    // screen.
    for (int i = 0; i < stars * kBurstsPerStar; ++i)
        EffectSummary(static_cast<float>(plat::RandomInt(-171, 1195)), 768, Package.get());
}

void TSummary::PrepareStats() {
    DataTime = AppMilliSecs() + kNumbersDelay;
    ShowAlpha = dShowAlpha = 0;
    TimedMode->Enable();
    const std::shared_ptr<TM3Level> level = TheMainGame ? TheMainGame->Level : nullptr;
    const int cash = level ? level->Cash : 0;
    // Read before the payment below, as are the cash and the profile's money.
    const int score = level ? level->Score : 0;
    // A level already paid (the summary opened again over it) is not paid twice.
    const bool paid = level && PaidLevel.lock() == level;
    // Money 300 and cash 50 show a total of 350. Opened again after the payment, the money is
    // already 350 and the cash is not added a second time.
    const int money = CurrProfile ? CurrProfile->Cash : 0;
    TimedScore->SetValue(IntToStr(score));
    TimedTime->SetValue(TheMainGame ? TheMainGame->GetTotalTimeString() : "0:00");
    TimedGold->SetValue(IntToStr(cash));
    TimedTotal->SetValue(IntToStr(paid ? money : money + cash));
    // The figures are shown in any case; the payment needs a profile on a stage of the game and a
    // level not yet paid.
    if (!CurrProfile || !level || paid || !isInGame()) return;
    // Held weakly, so this mark does not keep a finished level alive.
    PaidLevel = level;
    // Paid and saved with the advance it leads to: a quit on this window neither loses the pay
    // nor replays the level to be paid again.
    CurrProfile->AwardLevel(cash, score);
    if (Profiles) Profiles->Save();
}

void TSummary::GoHide() {
    state = SUMMARY_LEAVING;
    // Update_End counts from 0 again; a Per left at 1 by the drop would end the leaving at once.
    Per = 0;
}

// ---- every frame

void TSummary::OnUpdate() {
    UpdateChar();
    UpdateData();
    if (state == SUMMARY_DROPPING)
        Update_Begin();
    else if (state == SUMMARY_LEAVING)
        Update_End();
}

void TSummary::UpdateChar() {
    CharPer = MoveToward(CharPer, dCharPer, kCharStep, -1);
}

void TSummary::UpdateData() {
    // Runs before the target is set below, so the fade begins in the frame after the delay has
    // passed and lasts 40 frame units.
    if (ShowAlpha < dShowAlpha) ShowAlpha = std::min(ShowAlpha + kFadeStep * FrameDelta, dShowAlpha);
    if (AppMilliSecs() > DataTime) dShowAlpha = 1;
    TimedMode->SetA(ShowAlpha);
}

void TSummary::Update_Begin() {
    // Tested before the step, so the window spends one frame at its final place before the state
    // changes. The min below yields exactly 1, which makes the equality test reliable.
    if (Per == 1) {
        state = SUMMARY_SHOWN;
        dCharPer = 1;
    }
    Per = std::min(Per + kDropStep * FrameDelta, 1.0f);
    CenterPoint->SetS(1, 1);
    CenterPoint->SetRot(0);
    // From y -384, above the screen, to 384, its middle; at Per 0.5 it is already near 159.
    CenterPoint->SetXY(CenterPoint->Dim.x, -384 + 768 * EaseOut(Per));
}

void TSummary::Update_End() {
    if (Per == 1) {
        // Once: without a screen to change to, the flow would otherwise advance every frame.
        state = SUMMARY_DONE;
        if (!CurrProfile) return;
        if (isInGame()) {
            // The state is already SUMMARY_DONE here, so neither OnUpdate nor Interface starts the
            // flow a second time.
            CurrProfile->FLOW_ContinueFromSummary();
            return;
        }
        // Past the last stage there is no next level: nothing is left to continue.
        CurrProfile->CurrScreen = nullptr;
        GoToScreen(MainMenu);
        return;
    }
    Per = std::min(Per + kDropStep * FrameDelta, 1.0f);
    CenterPoint->SetS(1, 1);
    CenterPoint->SetRot(0);
    // The drop reversed: from 384 up to -384.
    CenterPoint->SetXY(CenterPoint->Dim.x, 384 - 768 * EaseOut(Per));
}

// ---- drawing

void TSummary::OnDrawEnd() {
    // The stars are drawn apart from the panel's tree, so the way up has to be given to them as an
    // offset.
    DrawSummaryStars(state == SUMMARY_LEAVING ? -768 * Per : 0);
    DrawChar();
    Package->draw();
}

void TSummary::DrawChar() {
    if (!Char) return;
    plat::ResetPen();
    // At CharPer 0 the character is 1200 below its place, at 1 it stands there; the cosine adds a
    // bob of up to 8 either way.
    const float y = (300 - Char->CharY) + 1200 - 1200 * EaseOut(CharPer) +
                    8 * std::cos(180.0f * Pulsar->Update() * kDegToRad);
    const float alpha = state == SUMMARY_LEAVING ? 1 - Per : 1;
    Char->Draw(0, y, 0, 0.75f, alpha);
}

// ---- input

void TSummary::Interface() {
    // The flow has run: nothing more is asked of this window.
    if (state == SUMMARY_DONE) return;
    if (ButtonOk->isPressed) {
        // The press is used up here, so it does not count again in a later frame.
        ButtonOk->Clear();
        GoHide();
        return;
    }
    if (!CheatsOn) return;
    if (plat::KeyHits('N') && CurrProfile) {
        CurrProfile->CurrLevelId = kCheatLevel;
        GoHide();
    } else if (plat::KeyHits('R') && CurrProfile && TheMainGame && TheMainGame->Level) {
        // The award is taken back with the level's own figures before the restart, and the mark is
        // cleared so that the replay can be paid.
        CurrProfile->RevokeAward(TheMainGame->Level->Cash, TheMainGame->Level->Score);
        PaidLevel.reset();
        GoToScreen(TheMainGame, RestartLevelAfterSwitch);
    }
}

void CreateSummaryPopUp() {
    // Made anew by every boot; the one made before goes.
    static std::unique_ptr<TSummary> made;
    made = std::make_unique<TSummary>();
    Summary = made.get();
    Summary->Init(106, "LevelSummary", true);
}
