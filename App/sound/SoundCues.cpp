/*
 * Turns game events into catalogue numbers. An effect cue plays a fixed number, one of three at
 * random, or nothing, through GlobalSnd.PlaySoundById; music cues use PlayMusicById. The numbers
 * must match the ids in the catalogue file, so renumbering an entry there needs the same change
 * here. Events that share a number also share that entry's repeat interval. The only state kept
 * here is MusicCounter, which carries the turn from one level track to the next.
 */
#include "App/sound/SoundCues.h"

#include "App/config/Tunables.h"
#include "App/sound/Sound.h"
#include "platform/Random.h"

#include <cstdio>

int MusicCounter = 1;

namespace {

void Play(int id, float volume) {
    GlobalSnd.PlaySoundById(id, volume);
}

// Each of the three is its own catalogue entry with its own interval.
void PlayOneOf(int a, int b, int c, float volume) {
    const int ids[3] = {a, b, c};
    // Both bounds are included, so they must stay within the array's indexes 0 to 2.
    Play(ids[plat::RandomInt(0, 2)], volume);
}

} // namespace

void SfxChainBreak() {
    Play(1, 1.0f);
}
void SfxChestBreak() {
    Play(2, 1.0f);
}
void SfxChipStopFall() {
    PlayOneOf(3, 21, 22, 1.0f);
}
void SfxChipDestroy() {
    // The 0.3 is multiplied by the entry's own volume and the player's setting: with 0.5 and 0.8
    // it is heard at 0.12.
    PlayOneOf(4, 23, 24, 0.3f);
}
void SfxBoardPowerUp() {
    Play(6, 1.0f);
}
void SfxCollosusHit() {
    // The five hit cues share entry 8, so with its 50 ms interval a second hit 20 ms after the
    // first is silent, whichever cue asks for it.
    Play(8, 1.0f);
}
void SfxGriffinAndAresHit() {
    Play(8, 1.0f);
}
void SfxGriffinHit() {
    Play(8, 1.0f);
}
void SfxKrakenHit() {
    Play(8, 1.0f);
}
void SfxKronosHit() {
    Play(8, 1.0f);
}
void SfxBomb() {
    Play(10, 1.0f);
}
void SfxPotion() {
    Play(10, 1.0f);
}
void SfxFlyBombBlast() {
    Play(10, 1.0f);
}
void SfxLightning() {
    Play(11, 1.0f);
}
void SfxAmuleth() {
    Play(11, 1.0f);
}
void SfxCross() {
    Play(12, 1.0f);
}
void SfxHammer() {
    Play(13, 1.0f);
}
void SfxCristal() {
    Play(14, 1.0f);
}
void SfxDeletePicked() {
    Play(15, 1.0f);
}
void SfxPowerUpCharged() {
    Play(16, 1.0f);
}
void SfxCollosusAttack() {
    Play(17, 1.0f);
}
void SfxGriffinAndAresAttack() {
    Play(17, 1.0f);
}
void SfxGriffinAttack() {
    Play(17, 1.0f);
}
void SfxKrakenAttack() {
    Play(17, 1.0f);
}
void SfxKronosAttack() {
    Play(17, 1.0f);
}
void SfxShield() {
    Play(18, 1.0f);
}
void SfxFlyingTileEnd() {
    Play(19, 0.25f);
}
void SfxGoCaption() {
    Play(20, 1.0f);
}
void Sfx26() {
    Play(26, 1.0f);
}
void SfxMonsterLose() {
    Play(27, 1.0f);
}
void SfxCrashedTile() {
    Play(28, 1.0f);
}
void SfxPairMatch() {
    Play(29, 1.0f);
}
void SfxFireBallBlow() {
    Play(30, 1.0f);
}
void SfxPathAttackStart() {
    Play(31, 1.0f);
}
void SfxCatapultShot() {
    Play(32, 1.0f);
}
void SfxFireBallLaunch() {
    Play(33, 1.0f);
}
void SfxGolemPunch() {
    Play(34, 1.0f);
}
void SfxUnitFireBall() {
    Play(35, 1.0f);
}
void SfxPathAttack() {
    Play(36, 1.0f);
}
void SfxTowerFire37() {
    Play(37, 1.0f);
}
void SfxTowerFire38() {
    Play(38, 1.0f);
}
void SfxUpgradeBought() {
    Play(39, 1.0f);
}
void SfxNoMoreMoves() {
    Play(40, 1.0f);
}
void SfxWin() {
    Play(41, 1.0f);
}
void SfxLose() {
    Play(42, 1.0f);
}

void SfxChipFall() {}
void SfxChipDestroyBomb() {}
void SfxChipDestroyCross() {}
void SfxChipDestroyBurn() {}
void SfxPairReverse() {}
void SfxSwapTiles() {}

void MusicWin() {
    GlobalSnd.PlayMusicById(103);
}
void MusicLose() {
    GlobalSnd.PlayMusicById(104);
}
void MusicMonster() {
    GlobalSnd.PlayMusicById(105);
}
void MusicStory() {
    GlobalSnd.PlayMusicById(106);
}
void MusicTown() {
    GlobalSnd.PlayMusicById(107);
}
void MusicMenu() {
    GlobalSnd.PlayMusicById(108);
}

void MusicGame() {
    int track = 0;
    if (isMusicContinued) {
        track = 300 + MusicCounter;
        // Keeps the counter in 1..5: at 4 track 304 plays and 4 % 5 + 1 gives 5; at 5 track 305
        // plays and 5 % 5 + 1 goes back to 1.
        MusicCounter = MusicCounter % 5 + 1;
    } else {
        // Leaves MusicCounter alone, and the same track may come up twice running.
        track = plat::RandomInt(301, 305);
    }
    std::printf("Music: %d\n", track);
    std::fflush(stdout);
    GlobalSnd.PlayMusicById(track);
}
