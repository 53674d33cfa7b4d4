#pragma once
// The boss of a stage's last level until the bosses and their animated figures take its place:
// a plain figure under the board that attacks now and then, takes the chips' hits and, once its
// hit points are gone, sinks and hands the level the win.
#include "match3/M3Host.h"

class TBossStandIn : public TM3Monster {
public:
    int MonsterId = 0;
    int HitPoints = 0, MaxHitPoints = 0;
    int AttackPower = 0;
    int State = 0;      // 0 fighting, 2 dying
    int DeathTime = 0;  // game-clock time at which the dying boss hands over the win
    int NextAttack = 0; // game-clock time of the next attack
    float ShownHitPoints = 0;

    explicit TBossStandIn(int id);
    // Full hit points, the first attack a whole period away.
    void Reset();
    void Update();
    void Draw() const;
    // The attack at once (the developer key).
    void AtackEffect();

    plat::Vec2 GetRandHitDim() override;
    void Hit(int n) override;
    void InflictDamage() override;
};

// The boss of that id (1 to 5), or none.
std::unique_ptr<TBossStandIn> GetMonster(int id);
// The boss id of a stage's level; 0 for a level without one.
int BossIdOfLevel(int stage, int level);
