/*
 * Runs a boss on the game clock as a small state machine. Update fires a timed bolt while the boss
 * fights, Hit takes points off until none are left and starts the dying time, and Update then
 * calls the level's win. Reset must run before the first Update, because the constructor sets only
 * the maximum and leaves the current hit points at 0.
 */
#include "screens/BossStandIn.h"

#include "App/base/FrameTime.h"
#include "App/config/Tunables.h"
#include "App/values/Pulsar.h"
#include "match3/M3Lightning.h"
#include "platform/Draw.h"
#include "platform/Random.h"
#include "screens/MainGame.h"
#include "screens/Profile.h"

#include <algorithm>

namespace {
constexpr int kAttackPeriod = 15000;
constexpr int kBoltDelay = 1500;
constexpr int kDeathTime = 2000;
constexpr float kX = 512, kY = 668;

void Fill(int r, int g, int b, float a, float x, float y, float w, float h) {
    plat::Pen& pen = plat::CurrentPen();
    pen.r = static_cast<std::uint8_t>(r);
    pen.g = static_cast<std::uint8_t>(g);
    pen.b = static_cast<std::uint8_t>(b);
    pen.alpha = a;
    plat::FillRect(x, y, w, h);
}
} // namespace

TBossStandIn::TBossStandIn(int id) : MonsterId(id) {
    // Ids as the stages name them: 1 colossus, 2 griffin and Ares, 3 griffin, 4 kraken, 5 Kronos.
    static constexpr int* kHp[] = {&CollosusHP, &GriffinAresHP, &GriffinHP, &KrakenHP, &KronosHP};
    // Must keep the same order as kHp, since one index reads both.
    static constexpr int* kPower[] = {&CollosusAttackPower, &GriffinAresAttackPower, &GriffinAttackPower,
                                      &KrakenAttackPower, &KronosAttackPower};
    const int i = std::clamp(id, 1, 5) - 1;
    // At least 1, because Draw divides by it.
    MaxHitPoints = std::max(*kHp[i], 1);
    AttackPower = *kPower[i];
}

void TBossStandIn::Reset() {
    HitPoints = MaxHitPoints;
    ShownHitPoints = static_cast<float>(HitPoints);
    State = 0;
    NextAttack = AppMilliSecs() + kAttackPeriod;
}

void TBossStandIn::Update() {
    ShownHitPoints = MoveToward(ShownHitPoints, static_cast<float>(HitPoints), EnemyHitPointsSpeed, -1);
    const int now = AppMilliSecs();
    if (State == 2) {
        // The win waits for the level to be in state 0, even when the dying time is long over.
        if (now > DeathTime && TheMainGame && TheMainGame->State == 0) TheMainGame->WIN();
        return;
    }
    // An attack that falls due while the level is in another state is held until state 0 returns.
    if (TheMainGame && TheMainGame->State == 0 && now > NextAttack) AtackEffect();
}

void TBossStandIn::AtackEffect() {
    // Counted from this attack, so one forced early also puts the timed one off by a whole period.
    NextAttack = AppMilliSecs() + kAttackPeriod;
    if (!TheMainGame) return;
    TheMainGame->LightningsAtEnd().push_back(
        CreateMonsterBolt(kX, kY, 1164, 543, 0.5f, 255, 80, 40, 500, kBoltDelay, this));
}

void TBossStandIn::Draw() const {
    plat::ResetPen();
    // Runs from 0 to 1 over the dying time. With 500 ms left it is 0.75, so the figure stands 45
    // units lower at a quarter of its opacity.
    const float sink =
        State == 2 ? 1.0f - std::clamp((DeathTime - AppMilliSecs()) / float(kDeathTime), 0.f, 1.f) : 0.0f;
    const float a = 1.0f - sink;
    const float y = kY + 60 * sink;
    // A hooded figure: body, head and two eyes, and its hit-point bar above the head, clear of
    // the bottom panel.
    Fill(40, 24, 56, a, kX - 70, y - 40, 140, 100);
    Fill(58, 36, 80, a, kX - 40, y - 80, 80, 50);
    Fill(255, 200, 60, a, kX - 24, y - 62, 12, 8);
    Fill(255, 200, 60, a, kX + 12, y - 62, 12, 8);
    Fill(20, 10, 10, a, kX - 64, y - 100, 128, 10);
    // The full bar is 124 wide, leaving a 2-unit rim inside the 128-wide back.
    Fill(220, 40, 30, a, kX - 62, y - 98, 124 * ShownHitPoints / static_cast<float>(MaxHitPoints), 6);
    plat::ResetPen();
}

plat::Vec2 TBossStandIn::GetRandHitDim() {
    return {kX + static_cast<float>(plat::RandomInt(-64, 64)),
            kY + static_cast<float>(plat::RandomInt(-64, 64))};
}

void TBossStandIn::Hit(int n) {
    // Later hits are ignored, or they would keep pushing DeathTime back.
    if (State == 2) return;
    HitPoints = std::max(HitPoints - n, 0);
    if (HitPoints > 0) return;
    State = 2;
    DeathTime = AppMilliSecs() + kDeathTime;
}

void TBossStandIn::InflictDamage() {
    if (TheMainGame) TheMainGame->HitPlayer(AttackPower);
}

std::unique_ptr<TBossStandIn> GetMonster(int id) {
    if (id < 1 || id > 5) return nullptr;
    return std::make_unique<TBossStandIn>(id);
}

int BossIdOfLevel(int stage, int level) {
    static constexpr int kIds[] = {5, 4, 3, 1, 2};
    // Only a stage's last level has a boss. The last level of stage 4, for example, gives id 1.
    if (stage < 1 || stage > 5 || level != StageLevelCount(stage)) return 0;
    return kIds[stage - 1];
}
