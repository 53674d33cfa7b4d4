// Reading the engine files and building a 9 x 9 level from its file.
#include "match3/M3Game.h"
#include "match3/M3Level.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

const std::string kData = std::string(QV_SOURCE_DIR) + "/data/Game/data/";

std::unique_ptr<TM3Game> LoadEngine() {
    auto game = std::make_unique<TM3Game>();
    game->LoadM3Settings(kData + "Match3Engine/settings.txt");
    game->LoadM3Tiles(kData + "Match3Engine/tiles.txt", 0, 1);
    game->LoadM3Chips(kData + "Match3Engine/chips.txt", 0, 1);
    game->LoadM3Obstacles(kData + "Match3Engine/obstacles.txt", 0, 1);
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
    const std::string path = kData + "levels/stage-3/Level-6.txt";
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateM3Level(path, game.get(), 0));
}
BENCHMARK(BM_CreateLevel9x9)->Unit(benchmark::kMicrosecond);

} // namespace
