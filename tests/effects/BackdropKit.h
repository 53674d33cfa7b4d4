#pragma once
// Shared by the backdrop tests: a 1366 x 768 game window on a hand clock, frames stepped at a
// chosen frame delta, and a base folder holding the shipped backdrop pictures (and a small
// stand-in giant while the shipped figure is not there).
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "effects/BackWaterFalls.h"
#include "effects/StageBackdrops.h"
#include "effects/WaterBubbles.h"
#include "effects/WaterFish.h"
#include "platform/Random.h"
#include "tests/App/GameWindow.h"
#include "tests/anim/FigureFixture.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <string>

namespace qvtest {

// The shipped backdrop data copied under `dir`, with a figure for the giant when none ships.
inline void CopyBackdropData(const TempDir& dir) {
    namespace fs = std::filesystem;
    const fs::path game = QV_GAME_DIR;
    for (const char* sub : {"gfx/backgrounds", "gfx/Effects", "Data/effects"}) {
        fs::create_directories(fs::path(dir.path()) / sub);
        fs::copy(game / sub, fs::path(dir.path()) / sub,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    if (!fs::exists(fs::path(dir.path()) / "gfx/backgrounds/Giants/Giant/Vectors.avo"))
        animtest::WriteFigure(dir, "gfx/backgrounds/Giants/Giant", animtest::ThreeNodes(),
                              {{"red.png", animtest::kRed}, {"green.png", animtest::kGreen}},
                              {{"swing", {0, 2}, {0, 1}}});
}

// Every module-level list and once-only picture of the backdrops back to the start of a run.
inline void ResetBackdropGlobals() {
    TFish::Clear();
    TBubble::Clear();
    FishImagesLoaded = false;
    BubbleImageLoaded = false;
    WaterDropImage.reset();
}

class BackdropWindow : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        savedBase = BDIR;
        BDIR = base.path() + "/";
        plat::SeedRandom(7);
        ResetBackdropGlobals();
        // The game clock well past 0, as after a boot: timers that start at 0 are due.
        PauseAppClock();
        AppMilliSecs();
        now += 5000;
        AppMilliSecs();
    }
    void TearDown() override {
        ResetBackdropGlobals();
        BDIR = savedBase;
        GameWindow::TearDown();
    }
    // One frame: the clock moves `fd` frame units, FrameDelta is `fd`, the backdrop draws.
    void Frame(const BackgroundRef& background, float fd = 1) {
        now += static_cast<int>(fd * 1000.0f / 60.0f + 0.5f);
        FrameDelta = fd;
        plat::Clear(0, 0, 0);
        DrawBackground(background);
    }
    BackgroundRef Loaded(int stage) {
        BackgroundRef background = NewStageBackground(stage);
        if (background) background->Load();
        return background;
    }

    TempDir base;
    std::string savedBase;
};

// A backdrop test over the shipped pictures.
class ShippedBackdrop : public BackdropWindow {
protected:
    void SetUp() override {
        BackdropWindow::SetUp();
        CopyBackdropData(base);
    }
};

} // namespace qvtest
