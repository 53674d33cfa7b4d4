// The boss's life: showing up, swaying, attacking, being wounded, shaking, dying and sinking, and
// its drawing with the hit-point bar.
#include "screens/Monster.h"

#include "App/base/Degrees.h"
#include "App/base/FrameTime.h"
#include "App/config/Tunables.h"
#include "App/sound/SoundCues.h"
#include "App/values/Pulsar.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Lightning.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "screens/MainGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The sway to either side in pixels, then the bar's resting height and how far below it the bar
// hides.
constexpr float kSway = 64;
constexpr float kBarTop = 700, kBarDrop = 200;

TParticlePackage* FightPackage() {
    // Null outside a level, and the effects are then handed no package.
    return MainGame ? MainGame->SecondPackage() : nullptr;
}
} // namespace

TMonster::TMonster(const int monsterId, const std::string& path, const float scale, const int hitPoints,
                   const int power)
    : id(monsterId), AttackPower(power), Scale(scale), MaxHitPoints(hitPoints), HitPoints(hitPoints),
      Path(path) {
    // The figure must be loaded before FindFace searches it; Path is already set by then, for
    // FindFace's message.
    Obj = LoadAVObj(path);
    // A path the kit does not take as a figure is as fatal as a missing file.
    if (!Obj) plat::FailRead();
    Angry = FindFace("ANGRY");
    HideAngry();
}

TMonster::~TMonster() {
    if (Obj) Obj->Free();
}

TAppVector* TMonster::FindFace(const std::string& name) const {
    // A missing node is reported but not fatal, so every user of the result tests for null.
    TAppVector* const node = Obj->GetVector(name);
    if (!node) {
        std::printf("Monster figure %s has no node \"%s\"\n", Path.c_str(), name.c_str());
        std::fflush(stdout);
    }
    return node;
}

void TMonster::ShowAngry() {
    // The flag works in reverse: 0 shows the face, 1 hides it.
    if (Angry) Angry->isImageDisabled = 0;
}

void TMonster::HideAngry() {
    if (Angry) Angry->isImageDisabled = 1;
}

void TMonster::Reset() {
    // The same boss object serves many fights, so what the last one left has to be undone here.
    // CurrHitPoints is not touched: after a defeat it is 0, and the bar fills up while the boss
    // rises.
    State = 0;
    per = 0;
    AttackTime = AppMilliSecs() + AttackInterwal;
    MoveX = MovePer = 0;
    HitPoints = MaxHitPoints;
    dMovePer = plat::RandomInt(0, 1) ? 1.0f : -1.0f;
    y = StartY;
    // A boss killed in an earlier fight would otherwise stay angry for every later one.
    isInstantAngry = 0;
    HideAngry();
}

void TMonster::Update() {
    const int now = AppMilliSecs();
    // Lose sets DelayTime 2 seconds ahead. Until then a killed boss only trembles, with a new
    // shake every 400 ms, and does not sink.
    if (now < DelayTime) {
        if (State == 2) {
            if (now > ShakingTime) {
                ShakingTime = now + 400;
                Shake(3, 0.3f, 0);
            }
            UpdateZatrzas();
        }
        return;
    }
    CurrHitPoints = MoveToward(CurrHitPoints, static_cast<float>(HitPoints), EnemyHitPointsSpeed, -1);
    // Both values must be 0. The displayed points alone are also 0 at the start of a first fight,
    // and the real ones reach 0 before the bar has run down.
    if (CurrHitPoints == 0 && HitPoints == 0 && State != 2) {
        Lose();
        return;
    }
    if (now > AngryTime && !isInstantAngry) HideAngry();
    switch (State) {
    case 0:
        Update_ShowUp();
        break;
    case 1:
        Update_Normal();
        break;
    case 2:
        Update_Killed();
        break;
    case 3:
        Update_Won();
        break;
    default:
        break;
    }
}

void TMonster::Update_ShowUp() {
    if (per >= 1) {
        State = 1;
        return;
    }
    // per runs from 0 to 1, and the sine makes the rise slow down towards its end: at per 0.5 the
    // boss is at y 783, already 71 percent of the way from 1060 to 668. It neither sways nor
    // attacks yet, but the attack clock set by Reset is running.
    per = std::min(per + 0.01f * FrameDelta, 1.0f);
    y = StartY + std::sin(90 * kDegToRad * per) * (EndY - StartY);
}

