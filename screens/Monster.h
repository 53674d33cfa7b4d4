#pragma once
// A boss: a vector figure that rises behind the board, sways, shakes when it is hurt or attacks,
// strikes the player with a bolt on its clock, and sinks when its hit points are gone, handing
// the level the win. One instance per kind serves every fight of its stage for the whole run.
#include "App/anim/VectorObj.h"
#include "match3/M3Host.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TMonster : public TM3Monster {
public:
    int id = 0;
    float x = 512, y = 1060;
    AVObjRef Obj;
    TAppVector* Angry = nullptr; // the "ANGRY" face; null when the figure has none
    int AngryTime = 0;
    int AttackTime = 0;
    int AttackPower = 0;
    int AttackInterwal = 15000;
    float StartY = 1060, EndY = 668;
    int State = 0; // 0 showing up, 1 fighting, 2 killed, 3 won (nothing sets it)
    float per = 0;
    float Scale = 0.5f;
    int MaxHitPoints = 0, HitPoints = 0;
    float CurrHitPoints = 0;
    int isInstantAngry = 0;
    int DelayTime = 0;
    float Anim = 0;
    float MoveX = 0, MovePer = 0, dMovePer = 0;
    float trzas = 0, dTrzas = 0;
    int eCount = 0;
    float shakePower = 0;
    float trSpeed = 0;
    float trzasPer = 0;
    int trzasStartTime = 0; // system clock
    float CurrP = 0;
    int shakeDir = 0;
    int ShakingTime = 0;

    // The figure from `path` (a "vectors.avo" in its folder); a missing file ends the program.
    // The faces named in `faces` are looked up once and hidden; a missing one is named once on
    // standard error and its steps are skipped.
    TMonster(int monsterId, const std::string& path, float scale, int hitPoints, int power);
    ~TMonster() override;

    // Before a fight: showing up from below, full hit points, the first attack a period away.
    void Reset();
    void Update();
    void Draw();

    plat::Vec2 GetRandHitDim() override;
    void Hit(int n) override;
    void InflictDamage() override;

    void Atack();
    // The kind's attack: its effect, its bolt and its sound. Nothing for the base.
    virtual void AtackEffect() {}
    // The kind's wound sound. Nothing for the base.
    virtual void HitEffect() {}
    // The boss is dead: it trembles 2000 ms, then sinks.
    void Lose();
    void ShowAngry();
    void HideAngry();
    void Shake(float power, float speed, int delay);
    float getShakeX() const;
    float getShakeY() const { return 0; }
    // The shake's offset (dx, dy) this frame: 0 at rest.
    plat::Vec2 ShakeOffset() const;
    void UpdateMove();
    void UpdateZatrzas();
    void Update_ShowUp();
    void Update_Normal();
    void Update_Killed();
    void Update_Won() {}
    void DrawBar();
    // The bar's fill ratio: 0 to 1, and 0 for a boss without hit points.
    float HitPointsRatio() const;

protected:
    // The figure's node of that name, or null after one printed line naming the folder.
    TAppVector* FindFace(const std::string& name) const;
    // The attack effect and bolt from (x, y + dy) in these colours, with the kind's thickness.
    void AttackFrom(float dy, int er, int eg, int eb, float thick, int br, int bg, int bb);

    std::string Path;
};

class TCollosus : public TMonster {
public:
    TAppVector* FaceEffect = nullptr; // the "EFFECT" node, kept hidden
    TCollosus();
    void AtackEffect() override;
    void HitEffect() override;
};

class TGriffinAndAres : public TMonster {
public:
    TGriffinAndAres();
    void AtackEffect() override;
    void HitEffect() override;
};

class TGriffin : public TMonster {
public:
    TGriffin();
    void AtackEffect() override;
    void HitEffect() override;
};

class TKraken : public TMonster {
public:
    TKraken();
    void AtackEffect() override;
    void HitEffect() override;
};

class TKronos : public TMonster {
public:
    TKronos();
    void AtackEffect() override;
    void HitEffect() override;
};

// The five bosses, made once by the monster loader in the order of their ids.
extern std::vector<std::unique_ptr<TMonster>> AllMonsters;
// The bar's frame (0) and fill (1); a missing picture draws nothing.
extern std::array<plat::ImageRef, 2> MonsterBarImages;
void LoadMonsterBarImages();
// The first monster of AllMonsters with that id, or none.
TMonster* GetMonster(int id);
// The boss id of a stage's level; 0 for a level without one.
int BossIdOfLevel(int stage, int level);
