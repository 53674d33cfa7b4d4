// The level frame by frame: the states, the level clock and its bar, the life bar, the ends of
// a level, its rating, what the engine reports, and the screen's keys.
#include "screens/MainGame.h"

#include "App/base/FrameTime.h"
#include "App/config/Switches.h"
#include "App/config/Tunables.h"
#include "App/image/Mouse.h"
#include "App/shell/Control.h"
#include "App/sound/SoundCues.h"
#include "App/values/Pulsar.h"
#include "effects/Captions.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleSpawn.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3FlyKinds.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3SwapHint.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "screens/InGameMenu.h"
#include "screens/LosePopUp.h"
#include "screens/Monster.h"
#include "screens/PowerUpObj.h"
#include "screens/Summary.h"
#include "screens/Profile.h"

#include <algorithm>

namespace {
constexpr float kBarH = 304;
constexpr float kSlideSpeed = 0.02f;
// How long, in milliseconds, the no-moves caption stands before the level counts as lost.
constexpr int kNoMovesPause = 2500;

bool isAttackChipInFlight() {
    // The list holds flights of several kinds, so the object's dynamic type is what tells an
    // attack chip from the rest.
    return std::any_of(FlyObjectsList.begin(), FlyObjectsList.end(),
                       [](const auto& o) { return dynamic_cast<const TFlyAttackChip*>(o.get()) != nullptr; });
}

// The tutorial's and the level-begin dialogs' turns, until they exist.
void UpdateTutorial() {}
void CheckDialogs_Level_Begin() {}
} // namespace

// Refreshes the texts, then the boss, then runs the step of the current state. UpdateMonster comes
// before the switch, so a State it changes is dispatched in this same frame: a fight lost there
// goes straight on to UpdateState_LOSE. The early return on a missing profile is what lets the
// steps below read CurrProfile unchecked.
void TMainGame::OnUpdate() {
    if (!CurrProfile) return;
    const TProfile& profile = *CurrProfile;
    const int score = profile.Score + (Level ? Level->Score : 0);
    const std::string scoreText = std::to_string(score);
    if (ScoreText->Text != scoreText) ScoreText->SetText(scoreText);
    const std::string gold =
        Level ? std::to_string(Level->Cash) + "/" + std::to_string(Level->TotalCoins) : "0/0";
    if (GoldText->Text != gold) GoldText->SetText(gold);
    UpdateMonster();
    UpdateFrame();
    switch (State) {
    case MG_NORMAL:
        UpdateState_NORMAL();
        break;
    case MG_BEGIN:
        UpdateState_BEGIN();
        break;
    case MG_WIN:
        UpdateState_WIN();
        break;
    case MG_LOSE:
        UpdateState_LOSE();
        break;
    case MG_NO_MORE_MOVES:
        UpdateState_NO_MORE_MOVES();
        break;
    case MG_NO_MORE_MOVES_LOSE:
        UpdateState_NO_MORE_MOVES_LOSE();
        break;
    default:
        break;
    }
}

void TMainGame::UpdateFrame() {
    FrameAlpha = MoveToward(FrameAlpha, dFrameA, 0.05f, -1);
}

// Boss fights only. TimeLineCurrPer then carries the player's life ratio instead of the level
// time; UpdateTime returns before touching it when there is a boss, so the two do not fight over
// it. With 40 of 80 hit points it heads for 0.5.
void TMainGame::UpdateMonster() {
    if (!Boss) return;
    TProfile& profile = *CurrProfile;
    CurrHitPoints =
        MoveToward(CurrHitPoints, static_cast<float>(profile.HitPoints), PlayerHitPointsSpeed, -1);
    // Both values must be down: the real hit points drop at once, the displayed ones run after
    // them, and the loss waits until the bar is empty. LOSE_MONSTER leaves MG_NORMAL, so this
    // cannot fire again on the next frame.
    if (State == MG_NORMAL && CurrHitPoints <= 0 && profile.HitPoints <= 0) LOSE_MONSTER();
    // A profile without hit points shows an empty bar rather than dividing by nothing.
    const float target =
        profile.MaxHitPoints > 0 ? CurrHitPoints / static_cast<float>(profile.MaxHitPoints) : 0.0f;
    TimeLineCurrPer = MoveToward(TimeLineCurrPer, std::clamp(target, 0.0f, 1.0f), 0.02f, -1);
    Boss->Update();
    UpdateBar(LifeLine);
}

