#pragma once
// One function per game event, so the event-to-sound mapping lies in one place. Empty ones mark
// events that play nothing.

// Effects.
void SfxChainBreak();
void SfxChestBreak();
void SfxChipStopFall();
void SfxChipDestroy();
void SfxBoardPowerUp();
void SfxCollosusHit();
void SfxGriffinAndAresHit();
void SfxGriffinHit();
void SfxKrakenHit();
void SfxKronosHit();
void SfxBomb();
void SfxPotion();
void SfxFlyBombBlast();
void SfxLightning();
void SfxAmuleth();
void SfxCross();
void SfxHammer();
void SfxCristal();
void SfxDeletePicked();
void SfxPowerUpCharged();
void SfxCollosusAttack();
void SfxGriffinAndAresAttack();
void SfxGriffinAttack();
void SfxKrakenAttack();
void SfxKronosAttack();
void SfxShield();
void SfxFlyingTileEnd();
void SfxGoCaption();
void Sfx26();
void SfxMonsterLose();
void SfxCrashedTile();
void SfxPairMatch();
void SfxFireBallBlow();
void SfxPathAttackStart();
void SfxCatapultShot();
void SfxFireBallLaunch();
void SfxGolemPunch();
void SfxUnitFireBall();
void SfxPathAttack();
void SfxTowerFire37();
void SfxTowerFire38();
void SfxUpgradeBought();
void SfxNoMoreMoves();
void SfxWin();
void SfxLose();

// Events that play nothing.
void SfxChipFall();
void SfxChipDestroyBomb();
void SfxChipDestroyCross();
void SfxChipDestroyBurn();
void SfxPairReverse();
void SfxSwapTiles();

// Music.
void MusicWin();
void MusicLose();
void MusicMonster();
void MusicStory();
void MusicTown();
void MusicMenu();
// A level without a boss: a random track of five, or the next in turn with isMusicContinued.
void MusicGame();

extern int MusicCounter; // the next of the five level tracks in turn; 1 at start
