// Group-file loading speed over a generated file of about 1 MiB.
#include "App/formats/RCMFile.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Appends whole groups until the text reaches the target, so the result is never cut inside a
// group and may run over by part of one. The index in the name keeps the groups distinct.
std::string MakeGroupText(std::size_t target) {
    std::string text;
    for (int g = 0; text.size() < target; ++g) {
        text += "tile" + std::to_string(g) + " {\n";
        text += "\tname = \"tile number " + std::to_string(g) + "\", \"{quoted}\"\n";
        text += "\tsize = 9, 9, 12, -4, 0.5\n";
        text += "\tanim {\n\t\tframes = 1, 2, 3, 4, 5, 6, 7, 8\n\t\tspeed = 0.125\n\t}\n";
        text += "\tpicture = \"[BDIR]gfx/tiles/tile.png\"\n";
        text += "}\n";
    }
    return text;
}

void BM_LoadGroupFile(benchmark::State& state) {
    const std::string text = MakeGroupText(1 << 20);
    // The process id keeps two runs at the same time from overwriting or removing each other's
    // file.
    const std::string path = "/tmp/qv-bench-group-" + std::to_string(::getpid()) + ".txt";
    plat::WriteText(path, text);
    for (auto _ : state) {
        const auto file = LoadRCMFile(path);
        // Looking up one value inside a named group makes the loaded result count as used.
        benchmark::DoNotOptimize(file->getFloat("tile7::size", 1, 0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    std::remove(path.c_str());
}
BENCHMARK(BM_LoadGroupFile)->Unit(benchmark::kMillisecond);

// Parses the same text straight from memory, so the gap to BM_LoadGroupFile is roughly the cost of
// the file access. A new TRCMFile in each pass keeps groups from piling up, and its destruction is
// timed too.
void BM_ReadGroupText(benchmark::State& state) {
    const std::string text = MakeGroupText(1 << 20);
    for (auto _ : state) {
        TRCMFile file;
        file.LoadText(text);
        benchmark::DoNotOptimize(file._grupa._listaGrup.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadGroupText)->Unit(benchmark::kMillisecond);

} // namespace
