// A frame of the loading screen and a frame of the screen change, with the game's own pictures
// in a 1366x768 window: on the renderer SDL picks, as the game runs, and on the software one.
// The spinner and every other turned picture go through the software renderer's own rasteriser.
#include "App/base/FrameTime.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/LoadingScreen.h"
#include "platform/SoftFrame.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct GameFolderWindow {
    explicit GameFolderWindow(bool software) : saved(std::filesystem::current_path()) {
        std::filesystem::current_path(std::filesystem::path(QV_GAME_DIR).parent_path());
        plat::StartOptions options;
        if (software) {
            options.video = "dummy";
            options.renderer = "software";
        }
        options.pace = false;
        ok = plat::Start(options);
        if (ok) SetGraphicsMode(1366, 768, 1024, 768, false, 2);
        DeltaTime = TDeltaTime::Create(60);
    }
    ~GameFolderWindow() {
        Control.SetCurrScreenInstantly(nullptr);
        DeltaTime.reset();
        plat::Shutdown();
        std::filesystem::current_path(saved);
    }
    std::filesystem::path saved;
    bool ok = false;
};

// Argument: 1 software renderer.
void BM_LoadingScreenFrame(benchmark::State& state) {
    const GameFolderWindow window(state.range(0) == 1);
    if (!window.ok) {
        state.SkipWithError("no window");
        return;
    }
    TLoadingScreen screen;
    screen.Init(-1, "LoadingScreen", false);
    screen.Setup();
    screen.ByloStart = 1;
    screen.Fade = 0.5f;
    TScreen queued;
    LoadQueue = {&queued};
    LoadingCount = 2;
    Control.SetCurrScreenInstantly(&screen);
    for (auto _ : state) {
        screen.Fade = 0.5f;
        // Drawn and shown whole each time, as a frame that changes.
        plat::sdl::DrawNextFrameWhole();
        Control.Draw();
    }
    LoadQueue.clear();
    LoadingCount = 0;
}
BENCHMARK(BM_LoadingScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Over a plain screen: the iris, the four bands and the spinner. Arguments: 1 software
// renderer; 1 with the spinner; the closing half's progress in hundredths.
void BM_ScreenChangeFrame(benchmark::State& state) {
    const GameFolderWindow window(state.range(0) == 1);
    if (!window.ok) {
        state.SkipWithError("no window");
        return;
    }
    CreateCrosser();
    Crosser->Setup();
    TScreen old;
    Crosser->OldScreen = &old;
    Crosser->Per = static_cast<float>(state.range(2)) / 100;
    Control.SetCurrScreenInstantly(Crosser);
    if (state.range(1) == 0) TransSpinImage = nullptr;
    for (auto _ : state) {
        plat::sdl::DrawNextFrameWhole();
        Control.Draw();
    }
    TransDarkImage = TransSpinImage = nullptr;
}
BENCHMARK(BM_ScreenChangeFrame)->ArgsProduct({{0, 1}, {1, 0}, {5, 50, 95}})->Unit(benchmark::kMillisecond);

} // namespace
