/*
 * Spreads the start-up work over many frames so that the bar can be drawn between steps.
 * PrepareLoading fills the queue, OnDraw fades the curtain and shows progress, and OnUpdate takes
 * one step a frame once the curtain is gone. The step that returns 1 starts the change to the main
 * menu.
 */
#include "App/shell/LoadingScreen.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/Loader.h"
#include "App/shell/MenuHooks.h"
#include "App/shell/ProfileHooks.h"
#include "App/shell/StandIns.h"
#include "App/sound/Sound.h"
#include "platform/Draw.h"

#include <algorithm>

std::vector<TScreen*> LoadQueue;
int LoadingCount = 0;
int ProfilesLoaded = 0;

void PrepareLoading() {
    // The queue is a copy: a screen registered during another's set-up is not added to it.
    LoadQueue = Control.Screens;
    LoadQueue.insert(LoadQueue.end(), Loaders.begin(), Loaders.end());
    LoadQueue.insert(LoadQueue.end(), Control.PopUps.begin(), Control.PopUps.end());
    LoadingCount = static_cast<int>(LoadQueue.size());
    if (LoadingScreen) LoadingScreen->Setup();
}

int LoadNextStep() {
    if (!LoadQueue.empty()) {
        TScreen* const next = LoadQueue.front();
        LoadQueue.erase(LoadQueue.begin());
        DebugLog("Setting Up '" + next->Name + "'...");
        next->Setup();
        // The time of the set-up must not reach the next frame's animations.
        ResetDelta();
        return 0;
    }
    if (!ProfilesLoaded) {
        LoadProfiles();
        ProfilesLoaded = 1;
        return 0;
    }
    // Reached only with an empty queue and the profiles read; the sound loader's result decides
    // when loading ends.
    return GlobalSnd.LoadSingleSound();
}

float GetLoadingProgress() {
    // Nothing queued is everything done.
    if (LoadingCount == 0) return 1;
    // With 40 queued and 10 left this gives 0.75. Profiles and sounds are not counted, so the bar
    // is already full while they load.
    return 1 - static_cast<float>(LoadQueue.size()) / static_cast<float>(LoadingCount);
}

void TLoadingScreen::OnSetup() {
    const std::string base = GetBaseDir();
    Back = LoadImgPath(base + "gfx/gui/loading/back.jpg");
    BarPanel = LoadImgPath(base + "gfx/gui/loading/LoadingBarBG.png");
    Bar = LoadImgPath(base + "gfx/gui/loading/Bar.png");
    if (BarPanel) MidHandleImg(*BarPanel);
}

void TLoadingScreen::OnDraw() {
    if (!ByloStart) {
        ResetDelta();
        ByloStart = 1;
    }
    if (Back) DrawImg(*Back, -171, 0);
    if (BarPanel) {
        const int half = static_cast<int>(GetImgHeight(*BarPanel)) / 2;
        DrawImg(*BarPanel, 512, static_cast<float>(768 - half));
    }
    if (Bar) {
        const plat::ImageRef picture = Bar->GetImage();
        const float w = GetLoadingProgress() * GetImgWidth(*Bar);
        if (picture && w > 0) {
            plat::DrawImageRect(*picture, 341, 699, {0, 0, w, GetImgHeight(*Bar)}, {0, 0});
        }
    }
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    pen.r = pen.g = pen.b = 0;
    pen.alpha = Fade;
    plat::FillRect(-171, 0, 1366, 768);
    pen.r = pen.g = pen.b = 255;
    pen.alpha = 1;
    // The clamp makes Fade reach exactly 0, which OnUpdate tests for. At a FrameDelta of 1 that
    // takes about 20 frames.
    Fade = std::max(Fade - 0.05f * FrameDelta, 0.0f);
}

void TLoadingScreen::OnUpdate() {
    // Loading starts once the curtain has fully opened.
    if (Fade != 0) return;
    if (LoadNextStep() == 1) GoToScreen(MainMenu, {});
}
