// Every cue of App/SoundCues.h, recorded by name.
#include "tests/support/CueRecorder.h"
#include "App/sound/SoundCues.h"

#include <algorithm>

// Each cue here is a function that only appends its own name to one shared list, so a test can run
// code that calls cues and then look at which were called, how often and in what order. The list
// lasts for the whole program, so a test that counts from zero has to call Reset first.
// MusicCounter is defined here too, and no cue changes it.
int MusicCounter = 1;

namespace cues {

// The list is a local static, built on the first call, so a cue is able to record even during
// static initialisation. The reference lets the cues append and Reset clear.
std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

// Names must match exactly; a misspelt one gives 0, just like a cue that was not called.
int Count(const std::string& name) {
    return static_cast<int>(std::count(Played().begin(), Played().end(), name));
}

} // namespace cues

// #name makes the text from the same token as the function, so SfxBomb() records "SfxBomb" and the
// two cannot drift apart.
#define QV_RECORDED_CUE(name)                                                                                \
    void name() {                                                                                            \
        cues::Played().push_back(#name);                                                                     \
    }

QV_RECORDED_CUE(SfxChainBreak)
QV_RECORDED_CUE(SfxChestBreak)
QV_RECORDED_CUE(SfxChipStopFall)
QV_RECORDED_CUE(SfxChipDestroy)
QV_RECORDED_CUE(SfxBoardPowerUp)
QV_RECORDED_CUE(SfxCollosusHit)
QV_RECORDED_CUE(SfxGriffinAndAresHit)
QV_RECORDED_CUE(SfxGriffinHit)
QV_RECORDED_CUE(SfxKrakenHit)
QV_RECORDED_CUE(SfxKronosHit)
QV_RECORDED_CUE(SfxBomb)
QV_RECORDED_CUE(SfxPotion)
QV_RECORDED_CUE(SfxFlyBombBlast)
QV_RECORDED_CUE(SfxLightning)
QV_RECORDED_CUE(SfxAmuleth)
QV_RECORDED_CUE(SfxCross)
QV_RECORDED_CUE(SfxHammer)
QV_RECORDED_CUE(SfxCristal)
QV_RECORDED_CUE(SfxDeletePicked)
QV_RECORDED_CUE(SfxPowerUpCharged)
QV_RECORDED_CUE(SfxCollosusAttack)
QV_RECORDED_CUE(SfxGriffinAndAresAttack)
QV_RECORDED_CUE(SfxGriffinAttack)
QV_RECORDED_CUE(SfxKrakenAttack)
QV_RECORDED_CUE(SfxKronosAttack)
QV_RECORDED_CUE(SfxShield)
QV_RECORDED_CUE(SfxFlyingTileEnd)
QV_RECORDED_CUE(SfxGoCaption)
QV_RECORDED_CUE(Sfx26)
QV_RECORDED_CUE(SfxMonsterLose)
QV_RECORDED_CUE(SfxCrashedTile)
QV_RECORDED_CUE(SfxPairMatch)
QV_RECORDED_CUE(SfxFireBallBlow)
QV_RECORDED_CUE(SfxPathAttackStart)
QV_RECORDED_CUE(SfxCatapultShot)
QV_RECORDED_CUE(SfxFireBallLaunch)
QV_RECORDED_CUE(SfxGolemPunch)
QV_RECORDED_CUE(SfxUnitFireBall)
QV_RECORDED_CUE(SfxPathAttack)
QV_RECORDED_CUE(SfxTowerFire37)
QV_RECORDED_CUE(SfxTowerFire38)
QV_RECORDED_CUE(SfxUpgradeBought)
QV_RECORDED_CUE(SfxNoMoreMoves)
QV_RECORDED_CUE(SfxWin)
QV_RECORDED_CUE(SfxLose)
QV_RECORDED_CUE(SfxChipFall)
QV_RECORDED_CUE(SfxChipDestroyBomb)
QV_RECORDED_CUE(SfxChipDestroyCross)
QV_RECORDED_CUE(SfxChipDestroyBurn)
QV_RECORDED_CUE(SfxPairReverse)
QV_RECORDED_CUE(SfxSwapTiles)
QV_RECORDED_CUE(MusicWin)
QV_RECORDED_CUE(MusicLose)
QV_RECORDED_CUE(MusicMonster)
QV_RECORDED_CUE(MusicStory)
QV_RECORDED_CUE(MusicTown)
QV_RECORDED_CUE(MusicMenu)
QV_RECORDED_CUE(MusicGame)
