// The five bosses, their bar pictures, and which stage's last level each one fights.
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "App/sound/SoundCues.h"
#include "platform/Draw.h"
#include "screens/Monster.h"
#include "screens/Profile.h"

// Owns the bosses; the pointers GetMonster returns are valid only while their entries stay here.
std::vector<std::unique_ptr<TMonster>> AllMonsters;
std::array<plat::ImageRef, 2> MonsterBarImages;

namespace {
std::string Figure(const char* folder) {
    return GetBaseDir() + "gfx/Characters/" + folder + "/vectors.avo";
}
} // namespace

// Hit points and attack power are read once, at construction; a later change of those values does
// not reach a boss already made.
TCollosus::TCollosus() : TMonster(1, Figure("CollosusChar"), 0.5f, CollosusHP, CollosusAttackPower) {
    FaceEffect = FindFace("EFFECT");
    if (FaceEffect) FaceEffect->isImageDisabled = 1;
}
void TCollosus::AtackEffect() {
    // The arguments are the vertical shift, the effect's red, green and blue, the bolt's
    // thickness, and the bolt's own three colours.
    AttackFrom(0, 255, 150, 50, 1.0f, 255, 150, 50);
    SfxCollosusAttack();
}
void TCollosus::HitEffect() {
    SfxCollosusHit();
}

TGriffinAndAres::TGriffinAndAres()
    : TMonster(2, Figure("GriffinAndAresChar"), 0.7f, GriffinAresHP, GriffinAresAttackPower) {}
void TGriffinAndAres::AtackEffect() {
    AttackFrom(0, 150, 255, 255, 0.3f, 150, 255, 255);
    SfxGriffinAndAresAttack();
}
void TGriffinAndAres::HitEffect() {
    SfxGriffinAndAresHit();
}

TGriffin::TGriffin() : TMonster(3, Figure("GriffinChar"), 0.7f, GriffinHP, GriffinAttackPower) {}
void TGriffin::AtackEffect() {
    // Starts 64 pixels below the figure's y: at the resting height of 668 that is 732.
    AttackFrom(64, 255, 255, 255, 0.2f, 255, 255, 255);
    SfxGriffinAttack();
}
void TGriffin::HitEffect() {
    SfxGriffinHit();
}

TKraken::TKraken() : TMonster(4, Figure("KrakenChar"), 0.7f, KrakenHP, KrakenAttackPower) {}
void TKraken::AtackEffect() {
    AttackFrom(64, 0, 150, 255, 0.5f, 0, 150, 255);
    SfxKrakenAttack();
}
void TKraken::HitEffect() {
    SfxKrakenHit();
}

// His effect burns red, his bolt orange.
TKronos::TKronos() : TMonster(5, Figure("KronosChar"), 0.7f, KronosHP, KronosAttackPower) {}
void TKronos::AtackEffect() {
    AttackFrom(0, 255, 0, 0, 0.5f, 255, 150, 0);
    SfxKronosAttack();
}
void TKronos::HitEffect() {
    SfxKronosHit();
}

void LoadMonsterBarImages() {
    const std::string dir = GetBaseDir() + "gfx/gui/mainGame/";
    // The order is fixed: DrawBar takes entry 0 as the frame and entry 1 as the fill.
    MonsterBarImages[0] = plat::LoadImage(dir + "MonsterBar0.png");
    MonsterBarImages[1] = plat::LoadImage(dir + "MonsterBar1.png");
}

TMonster* GetMonster(const int id) {
    // Matches the id, not the position. The bosses have ids 1 to 5, so the 0 that BossIdOfLevel
    // gives for a level without a boss finds none.
    for (const std::unique_ptr<TMonster>& m : AllMonsters)
        if (m->id == id) return m.get();
    return nullptr;
}

int BossIdOfLevel(const int stage, const int level) {
    static constexpr int kIds[] = {5, 4, 3, 1, 2};
    // The range test comes first, so a stage outside 1 to 5 reaches neither StageLevelCount nor
    // the table. Only a stage's last level has a boss: stage 1 gives id 5, Kronos, and stage 5
    // gives id 2.
    if (stage < 1 || stage > 5 || level != StageLevelCount(stage)) return 0;
    return kIds[stage - 1];
}
