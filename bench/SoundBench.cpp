// The sound work that happens inside a frame: one loading step (one effect) and the first
// request of a piece of music, which reads its headers and starts it (long pieces decode as
// they play). Each must stay well inside a frame.
#include "App/base/Paths.h"
#include "App/sound/Sound.h"
#include "platform/Audio.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

const std::string kGame = std::string(QV_GAME_DIR) + "/";

const char* const kMusic[] = {"level1", "boss", "menu", "win", "lose"};

// The first request of a piece: loaded, then started. Music cues at a screen change run
// while the screen is black; the two jingles start mid-level, inside a frame.
void BM_FirstMusicRequest(benchmark::State& state) {
    plat::StartAudio("dummy");
    const std::string path = kGame + "sfx/music/" + kMusic[state.range(0)] + ".ogg";
    state.SetLabel(kMusic[state.range(0)]);
    for (auto _ : state) {
        const plat::SoundRef sound = plat::LoadSound(path);
        const plat::Channel channel = plat::StartPaused(sound, true);
        plat::Resume(channel);
        benchmark::DoNotOptimize(channel);
        state.PauseTiming();
        plat::Stop(channel);
        state.ResumeTiming();
    }
    plat::StopAudio();
}
BENCHMARK(BM_FirstMusicRequest)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Loading alone, for the longest piece: its headers only, as it is decoded while it plays.
void BM_DecodeMusic(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::LoadSound(kGame + "sfx/music/level1.ogg"));
}
BENCHMARK(BM_DecodeMusic)->Unit(benchmark::kMillisecond);

// Every loading step of the shipped catalogue, from the first effect to the last.
void BM_LoadAllEffects(benchmark::State& state) {
    const std::string saved = BDIR;
    BDIR = kGame;
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GlobalSnd = TGlobalSnd{};
        GlobalSnd.Setup();
        state.ResumeTiming();
        steps = 0;
        while (GlobalSnd.LoadSingleSound() == 0)
            ++steps;
    }
    state.counters["steps"] = steps;
    GlobalSnd = TGlobalSnd{};
    BDIR = saved;
}
BENCHMARK(BM_LoadAllEffects)->Unit(benchmark::kMillisecond);

} // namespace
