#pragma once
// Subsystems the boot and the frame loop call into that are not built yet. Each one does
// nothing until its own code takes its place.
#include "App/Screen.h"

// The loading screen until the loading queue exists: the loop draws its cleared frame.
class TLoadingScreen : public TScreen {};

void RunSplash();
void PrepareLoading();
void SaveProfilesOnExit(); // the profile list's save
