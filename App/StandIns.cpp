/*
 * Empty definitions that let the boot and exit calls link.
 */
#include "App/StandIns.h"

void RunSplash() {}
void PrepareLoading() {}
void SaveProfilesOnExit() {}