void TMonster::Update_Normal() {
    UpdateMove();
    UpdateZatrzas();
    if (AppMilliSecs() > AttackTime) Atack();
}

void TMonster::UpdateMove() {
    // MovePer swings between -1 and 1 and turns when it reaches its target, which relies on
    // MoveToward landing exactly on it. The sine softens the turns; 0.5 gives an offset of 45 of
    // the 64 pixels.
    MovePer = MoveToward(MovePer, dMovePer, 0.005f, -1);
    if (MovePer == dMovePer) dMovePer = dMovePer != 1 ? 1.0f : -1.0f;
    MoveX = std::sin(90 * kDegToRad * MovePer) * kSway;
}

void TMonster::Update_Killed() {
    if (per >= 1) {
        // The state test lets the win through once, and not at all if the player has already lost.
        if (TheMainGame && TheMainGame->isStateGameNormal()) TheMainGame->WIN();
        return;
    }
    // Sinks at half the speed of the rise, starting slowly: at per 0.5 the boss is at y 945, 71
    // percent of the way down.
    per = std::min(per + 0.005f * FrameDelta, 1.0f);
    y = StartY + (EndY - StartY) * (1 - std::sin(90 * kDegToRad * per));
    const int now = AppMilliSecs();
    if (now > ShakingTime) {
        ShakingTime = now + 400;
        Shake(3, 0.3f, 0);
    }
    UpdateZatrzas();
}

void TMonster::Atack() {
    // No hit points are taken here. The kind's effect makes a bolt that is handed this boss, and
    // InflictDamage is the method that charges the player.
    AtackEffect();
    Shake(5, 0.3f, 0);
    ShowAngry();
    const int now = AppMilliSecs();
    // The face stays angry for 1200 ms plus 100 per unit drawn; a draw of 3 gives 1.5 seconds.
    AngryTime = now + 1200 + 100 * plat::RandomInt(1, 5);
    AttackTime = now + AttackInterwal;
}

void TMonster::AttackFrom(const float dy, const int er, const int eg, const int eb, const float thick,
                          const int br, const int bg, const int bb) {
    // Effect and bolt start from the same point, which leaves out the sway in MoveX; the bolt
    // always ends at (1164, 543).
    EffectMonsterAttack(x, y + dy, er, eg, eb, FightPackage());
    if (MainGame)
        MainGame->LightningsAtEnd().push_back(
            CreateMonsterBolt(x, y + dy, 1164, 543, thick, br, bg, bb, 1000, 1500, this));
}

void TMonster::InflictDamage() {
    if (TheMainGame) TheMainGame->HitPlayer(AttackPower);
}

void TMonster::Hit(const int n) {
    // Only the points are lowered here, to no less than 0. The death itself is left to Update,
    // which calls Lose once the bar has run down.
    HitPoints -= n;
    HitEffect();
    Shake(3, 0.3f, 0);
    ShowAngry();
    const int now = AppMilliSecs();
    AngryTime = now + 500 + 100 * plat::RandomInt(1, 5);
    HitPoints = std::max(HitPoints, 0);
    // Every wound puts the next attack a whole period off.
    AttackTime = now + AttackInterwal;
}

plat::Vec2 TMonster::GetRandHitDim() {
    const float angle = static_cast<float>(plat::RandomInt(0, 360)) * kDegToRad;
    // A point at most 64 pixels from the boss's centre. The distance is drawn evenly, so the
    // points crowd towards the middle.
    const float dist = static_cast<float>(plat::RandomInt(0, 64));
    return {x + std::cos(angle) * dist, y + std::sin(angle) * dist};
}

void TMonster::Lose() {
    // A repeated call would restart the tremble and throw the sinking back to its beginning.
    if (State == 2) return;
    Shake(3, 0.3f, 0);
    SfxMonsterLose();
    isInstantAngry = 1;
    ShowAngry();
    State = 2;
    DelayTime = AppMilliSecs() + 2000;
    // per now measures the sinking, for Update_Killed and for the bar alike.
    per = 0;
    EffectMonsterDefeat(x, y, FightPackage());
}

// ---- shaking

