// A boss drawn one frame as the fight draws it: its figure in its idle animation at the fighting
// place, shaking, then its hit-point bar; each of the five shipped bosses, per renderer, against
// the same frame without a boss.
#include "bench/BenchSupport.h"
#include "screens/Monster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<TMonster> MakeBoss(int id) {
    switch (id) {
    case 1:
        return std::make_unique<TCollosus>();
    case 2:
        return std::make_unique<TGriffinAndAres>();
    case 3:
        return std::make_unique<TGriffin>();
    case 4:
        return std::make_unique<TKraken>();
    default:
        return std::make_unique<TKronos>();
    }
}

void DrawMonster(benchmark::State& state, const char* renderer) {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(QV_GAME_DIR).parent_path(), ec);
    if (ec || !plat::FileExists("Game/gfx/Characters/KronosChar/vectors.avo")) {
        state.SkipWithError("Game/ ships no bosses");
        return;
    }
    const RendererWindow window(state, renderer);
    if (!window.ok) return;
    std::unique_ptr<TMonster> boss;
    {
        const QuietStdout quiet;
        boss = MakeBoss(std::max(static_cast<int>(state.range(0)), 1));
        LoadMonsterBarImages();
    }
    boss->Reset();
    boss->y = boss->EndY;
    boss->State = 1;
    boss->CurrHitPoints = 4;
    boss->Shake(5, 0.3f, 0);
    int drawn = 0;
    const bool withBoss = state.range(0) > 0;
    for (auto _ : state) {
        // A renderer may only queue the draws: the frame is cleared and shown each time, and
        // the run without a boss measures what that costs alone. The background changes every
        // frame, so nothing is skipped as drawn already.
        plat::Clear(20, 30, 40 + (drawn & 1));
        if (withBoss) {
            boss->UpdateZatrzas();
            boss->Draw();
        }
        plat::Present();
        if (++drawn % 64 == 0) boss->Shake(5, 0.3f, 0);
    }
    state.counters["nodes"] = static_cast<double>(boss->Obj->AllVectors.size());
    boss.reset();
    MonsterBarImages = {};
}

void BM_MonsterDrawSoftware(benchmark::State& state) {
    DrawMonster(state, "software");
}
void BM_MonsterDrawOpenGL(benchmark::State& state) {
    DrawMonster(state, "opengl");
}

} // namespace

// Argument: the boss id, 0 for the empty frame.
BENCHMARK(BM_MonsterDrawSoftware)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonsterDrawOpenGL)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