// ---- states

void TMainGame::UpdateState_NORMAL() {
    UpdateTutorial();
    GameObj->update();
    const int now = AppMilliSecs();
    // The next lights are 15 seconds off plus 2 seconds per unit drawn; a draw of 3 gives 21
    // seconds.
    if (now > NextLightTime) {
        ShowLights();
        NextLightTime = now + 15000 + 2000 * plat::RandomInt(1, 5);
    }
    UpdateNoMoves();
    // A level that has just ended takes no further step this frame: a met goal is never lost
    // to the clock in the same frame.
    if (State != MG_NORMAL) return;
    UpdateMode();
    if (State != MG_NORMAL) return;
    UpdateTime();
    if (State != MG_NORMAL) return;
    UpdateHint();
    GameObj->CHEATS();
}

bool TMainGame::isGoalMet() const {
    // A boss may be dying though its last wound is still on its way or its bar still running
    // down: a board without a move then waits until the fight is decided.
    if (Boss) return Boss->State == 2 || Boss->HitPoints == 0 || isAttackChipInFlight();
    return GameObj->UnclearedTiles == 0;
}

void TMainGame::UpdateNoMoves() {
    const TM3Game& g = *GameObj;
    // Only a board at rest can be stuck, and a met goal is a win, not a stuck board.
    if (!g.isBoardSettled() || !g.pairsList.empty() || !g.dropsList.empty() || isGoalMet()) return;
    // The search for a move comes last, after the cheap tests have ruled out a moving or finished
    // board.
    if (!GameObj->isAnyMoveAvailable_SWAP()) NoMoreMoves();
}

void TMainGame::UpdateMode() {
    // Once the boss is dying no mode runs, so the board takes no more input; the win then comes
    // from TMonster::Update_Killed.
    if (Boss && Boss->State == 2) return;
    if (Mode == 1 || Mode == 2 || Mode == 6) {
        // The button index is Mode - 1: mode 6 reads index 5, so PowerUp must hold at least six
        // buttons.
        TPowerUpObj& button = *PowerUp[static_cast<std::size_t>(Mode - 1)];
        if (Mouse.rightPressed) {
            ReverseMode();
            SetMode(0);
            return;
        }
        if (Mouse.leftPressed && button.isOverAlways()) {
            // Given back on its own button: the charge was never spent. The flush also
            // forgets the held button, so its release is no click.
            button.ActivateBack();
            SetMode(0);
            plat::FlushMouse();
            Mouse.clear();
            return;
        }
    }
    switch (Mode) {
    case 0:
        GameObj->CONTROL_INTERFACE();
        // A level without a boss is won here, and only in mode 0: if a power-up clears the last
        // tile, the win waits until the mode is back to 0, the board is settled and its effects
        // have ended.
        if (BoardEffectsList.empty() && GameObj->isBoardSettled() && GameObj->UnclearedTiles == 0 && !Boss)
            WIN();
        break;
    case 1:
        Update_MODE_Hammer();
        break;
    case 2:
        Update_MODE_Potion();
        break;
    case 5:
        Update_MODE_Shuffle();
        break;
    case 6:
        Update_MODE_DeletePicked();
        break;
    default:
        break;
    }
}

void TMainGame::UpdateTime() {
    const int now = AppMilliSecs();
    if (now > NextSecond) {
        // The limit is tested before AddSecond, so the tick that brings Seconds up to MaxSeconds
        // does not lose yet; the next one does. Boss fights and profile mode 0 have no time limit,
        // though their seconds are still counted.
        if (CurrProfile->Mode != 0 && !Boss && Level->Seconds >= Level->MaxSeconds) LOSE();
        NextSecond = now + 1000;
        Level->AddSecond();
        if (State != MG_NORMAL) return;
    }
    if (Boss) return;
    const float rest = static_cast<float>(std::max(NextSecond - now, 0));
    const float whole = static_cast<float>(Level->MaxSeconds) * 1000.0f;
    // A level with no time limit gets 0 here instead of a division by zero.
    const float target =
        whole > 0 ? std::max(1.0f - (rest + static_cast<float>(Level->Seconds) * 1000.0f) / whole, 0.0f)
                  : 0.0f;
    TimeLineCurrPer = MoveToward(TimeLineCurrPer, target, 0.001f, -1);
    if (CurrProfile->Mode != 0) UpdateBar(TimeLine);
}

