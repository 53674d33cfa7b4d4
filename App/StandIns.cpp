#include "App/StandIns.h"

TGlobalSndStandIn GlobalSnd;

void RunSplash() {}
void PrepareLoading() {}
void SaveProfilesOnExit() {}
