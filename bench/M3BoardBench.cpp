// The board reshuffle of a 9 x 9 grid, and drawing a full 9 x 9 board on the software renderer.
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Randomizer.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void BM_ShuffleGrid9x9(benchmark::State& state) {
    // Seeded once, outside the loop: successive iterations draw on from the generator and get
    // different numbers, while each run starts from the same point.
    plat::SeedRandom(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomizeChipsArray(9, 9, "1 2 3 4 5 6"));
}
BENCHMARK(BM_ShuffleGrid9x9)->Unit(benchmark::kMicrosecond);

// Writes a one-colour PNG of size x size pixels, the colour given as alpha, red, green, blue from
// the top byte down, and returns its path for MakeM3ImgRef.
std::string WriteSquare(const std::string& dir, const std::string& name, int size, std::uint32_t argb) {
    plat::Pixmap p;
    p.width = p.height = size;
    p.argb.assign(static_cast<std::size_t>(size * size), argb);
    const std::string path = dir + "/" + name;
    plat::SavePixmapPng(path, p);
    return path;
}

std::string BoardLevelText() {
    std::string rows;
    // Each cell is a quoted string of tile ids, a chip id and sometimes the obstacle id 1. Row 0
    // column 7 gives "3|4 2 1": 1 + 7 % 6 is chip 2, and 7 % 7 == 0 adds the obstacle. Row 1
    // column 0 gives "2 2". Chips side by side or one above the other always differ, so the board
    // starts without a line of equal ones.
    for (int r = 0; r < 9; ++r) {
        rows += "row" + std::to_string(r) + " = ";
        for (int c = 0; c < 9; ++c)
            rows += (c ? ", \"" : "\"") + std::string(r % 2 ? "2" : "3|4") + " " +
                    std::to_string(1 + (r + c) % 6) + ((r + c) % 7 == 0 ? " 1" : "") + "\"";
        rows += "\n";
    }
    return "level {\ndata {\navailableChips = \"1 2 3 4 5 6\"\nsize = 9, 9\n}\ntile {\n" + rows + "}\n}\n";
}

void BM_DrawBoard9x9Software(benchmark::State& state) {
    // Clears away whatever an earlier benchmark in this process left started, before the options
    // below are applied.
    plat::Shutdown();
    plat::StartOptions options;
    options.video = std::getenv("SDL_VIDEODRIVER") ? "" : "offscreen";
    options.renderer = "software";
    options.pace = false;
    if (!plat::Start(options) || !plat::OpenWindow(1024, 768, false)) {
        state.SkipWithError("no video");
        return;
    }
    char tmpl[] = "/tmp/qv_m3bench_XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    TM3Game game;
    game.SetTileSizes(56, 56);
    // These ids, like those of the tiles and the obstacle below, are the ones BoardLevelText
    // writes into its cells; change them together.
    for (int id = 1; id <= 6; ++id) {
        auto cd = std::make_unique<TM3ChipData>();
        cd->id = id;
        // The product wraps at 32 bits, giving each id its own colour: id 2 makes 0xFE204060, and
        // even id 6 keeps an alpha of 0xFA.
        cd->gfx.push_back(
            MakeM3ImgRef(WriteSquare(dir, "c" + std::to_string(id) + ".png", 50, 0xFF102030u * id), 6));
        game.chipsList.push_back(std::move(cd));
    }
    for (int id = 2; id <= 4; ++id) {
        auto td = std::make_unique<TM3TileData>();
        td->id = id;
        td->gfx = MakeM3ImgRef(WriteSquare(dir, "t" + std::to_string(id) + ".png", 56, 0x80406080u), -1);
        game.tilesList.push_back(std::move(td));
    }
    auto chain = std::make_unique<TM3Obstacle>();
    chain->id = 1;
    chain->gfx = MakeM3ImgRef(WriteSquare(dir, "chain.png", 56, 0xC0A0A0A0u), -1);
    game.obstaclesList.push_back(std::move(chain));
    const std::string path = dir + "/level.txt";
    // CreateM3Level takes a path, so the text has to go through a file.
    plat::WriteBytesAtomic(path, BoardLevelText());
    std::unique_ptr<TM3Level> level = CreateM3Level(path, &game, 0);
    game.SetLevel(level.get());
    level->CenterLevelCenterAt(512, 410);
    // Done before the loop so that reading the PNG files is not timed.
    game.draw(); // loads the pictures
    int frame = 0;
    for (auto _ : state) {
        // A background that changes every frame, so the board is really drawn each time rather
        // than found unchanged.
        plat::Clear(0, 0, ++frame & 1);
        game.draw();
        plat::Present();
    }
    // Detaches the level while it still exists: level is declared after game and so is destroyed
    // before it.
    game.SetLevel(nullptr);
    plat::Shutdown();
}
BENCHMARK(BM_DrawBoard9x9Software)->Unit(benchmark::kMicrosecond);

} // namespace