// Shows the lowest h pixels of the bar picture. A ratio of 0.5 gives h = 152: the source rectangle
// starts 152 pixels down, and the handle shifts the picture by the same 152, so the bar's foot
// stays in place while its top falls. The height is cut to whole pixels. Both the time bar and the
// life bar are drawn this way.
void TMainGame::UpdateBar(const UIImageRef& bar) {
    const float h = static_cast<float>(static_cast<int>(kBarH * std::clamp(TimeLineCurrPer, 0.0f, 1.0f)));
    bar->SetRect(24, h, 0, kBarH - h, 24, h);
    if (bar->obj) plat::SetHandle(*bar->obj, 0, -(kBarH - h));
    UpdateBarParticles(h);
}

void TMainGame::UpdateBarParticles(float h) {
    const int now = AppMilliSecs();
    if (now <= TimeLinePart) return;
    // TimeLinePart holds the time of the next burst, so particles come by the clock and not once
    // per frame.
    TimeLinePart = now + plat::RandomInt(50, 100);
    // Pictures 2 and 14 are used below, so the list needs at least 15 entries.
    if (ParticleImages.size() <= 14) return;
    // The y of the fill's upper edge, for the particle that uses the height of the fill: h = 152
    // gives 148, and a midpoint of 224 between that and the foot at 300.
    const int top = 300 - static_cast<int>(h);
    const int gx = plat::RandomInt(4, 20);
    SpawnParticleColour(0, 14, gx, 300, gx, top, gx, (300 + top) / 2, TRGB{}, 1, 0, 0.1f, 0.5f, 0, 0, 4, 0,
                        2500, TimeLinePackage.get());
    // Four sparks scattered along the fill's upper edge, at most 2 pixels above or below it.
    for (int i = 0; i < 4; ++i) {
        const int sx = plat::RandomInt(2, 22);
        const int sy = 306 - static_cast<int>(h) + plat::RandomInt(-2, 2);
        SpawnParticleColour(0, 2, sx, sy, sx, sy, sx, sy, TRGB{}, 1, 0, 0.25f, 0.5f, 0, 0, 4, 0, 250,
                            TimeLinePackage.get());
    }
}

void TMainGame::UpdateHint() {
    // ShowHint moves HintTime ahead itself, so this does not fire on every frame.
    if (AppMilliSecs() > HintTime) ShowHint();
}

void TMainGame::UpdateState_BEGIN() {
    // Play starts only when the opening flights have left the list. Until then the panels stay out
    // and neither the board nor the clock is stepped.
    if (!FlyObjectsList.empty()) return;
    dFrameA = 1;
    UpperPanel->Enable();
    if (!Boss) {
        // The time panel shows only in the timed mode; the left panel in both.
        if (CurrProfile->Mode != 0) {
            TimePanel->Enable();
            TimePanel->MoveIn(3, kSlideSpeed, 0);
        }
        LeftPanel->Enable();
        LeftPanel->MoveIn(7, kSlideSpeed, 0);
    } else {
        if (PowerUpsAvailableDuringFight) {
            LeftPanel->Enable();
            LeftPanel->MoveIn(7, kSlideSpeed, 0);
        }
        LifePanel->Enable();
        LifePanel->MoveIn(3, kSlideSpeed, 0);
    }
    LowerPanel->Enable();
    // The first number given to MoveIn must match the one SlidePanelsOut gives to the same panel,
    // or it would leave by another way than it came.
    UpperPanel->MoveIn(1, kSlideSpeed, 0);
    LowerPanel->MoveIn(5, kSlideSpeed, 0);
    State = MG_NORMAL;
    CheckDialogs_Level_Begin();
}

