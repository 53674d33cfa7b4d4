// The heaviest recipes, spawned into packages of their callers' sizes; and a town sparkle pass.
#include "App/base/FrameTime.h"
#include "effects/EffectRecipes.h"
#include "effects/ParticleSpawn.h"
#include "effects/TownSparkles.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

namespace {

// A monster's defeat: 823 particles into the main game screen's 4000-per-pool package.
void BM_MonsterDefeatSpawn(benchmark::State& state) {
    plat::SeedRandom(1);
    const ParticlePackageRef package = CreateParticlePackage(4000);
    for (auto _ : state) {
        EffectMonsterDefeat(512, 384, package.get());
        state.PauseTiming();
        ClearParticles(package.get());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MonsterDefeatSpawn);

// A cross-fire chip: four arms of 64 flames each.
void BM_CrossFireSpawn(benchmark::State& state) {
    plat::SeedRandom(2);
    const ParticlePackageRef package = CreateParticlePackage(4000);
    for (auto _ : state) {
        for (const float angle : {-90.0f, 0.0f, 90.0f, 180.0f})
            EffectCrossFire(512, 384, angle, 160, 500, 64, 200, package.get());
        state.PauseTiming();
        ClearParticles(package.get());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CrossFireSpawn);

// The town's sparkles at their steady count over an all-allowing mask, without a window.
void BM_TownSparklesPass(benchmark::State& state) {
    plat::SeedRandom(3);
    FrameDelta = 1;
    TownCoverPixmap.width = 594;
    TownCoverPixmap.height = 242;
    TownCoverPixmap.argb.assign(594u * 242u, 0xFFFFFFFFu);
    for (int i = 0; i < 340; ++i)
        TTownSparkle::AddNew();
    for (auto _ : state) {
        TownSparkleNextTime = 1 << 30;
        for (int i = 0; i < 10; ++i)
            TTownSparkle::AddNew();
        TTownSparkle::DrawAll();
    }
    TownSparklesList.clear();
    TownCoverPixmap = {};
}
BENCHMARK(BM_TownSparklesPass);

} // namespace