void TMonster::Shake(const float power, const float speed, const int delay) {
    // Starts a shake of seven swings, replacing one still running. trzas goes from 0 to 1 and back
    // in each swing, while trzasPer fades the strength in from 0. The start is on the system
    // clock, so UpdateZatrzas must compare it with plat::Millis.
    trzasStartTime = plat::Millis() + delay;
    shakePower = power;
    trzas = 0;
    dTrzas = 1;
    eCount = 7;
    trSpeed = speed;
    trzasPer = 0;
}

void TMonster::UpdateZatrzas() {
    if (plat::Millis() < trzasStartTime) return;
    trzasPer = std::min(trzasPer + 0.015f * FrameDelta, 1.0f);
    // A finished shake rests at 0: only the frame of arrival counts a swing.
    if (trzas == dTrzas) return;
    trzas = MoveToward(trzas, dTrzas, trSpeed, -1);
    if (trzas != dTrzas) return;
    if (dTrzas == 1) {
        dTrzas = 0;
        return;
    }
    eCount -= 1;
    // The direction changes only at the end of a swing, where the offset is 0, so the figure does
    // not jump.
    shakeDir = plat::RandomInt(0, 5);
    if (eCount > 0) dTrzas = 1;
}

float TMonster::getShakeX() const {
    // Maps trzas 0, 0.5 and 1 to minus the power, 0 and plus the power. ShakeOffset adds the
    // power, so the offset runs from 0 to twice the power: 0 to 6 pixels for a shake of 3.
    if (trzas > 0.5f) return std::sin((trzas - 0.5f) / 0.5f * 90 * kDegToRad) * shakePower;
    return -std::sin((1 - trzas / 0.5f) * 90 * kDegToRad) * shakePower;
}

plat::Vec2 TMonster::ShakeOffset() const {
    const float s = (shakePower + getShakeX()) * trzasPer;
    switch (shakeDir) {
    case 0:
        return {s, 0};
    case 1:
        return {0, s};
    case 2:
        return {s, s};
    case 3:
        return {-s, -s};
    case 4:
        return {-s, s};
    default:
        return {s, -s};
    }
}

// ---- drawing

void TMonster::Draw() {
    const plat::Vec2 d = ShakeOffset();
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {Scale, Scale};
    // The sine over half a turn carries the pose from 0 to 1 and back, so setting Anim to 0 again
    // makes no jump.
    SetAVObjAnimInd(*Obj, 0, std::sin(180 * kDegToRad * Anim));
    Anim += 0.0025f * FrameDelta;
    if (Anim > 1) Anim = 0;
    DrawAVObjAt(*Obj, x + d.x + MoveX, y + d.y);
    // The scale must be back at 1 before the bar, or the bar would shrink with the figure.
    pen.scale = {1, 1};
    DrawBar();
}

float TMonster::HitPointsRatio() const {
    if (MaxHitPoints <= 0) return 0;
    return std::clamp(CurrHitPoints / static_cast<float>(MaxHitPoints), 0.0f, 1.0f);
}

void TMonster::DrawBar() {
    // The bar rises with the boss and sinks with it. At per 0.25 it stands at 850 while showing up
    // and at 750 while the boss is sinking; during the fight per stays 1, which gives 700.
    const float top = kBarTop + kBarDrop * (State == 2 ? per : 1 - per);
    const plat::Image* const frame = MonsterBarImages[0].get();
    const float left = x - static_cast<float>(frame ? plat::ImageWidth(*frame) / 2 : 150);
    if (frame) plat::DrawImage(*frame, left, top);
    const float ratio = HitPointsRatio();
    // A second smoothing on top of CurrHitPoints: the bar fills twice as fast as it drains.
    CurrP = MoveToward(CurrP, ratio, ratio > CurrP ? 0.005f : 0.0025f, -1);
    const plat::Image* const fill = MonsterBarImages[1].get();
    if (!fill) return;
    // The fill is cut off at the right and not squeezed, and with no whole pixel left nothing is
    // drawn.
    const int w =
        static_cast<int>(static_cast<float>(plat::ImageWidth(*fill)) * std::clamp(CurrP, 0.0f, 1.0f));
    if (w <= 0) return;
    plat::DrawImageRect(*fill, left + 6, top + 6,
                        {0, 0, static_cast<float>(w), static_cast<float>(plat::ImageHeight(*fill))}, {0, 0});
}
