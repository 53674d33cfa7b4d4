#include "App/shell/StandIns.h"

void SaveProfilesOnExit() {}
void LoadProfiles() {}

void ClearTutorialTip() {}
