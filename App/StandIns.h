#pragma once
// Subsystems the boot and the frame loop call into that are not built yet. Each one does
// nothing until its own code takes its place; the sound stand-in counts its calls.
#include "App/Screen.h"

struct TGlobalSndStandIn {
    void Setup() {}
    void Update() {}
    void PauseAllSounds() { ++pauses; }
    void ResumeAllSounds() { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};
extern TGlobalSndStandIn GlobalSnd;

// The loading screen until the loading queue exists: the loop draws its cleared frame.
class TLoadingScreen : public TScreen {};

void RunSplash();
void PrepareLoading();
void SaveProfilesOnExit(); // the profile list's save
