#pragma once
// The named tuning values of the whole game, with their defaults.

extern int AutoProfileCreate; // flag
extern float POPUPDARKFADESPEED;
extern float POPUPSHOWSPEED;
extern int PowerUpCollectNeed[6];        // "PowerUp1CollectNeed" ... "PowerUp6CollectNeed"
extern int PowerUpsAvailableDuringFight; // flag
extern int FightChipId;
extern float PlayerHitPointsSpeed;
extern float EnemyHitPointsSpeed;
extern int CollosusHP, GriffinAresHP, GriffinHP, KrakenHP, KronosHP;
extern int CollosusAttackPower, GriffinAresAttackPower, GriffinAttackPower, KronosAttackPower,
    KrakenAttackPower;
extern float GlobalWarUnitMoveSpeed;
extern int isMusicContinued; // flag

// Registers all 25 by name, in the file's documented order.
void RegisterTunables();
