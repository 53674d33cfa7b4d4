// The board in play, without drawing: a whole cascade from a swap that lines up five to rest
// (with the mean cost of its frames), and one update of a busy 9 x 9 board mid-cascade.
#include "App/base/FrameTime.h"
#include "bench/BenchSupport.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3Drop.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Host.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/match3/BoardDriver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// 9 x 9 with creators along the top; (4, 2) swapped with (3, 2) makes five in row 4.
std::string CascadeLevel() {
    static const char* const rows[9] = {"1 2 3 4 5 6 1 2 3", "2 3 4 5 6 1 2 3 4", "3 4 5 6 1 2 3 4 5",
                                        "4 5 1 1 2 3 4 5 6", "1 1 2 1 1 4 5 6 1", "6 1 2 3 4 5 6 1 2",
                                        "1 2 3 4 5 6 1 2 3", "2 3 4 5 6 1 2 3 4", "3 4 5 6 1 2 3 4 5"};
    std::string text =
        "level {\n\tdata {\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t\tsize = 9, 9\n\t}\n\ttile {\n";
    for (int r = 0; r < 9; ++r) {
        text += "\t\trow" + std::to_string(r) + " = ";
        for (int c = 0; c < 9; ++c)
            text += std::string(c ? ", " : "") + "\"1 " + rows[r][c * 2] + "\"";
        text += "\n";
    }
    text += "\t}\n\tcreators {\n\t\ti = 9\n";
    for (int c = 0; c < 9; ++c)
        text += "\t\tc" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
    return text + "\t}\n}\n";
}

struct Rig {
    Rig() {
        std::filesystem::current_path(std::filesystem::path(QV_GAME_DIR).parent_path());
        {
            const QuietStdout quiet;
            engine = CreateM3GameFromData();
        }
        path = std::filesystem::temp_directory_path() / "qv_m3_cascade.txt";
        plat::WriteBytesAtomic(path.string(), CascadeLevel());
        plat::SetClockForTests([this] { return wall; });
        PauseAppClock();
        FrameDelta = 1.0f;
    }
    ~Rig() {
        std::filesystem::remove(path);
        plat::SetClockForTests({});
    }

    // A fresh board on the host, centred and placed.
    std::unique_ptr<TM3Level> Fresh(m3test::DriverHost& host) {
        m3test::ClearBoardLists();
        MainGame = &host;
        plat::SeedRandom(3);
        std::unique_ptr<TM3Level> level = CreateM3Level(path.string(), engine.get(), 0);
        engine->SetLevel(level.get());
        engine->MoveLevelCenterToPosition(512, 384);
        engine->Calculate();
        return level;
    }

    void Free(std::unique_ptr<TM3Level> level) {
        engine->ClearPairs();
        engine->SetLevel(nullptr);
        level->Free();
        MainGame = nullptr;
    }

    // The board's step and the positions its drawing would take.
    void Frame() {
        wall += 17;
        engine->update();
        engine->Calculate();
        UpdateDrops(engine->dropsList);
        UpdateFantoms();
    }

    // Runs the cascade of one fresh board to rest; returns its frames.
    int Cascade(benchmark::State& state) {
        state.PauseTiming();
        m3test::DriverHost host(*engine);
        std::unique_ptr<TM3Level> level = Fresh(host);
        state.ResumeTiming();
        engine->SwapTiles(level->GetTileByPosition(3, 2), level->GetTileByPosition(4, 2));
        int frames = 0;
        for (; frames < 2000 && (frames < 3 || !engine->isBoardSettled()); ++frames)
            Frame();
        state.PauseTiming();
        Free(std::move(level));
        state.ResumeTiming();
        return frames;
    }

    // The time of one update of a board whose lower five rows were blown away, taken once most
    // of the chips above and the refill are falling.
    double BusyUpdate() {
        m3test::DriverHost host(*engine);
        std::unique_ptr<TM3Level> level = Fresh(host);
        for (int r = 4; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                level->GetTileByPosition(r, c)->chip->Destroy(0, 0);
        const auto falling = [&] {
            int n = 0;
            for (const auto& t : level->tile)
                n += t->chip && t->chip->isFalling();
            return n;
        };
        for (int frames = 0; frames < 200 && falling() < 30; ++frames)
            Frame();
        const auto start = std::chrono::steady_clock::now();
        engine->update();
        const auto end = std::chrono::steady_clock::now();
        Free(std::move(level));
        return std::chrono::duration<double>(end - start).count();
    }

    std::unique_ptr<TM3Game> engine;
    std::filesystem::path path;
    int wall = 100000;
};

void BM_CascadeFiveToRest(benchmark::State& state) {
    Rig rig;
    std::int64_t frames = 0;
    for (auto _ : state)
        frames += rig.Cascade(state);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    // The mean time of one frame of the cascade, in seconds.
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CascadeFiveToRest)->Unit(benchmark::kMicrosecond);

void BM_BusyFrameUpdate9x9(benchmark::State& state) {
    Rig rig;
    for (auto _ : state)
        state.SetIterationTime(rig.BusyUpdate());
}
BENCHMARK(BM_BusyFrameUpdate9x9)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
