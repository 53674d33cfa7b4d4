// Loading a 1 MiB block file, from text in memory and from a file on disk.
#include "App/formats/BlockFile.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Blocks of the shapes the game's data files have: nested blocks, quoted paths, number lists.
std::string MakeBlockText(std::size_t atLeast) {
    std::string text;
    // The length is checked between whole blocks, so the text never ends inside one: it stops at
    // the first block that brings it to atLeast or past it, and overshoots by less than a block.
    for (int i = 0; text.size() < atLeast; ++i) {
        const std::string n = std::to_string(i);
        text += "Unit_" + n + " {\n";
        text += "\tname = \"Unit number " + n + "\"\n";
        text += "\tpos = " + n + ", 20\n";
        text += "\tspeed = 0.75, -1.5\n";
        text += "\tactive = true\n";
        text += "\tAnim {\n";
        text += "\t\tframes = 1, 2, 3, 4, 5, 6, 7, 8\n";
        text += "\t\timg = \"[BDIR]gfx/units/unit" + n + ".png\"\n";
        text += "\t}\n";
        text += "}\n";
    }
    return text;
}

// 1 << 20 is 1,048,576 bytes, the least the text may hold. The real length can be a little more,
// so the byte rates are taken from text.size().
constexpr std::size_t kSize = 1 << 20;

// Loading is measured up to the finished tree; releasing it is measured on its own below.
void BM_ParseBlockText(benchmark::State& state) {
    const std::string text = MakeBlockText(kSize);
    for (auto _ : state) {
        BlockPtr root = ParseBlockText(text, "bench.txt");
        benchmark::DoNotOptimize(root);
        // Freeing the tree stays off the clock. Without the explicit reset root would be destroyed
        // at the end of the iteration, after timing has resumed.
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseBlockText)->Unit(benchmark::kMillisecond);

void BM_ParseAndReleaseBlockText(benchmark::State& state) {
    const std::string text = MakeBlockText(kSize);
    for (auto _ : state) {
        // root is destroyed at the closing brace of each iteration with the clock running, so the
        // time is parsing plus release.
        BlockPtr root = ParseBlockText(text, "bench.txt");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseAndReleaseBlockText)->Unit(benchmark::kMillisecond);

void BM_LoadBlockFile(benchmark::State& state) {
    const std::string text = MakeBlockText(kSize);
    char name[] = "/tmp/qvbench-XXXXXX";
    // mkstemp writes the chosen name over the X's in place, so name has to be a writable array.
    // Only the name is used afterwards: the descriptor is closed and the file is written and read
    // by path.
    const int fd = ::mkstemp(name);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    ::close(fd);
    plat::WriteText(name, text);
    for (auto _ : state) {
        BlockPtr root = LoadBlockFile(name);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    ::unlink(name);
}
BENCHMARK(BM_LoadBlockFile)->Unit(benchmark::kMillisecond);

void BM_SaveBlockText(benchmark::State& state) {
    const std::string text = MakeBlockText(kSize);
    const BlockPtr root = ParseBlockText(text, "bench.txt");
    // Counts the text produced, not the text parsed, since the saved form may differ in length
    // from the source.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        // The children are joined one after another and the root's own ToString2 is not called.
        // out starts empty in each iteration, so growing it is part of the cost.
        for (const BlockPtr& child : root->SubFiles)
            out += child->ToString2("");
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveBlockText)->Unit(benchmark::kMillisecond);

} // namespace