bool TMainGame::isEverythingArrived() const {
    // Landed objects stay in the list and are counted, so all have arrived when the count equals
    // the size. An empty list with a count of 0 passes too.
    return static_cast<int>(FlyObjectsList.size()) == FlyObjectsArrived;
}

namespace {
void ShowLose(int reason) {
    if (!LosePopUp) return;
    // The reason is set before the window opens, so it never appears with the text of an earlier
    // loss.
    LosePopUp->SetNormal(reason);
    LosePopUp->Show();
}
} // namespace

void TMainGame::UpdateState_WIN() {
    // This runs on every frame of MG_WIN; EndShown makes the summary open once, after the last
    // flight has landed. It has to be 0 again before the next level, or that level's end would
    // show no window.
    if (EndShown || !isEverythingArrived()) return;
    EndShown = 1;
    if (Summary) Summary->Show();
}

void TMainGame::UpdateState_LOSE() {
    if (EndShown || !isEverythingArrived()) return;
    EndShown = 1;
    // LOSE and LOSE_MONSTER share MG_LOSE, so the presence of a boss decides which reason is
    // given.
    ShowLose(Boss ? LOSE_REASON_MONSTER : LOSE_REASON_TIME);
}

void TMainGame::UpdateState_NO_MORE_MOVES() {
    // While the caption stands, this state steps neither the board nor the clock; only the wait
    // for NoMoreMovesTime runs here.
    if (AppMilliSecs() > NoMoreMovesTime) LOSE_NO_MORE_MOVES();
}

void TMainGame::UpdateState_NO_MORE_MOVES_LOSE() {
    if (EndShown || !isEverythingArrived()) return;
    EndShown = 1;
    ShowLose(LOSE_REASON_MOVES);
}

// ---- the ends

void TMainGame::WIN() {
    // Callers must be in MG_NORMAL. Setting State to MG_WIN is what stops a second call, as each
    // caller tests the state first. One of three finales is drawn at random, and the summary
    // follows later from UpdateState_WIN.
    SfxWin();
    Mode = 0;
    dFrameA = 0;
    GameObj->ClearPairs();
    State = MG_WIN;
    ShowWinCaption();
    MusicWin();
    switch (plat::RandomInt(1, 3)) {
    case 1:
        Win_One();
        break;
    case 2:
        Win_Two();
        break;
    default:
        Win_Three();
        break;
    }
    SlidePanelsOut();
}

void TMainGame::SlidePanelsOut() {
    UpperPanel->MoveOut(1, kSlideSpeed, 0);
    LeftPanel->MoveOut(7, kSlideSpeed, 0);
    if (Boss) LifePanel->MoveOut(3, kSlideSpeed, 0);
    if (CurrProfile->Mode != 0) TimePanel->MoveOut(3, kSlideSpeed, 0);
    LowerPanel->MoveOut(5, kSlideSpeed, 0);
}

void TMainGame::CheatWin() {
    // The coins are filled up before WIN, so the summary counts them all; the score is left as it
    // is.
    if (Level) Level->Cash = Level->TotalCoins;
    WIN();
}

void TMainGame::LOSE() {
    // The loss by the clock. It differs from LOSE_MONSTER in its sound and caption; both end in
    // MG_LOSE, and the window waits for the flights.
    SfxLose();
    Mode = 0;
    GameObj->ClearPairs();
    dFrameA = 0;
    ShowLoseCaption();
    State = MG_LOSE;
    MusicLose();
    FallingTearDown();
}

void TMainGame::LOSE_MONSTER() {
    Mode = 0;
    GameObj->ClearPairs();
    dFrameA = 0;
    ShowLoseMonsterCaption();
    State = MG_LOSE;
    MusicLose();
    FallingTearDown();
}

void TMainGame::NoMoreMoves() {
    // Changing State matters as much as the deadline: in MG_NORMAL, UpdateNoMoves would call this
    // again each frame and push the deadline ahead forever.
    NoMoreMovesTime = AppMilliSecs() + kNoMovesPause;
    ShowNoMovesCaption();
    State = MG_NO_MORE_MOVES;
}

