// The no-moves test over a 9 x 9 board that has no move left, so every pair is tried.
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Kinds step by one along a row and by two down a column: no swap lines up three.
std::string StuckLevelText() {
    std::string rows;
    for (int r = 0; r < 9; ++r) {
        rows += "row" + std::to_string(r) + " = ";
        for (int c = 0; c < 9; ++c)
            rows += (c ? ", \"1 " : "\"1 ") + std::to_string(1 + (c + 2 * r) % 6) + "\"";
        rows += "\n";
    }
    return "level {\ndata {\navailableChips = \"1 2 3 4 5 6\"\nsize = 9, 9\n}\ntile {\n" + rows + "}\n}\n";
}

void BM_NoMovesTest9x9Stuck(benchmark::State& state) {
    TM3Game game;
    game.SetTileSizes(56, 56);
    auto floor = std::make_unique<TM3TileData>();
    floor->id = 1;
    game.tilesList.push_back(std::move(floor));
    for (int id = 1; id <= 6; ++id) {
        auto cd = std::make_unique<TM3ChipData>();
        cd->id = id;
        game.chipsList.push_back(std::move(cd));
    }
    char tmpl[] = "/tmp/qv_m3moves_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string path = dir + "/level.txt";
    plat::WriteBytesAtomic(path, StuckLevelText());
    std::unique_ptr<TM3Level> level = CreateM3Level(path, &game, 0);
    game.SetLevel(level.get());
    std::remove(path.c_str());
    rmdir(dir.c_str());
    if (game.isAnyMoveAvailable_SWAP() || game.CountAllChips() != 81) {
        state.SkipWithError("the board is not the stuck 9 x 9 board");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game.isAnyMoveAvailable_SWAP());
    game.SetLevel(nullptr);
}
BENCHMARK(BM_NoMovesTest9x9Stuck)->Unit(benchmark::kMicrosecond);

} // namespace
