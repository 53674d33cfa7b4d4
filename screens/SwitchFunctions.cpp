/*
 * Passes the screen change's switch step on to the current profile; without one nothing happens.
 */
#include "screens/SwitchFunctions.h"

#include "screens/Profile.h"

void StartNewGameAfterSwitch() {
    if (CurrProfile) CurrProfile->FLOW_StartNew();
}

void RestartLevelAfterSwitch() {
    if (CurrProfile) CurrProfile->FLOW_RestartLevel();
}
