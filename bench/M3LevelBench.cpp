// Reading the engine files and building a 9 x 9 level from its file.
#include "match3/M3Game.h"
#include "match3/M3Level.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

const std::string kBase = std::string(QV_SOURCE_DIR) + "/data/Game/";

std::unique_ptr<TM3Game> LoadEngine() {
    auto game = std::make_unique<TM3Game>();
    game->LoadM3Settings(kBase + M3_SETTINGS_FILE);
    game->LoadM3Tiles(kBase + M3_TILES_FILE, 0, 1);
    game->LoadM3Chips(kBase + M3_CHIPS_FILE, 0, 1);
    game->LoadM3Obstacles(kBase + M3_OBSTACLES_FILE, 0, 1);
    return game;
}

// The chip reader reports each animated kind's frame count; those lines go nowhere here.
class QuietStdout {
public:
    QuietStdout() : saved_(dup(1)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

void BM_LoadEngineFiles(benchmark::State& state) {
    const QuietStdout quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadEngine());
}
BENCHMARK(BM_LoadEngineFiles)->Unit(benchmark::kMicrosecond);

void BM_CreateLevel9x9(benchmark::State& state) {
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
