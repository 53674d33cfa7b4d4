#pragma once
// The loading queue and the loading screen: once its black curtain has faded, every screen,
// loader and popup is set up, one per frame, then the profiles are read, then the sound effects
// are loaded one per frame, and the game crosses to the main menu.
#include "App/image/Img.h"
#include "App/shell/Screen.h"

#include <vector>

extern std::vector<TScreen*> LoadQueue; // still to be set up, front first
extern int LoadingCount;                // the queue's length when it was filled
extern int ProfilesLoaded;

class TLoadingScreen : public TScreen {
public:
    ImgRef Back;
    ImgRef BarPanel;
    ImgRef Bar;
    float Fade = 1;    // strength of the black curtain
    int ByloStart = 0; // set after the first drawn frame

    void OnSetup() override;
    void OnDraw() override;
    void OnUpdate() override;
};

// Fills the queue (screens, loaders, popups) and sets up the loading screen.
void PrepareLoading();
// One step of loading: 1 once everything is loaded.
int LoadNextStep();
// 1 - (entries left) / (entries queued).
float GetLoadingProgress();
