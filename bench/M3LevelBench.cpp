// Reading the engine files and building a 9 x 9 level from its file.
#include "match3/M3Game.h"
#include "match3/M3Level.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string kBase = std::string(QV_SOURCE_DIR) + "/data/Game/";

// Builds a fresh engine on each call, with nothing kept between calls, so BM_LoadEngineFiles can
// repeat the whole work.
std::unique_ptr<TM3Game> LoadEngine() {
    auto game = std::make_unique<TM3Game>();
    game->LoadM3Settings(kBase + M3_SETTINGS_FILE);
    game->LoadM3Tiles(kBase + M3_TILES_FILE, 0, 1);
    game->LoadM3Chips(kBase + M3_CHIPS_FILE, 0, 1);
    game->LoadM3Obstacles(kBase + M3_OBSTACLES_FILE, 0, 1);
    return game;
}

void BM_LoadEngineFiles(benchmark::State& state) {
    // Held around the loop, so the redirection itself is not timed.
    const QuietStdout quiet;
    // The engine returned is a temporary, freed within the iteration, so its release is timed too.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadEngine());
}
BENCHMARK(BM_LoadEngineFiles)->Unit(benchmark::kMicrosecond);

void BM_CreateLevel9x9(benchmark::State& state) {
    // Declared outside the block so that it outlives quiet; the engine is loaded once and shared
    // by all iterations, leaving the level alone to be timed.
    std::unique_ptr<TM3Game> game;
    {
        const QuietStdout quiet;
        game = LoadEngine();
    }
    const std::string path = kBase + "data/levels/stage-3/Level-6.txt";
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateM3Level(path, game.get(), 0));
}
BENCHMARK(BM_CreateLevel9x9)->Unit(benchmark::kMicrosecond);

} // namespace
