// The main game screen mid-cascade with both particle pools busy, at 1366x768: one whole frame
// (update, draw, present) and the screen's update alone. The renderer is SDL's choice, or the one
// QV_BENCH_RENDERER names ("software").
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "bench/BenchSupport.h"
#include "effects/EffectRecipes.h"
#include "match3/M3Chip.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "screens/GameBoot.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

int Now = 100000;

void Step() {
    Now += 16;
    Control.Frame();
}

// The game booted once on its own data with a per-user folder of its own, a profile on stage
// 1 level 1 in the timed mode, built up and in play.
struct Level {
    Level() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        char name[] = "/tmp/qvbench-mg-XXXXXX";
        dir = ::mkdtemp(name);
        fs::create_directories(dir / "Quorvane II/Data");
        std::FILE* const f = std::fopen((dir / "Quorvane II/Data/Settings.txt").c_str(), "wb");
        std::fputs(
            "SoundVolume = 0\nMusicVolume = 0\nFullScreen = 0\nMusicOn = 0\nSoundOn = 0\nTutorialOn = 0\n",
            f);
        std::fclose(f);
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        plat::SetClockForTests([] { return Now; });
        const QuietStdout quiet;
        SetBootObjects(GameBootObjects());
        const char* const renderer = std::getenv("QV_BENCH_RENDERER");
        BootGlobals({"", renderer ? renderer : "", false});
        OpenedGraphics.WindowWidth = 1366;
        OpenedGraphics.WindowHeight = 768;
        PrepareApplication();
        Control.Setup();
        DeltaTime->SetFPS(62.5f);
        for (int i = 0; i < 20000 && Control.CurrScreen != MainMenu; ++i)
            Step();
        auto profile = std::make_shared<TProfile>();
        profile->Name = "BENCH";
        profile->Town = CreateTown();
        profile->CurrStageID = profile->CurrLevelId = 1;
        profile->Mode = 1;
        Profiles->ProfilesList = {profile};
        CurrProfile = profile;
        plat::SeedRandom(9);
        GoToScreen(TheMainGame, [] { CurrProfile->LoadCurrLevel(); });
        for (int i = 0; i < 2000 && !(Control.CurrScreen == TheMainGame && TheMainGame->State == MG_NORMAL);
             ++i)
            Step();
        ok = TheMainGame->State == MG_NORMAL;
    }
    ~Level() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Keeps the board busy: once it stands still, its lower rows are blown away so the rest
    // falls and the refill comes, and both pools get a burst.
    void KeepBusy() {
        TM3Game& game = *TheMainGame->Game();
        TheMainGame->Level->Seconds = 0; // never runs out of time
        if (game.ChipsAreMoving && FramesBusy < 40) {
            ++FramesBusy;
            return;
        }
        FramesBusy = 0;
        const TM3Level& level = *TheMainGame->Level;
        for (int r = level.rows / 2; r < level.rows; ++r)
            for (int c = 0; c < level.cols; ++c)
                if (TM3Tile* const t = level.GetTileByPosition(r, c); t && t->chip) t->chip->Destroy(0, 0);
        for (int i = 0; i < 8; ++i) {
            EffectBigBurst(300.0f + 60 * i, 300, 80, 0, 1500, 120, TheMainGame->MainPackage());
            EffectBigBurst(300.0f + 60 * i, 500, 80, 0, 1500, 60, TheMainGame->SecondPackage());
        }
    }

    fs::path dir;
    bool ok = false;
    int FramesBusy = 0;
};

Level& TheLevel() {
    static Level level;
    return level;
}

void BM_MainGameWholeFrameMidCascade(benchmark::State& state) {
    Level& level = TheLevel();
    if (!level.ok) {
        state.SkipWithError("the level did not start");
        return;
    }
    const QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        level.KeepBusy();
        state.ResumeTiming();
        Step();
    }
    state.SetLabel(plat::RendererName());
}
BENCHMARK(BM_MainGameWholeFrameMidCascade)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_MainGameUpdateMidCascade(benchmark::State& state) {
    Level& level = TheLevel();
    if (!level.ok) {
        state.SkipWithError("the level did not start");
        return;
    }
    const QuietStdout quiet;
    for (auto _ : state) {
        level.KeepBusy();
        Now += 16;
        UpdateApplication();
        const auto start = std::chrono::steady_clock::now();
        TheMainGame->Update();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The draw moves the flights and takes the positions the next update uses.
        Control.Draw();
        Control.Interface();
    }
}
BENCHMARK(BM_MainGameUpdateMidCascade)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

} // namespace
