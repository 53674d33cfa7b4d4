/*
 * Defines the tuning variables with their defaults and ties each one to a text name.
 * RegisterTunables stores their addresses in the shared registry, and LoadGlobalVars then
 * overwrites those the data file names; the others keep the values given here. It must therefore
 * run before that load, and once is enough, since a second call would only add duplicates that
 * FindRegVar never reaches.
 */
#include "App/config/Tunables.h"

#include "App/config/RegVars.h"

#include <string>

// Flags are ints because RegisterBoolVar takes an int reference.
int AutoProfileCreate = 1;
float POPUPDARKFADESPEED = 0.05f;
float POPUPSHOWSPEED = 0.025f;
int PowerUpCollectNeed[6] = {0, 0, 0, 0, 0, 0};
int PowerUpsAvailableDuringFight = 0;
int FightChipId = 1;
float PlayerHitPointsSpeed = 0.5f;
float EnemyHitPointsSpeed = 0.5f;
int CollosusHP = 6, GriffinAresHP = 6, GriffinHP = 6, KrakenHP = 6, KronosHP = 6;
int CollosusAttackPower = 5, GriffinAresAttackPower = 5, GriffinAttackPower = 5, KronosAttackPower = 5,
    KrakenAttackPower = 5;
float GlobalWarUnitMoveSpeed = 1.0f;
int isMusicContinued = 0;

void RegisterTunables() {
    RegisterBoolVar(AutoProfileCreate, "AutoProfileCreate");
    RegisterFloatVar(POPUPDARKFADESPEED, "POPUPDARKFADESPEED");
    RegisterFloatVar(POPUPSHOWSPEED, "POPUPSHOWSPEED");
    // Names count from 1 and the array from 0, so "PowerUp1CollectNeed" sets element 0 and
    // "PowerUp6CollectNeed" element 5.
    for (int i = 0; i < 6; ++i)
        RegisterIntVar(PowerUpCollectNeed[i], "PowerUp" + std::to_string(i + 1) + "CollectNeed");
    RegisterBoolVar(PowerUpsAvailableDuringFight, "PowerUpsAvailableDuringFight");
    RegisterIntVar(FightChipId, "FightChipId");
    RegisterFloatVar(PlayerHitPointsSpeed, "PlayerHitPointsSpeed");
    RegisterFloatVar(EnemyHitPointsSpeed, "EnemyHitPointsSpeed");
    RegisterIntVar(CollosusHP, "CollosusHP");
    RegisterIntVar(GriffinAresHP, "GriffinAresHP");
    RegisterIntVar(GriffinHP, "GriffinHP");
    RegisterIntVar(KrakenHP, "KrakenHP");
    RegisterIntVar(KronosHP, "KronosHP");
    RegisterIntVar(CollosusAttackPower, "CollosusAttackPower");
    RegisterIntVar(GriffinAresAttackPower, "GriffinAresAttackPower");
    RegisterIntVar(GriffinAttackPower, "GriffinAttackPower");
    RegisterIntVar(KronosAttackPower, "KronosAttackPower");
    RegisterIntVar(KrakenAttackPower, "KrakenAttackPower");
    RegisterFloatVar(GlobalWarUnitMoveSpeed, "GlobalWarUnitMoveSpeed");
    RegisterBoolVar(isMusicContinued, "isMusicContinued");
}