void TMainGame::LOSE_NO_MORE_MOVES() {
    SfxNoMoreMoves();
    Mode = 0;
    dFrameA = 0;
    GameObj->ClearPairs();
    State = MG_NO_MORE_MOVES_LOSE;
    MusicLose();
    FallingTearDown();
}

void TMainGame::HitPlayer(int n) {
    TProfile& profile = *CurrProfile;
    // Only the real hit points change, and never below 0. UpdateMonster lets the bar follow and
    // decides the loss.
    profile.HitPoints = std::max(profile.HitPoints - n, 0);
}

// Three stars up to 0.4 of the limit, two up to 0.65, otherwise one; a boss fight always gives
// three. The factors are floats widened to double, so exact borders fall unevenly: of 100 seconds,
// 40 still earns three stars (limit 40.0000006), but 65 earns one (limit 64.999998).
int TMainGame::GetStars() const {
    if (Boss) return 3;
    const double s = Level ? Level->Seconds : 0;
    const double m = Level ? Level->MaxSeconds : 0;
    if (s <= static_cast<double>(0.4f) * m) return 3;
    if (s <= static_cast<double>(0.65f) * m) return 2;
    return 1;
}

std::string TMainGame::GetTotalTimeString() const {
    // 125 seconds become "2:05". Minutes are not carried into hours, so 3600 seconds give "60:00".
    const int s = Level ? Level->Seconds : 0;
    const int rest = s % 60;
    return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void TMainGame::ShowHint() {
    // The next automatic hint is 18 seconds off, counted also from a hint asked for by key. Hint
    // may be null afterwards, which HideHint allows for.
    HintTime = AppMilliSecs() + 18000;
    Hint = GameObj->GetSwapHint();
}

void TMainGame::HideHint() {
    if (Hint) Hint->Hide();
}

void TMainGame::ShowLights() {
    GameObj->LightUpBoard();
}

void TMainGame::ShowReds(int ms) {
    GameObj->LightUpTiles(ms);
}

// ---- what the engine reports

void TMainGame::AddScore(int, int, int points) {
    // Only the level's score grows; OnUpdate adds it to the profile's score for display.
    if (Level) Level->Score += points;
}

void TMainGame::AddCash(int) {
    // One coin per arrival, whatever the flight carried.
    if (Level) Level->Cash += 1;
}

TM3Monster* TMainGame::Monster() {
    // Null in a level without a boss, so callers have to test it.
    return Boss;
}

// ---- keys and the menu button

void TMainGame::Interface() {
    if (MenuButton->isPressed) {
        // The press is cleared before the menu opens, so it is not acted on again later, and the
        // return keeps cheat keys out of this frame.
        MenuButton->Clear();
        if (InGameMenu) InGameMenu->GoShow();
        return;
    }
    if (!CheatsOn) return;
    // State is read anew for each key: after a win by W, an L in the same frame does nothing.
    if (plat::KeyHits('W') && State == MG_NORMAL) CheatWin();
    if (plat::KeyHits('L') && State == MG_NORMAL) LOSE();
    // Plays only the kind's effect, bolt and sound; the face, the shake and the attack clock stay
    // as they are.
    if (plat::KeyHits(plat::VkSpace) && Boss) Boss->AtackEffect();
    if (plat::KeyHits('M') && Boss) Boss->Hit(10000);
    for (int i = 0; i < static_cast<int>(PowerUp.size()); ++i)
        if (plat::KeyHits(plat::VkF1 + i)) PowerUp[static_cast<std::size_t>(i)]->Activate();
    if (plat::KeyHits('H')) ShowHint();
    if (plat::KeyHits('R')) ShowReds(2000);
    if (plat::KeyHits('J')) ShowLights();
    if (plat::KeyHits('U')) {
        // The flag must be up before the call, because the call may leave this screen. It is
        // lowered below only if this screen is still the current one.
        DontUseLeaveThisTime = 1;
        CurrProfile->FLOW_CHEAT_NextLevel();
        if (Control.CurrScreen != this) return;
        // No town took over: the next level is played here.
        DontUseLeaveThisTime = 0;
        // The level has to be loaded before Prepare sets the screen up for it.
        CurrProfile->LoadCurrLevel();
        Prepare();
    }
}
