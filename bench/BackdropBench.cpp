// The water backdrop, the busiest of the five, in its steady state (every fish and bubble it
// keeps alive at 60 frames a second) updated and drawn one frame at 1366x768, per renderer.
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "bench/BenchSupport.h"
#include "effects/StageBackdrops.h"
#include "effects/WaterBubbles.h"
#include "effects/WaterFish.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

namespace {

int FakeNow = 100000;

void DrawWater(benchmark::State& state, const char* renderer, const bool whole) {
    const RendererWindow window(state, renderer);
    if (!window.ok) return;
    const std::string savedBase = BDIR;
    BDIR = std::string(QV_GAME_DIR) + "/";
    plat::SetClockForTests([] { return FakeNow; });
    plat::SeedRandom(7);
    FishImagesLoaded = BubbleImageLoaded = false;
    FrameDelta = 1;
    BackgroundRef water;
    {
        const QuietStdout quiet;
        water = NewStageBackground(2);
        water->Load();
    }
    // Half a minute of play first, so the lists hold what they hold in a game.
    for (int i = 0; i < 1800; ++i) {
        FakeNow += 17;
        DrawBackground(water);
        plat::Present();
    }
    std::size_t fish = 0, bubbles = 0, frames = 0;
    for (auto _ : state) {
        FakeNow += 17;
        if (whole) {
            DrawBackground(water);
            plat::Present();
        } else {
            water->OnDraw(); // the software pen draws at once: nothing waits for a present
        }
        fish += FishList.size();
        bubbles += BubblesList.size();
        ++frames;
    }
    state.counters["fish"] = static_cast<double>(fish) / static_cast<double>(frames ? frames : 1);
    state.counters["bubbles"] = static_cast<double>(bubbles) / static_cast<double>(frames ? frames : 1);
    water->Free();
    FishImagesLoaded = BubbleImageLoaded = false;
    plat::SetClockForTests({});
    BDIR = savedBase;
}

void BM_WaterBackdropSoftware(benchmark::State& state) {
    DrawWater(state, "software", true);
}
void BM_WaterBackdropOpenGL(benchmark::State& state) {
    DrawWater(state, "opengl", true);
}
// The fish and bubbles alone, without the layers: what the water's own life costs a frame.
void BM_WaterFishAndBubblesOnly(benchmark::State& state) {
    DrawWater(state, "software", false);
}

BENCHMARK(BM_WaterBackdropSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterBackdropOpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterFishAndBubblesOnly)->Unit(benchmark::kMillisecond);

} // namespace
