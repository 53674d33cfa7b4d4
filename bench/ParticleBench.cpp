// A 1500-particle package with both pools full, advanced and drawn at 1366x768, per renderer.
#include "App/image/Img.h"
#include "bench/BenchSupport.h"
#include "effects/ParticleImages.h"
#include "effects/ParticleSpawn.h"
#include "platform/Draw.h"
#include "platform/Random.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Soft round pictures of the particle list's usual sizes.
std::vector<ImgRef> SoftPictures() {
    std::vector<ImgRef> images;
    // Five pictures, one for each value of i % 5 that FillPools hands out as n; 64 comes twice, so
    // two fifths of the particles use that size.
    for (const int size : {16, 32, 64, 64, 128}) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Pixel centres are mapped to -1..1, so the picture is symmetric: at size 16, x =
                // 0 gives -0.9375 and x = 15 gives 0.9375.
                const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Alpha falls with the square of the distance to the rim: r = 0.5 gives 0.25 *
                // 255, cut to 63. The r < 1 test keeps the corners empty, as the square would grow
                // again past the rim.
                const auto a = static_cast<std::uint32_t>(r < 1 ? (1 - r) * (1 - r) * 255 : 0);
                pixels[static_cast<std::size_t>(y) * size + x] = (a << 24) | 0xFFFFFFu;
            }
        }
        auto img = std::make_shared<TImg>();
        img->image = plat::CreateImage(pixels.data(), size, size, plat::ImageFiltered);
        img->w = static_cast<float>(size);
        img->h = static_cast<float>(size);
        MidHandleImg(*img);
        images.push_back(img);
    }
    return images;
}

void FillPools(TParticlePackage& package) {
    // A fixed seed gives every run the same particles, so timings can be compared.
    plat::SeedRandom(7);
    // Each blend value gets Max_Particles spawns of its own, which fills both pools.
    for (const int blend : {3, 4}) {
        for (int i = 0; i < package.Max_Particles; ++i) {
            // The x range is 1366 wide and centred on 512, so it reaches as far left of 0 as it
            // does right of 1024.
            const int x = plat::RandomInt(-171, 1195), y = plat::RandomInt(0, 768);
            // The huge lifeTime keeps particles from running out during the measured loop, so the
            // load stays the same from frame to frame.
            SpawnParticle({.n = i % 5,
                           .x1 = x,
                           .y1 = y,
                           .x2 = x + plat::RandomInt(-200, 200),
                           .y2 = y - plat::RandomInt(0, 300),
                           .mx1 = x,
                           .my1 = y - 200,
                           .r1 = 255,
                           .g1 = 200,
                           .b1 = 50,
                           .r2 = 255,
                           .g2 = 50,
                           .b2 = 0,
                           .a1 = 1,
                           .a2 = 0.2f,
                           .sx1 = 0.25f,
                           .sx2 = 1,
                           .sy1 = 0.25f,
                           .sy2 = 1.5f,
                           .rot1 = 0,
                           .rot2 = static_cast<float>(plat::RandomInt(-360, 360)),
                           .blend = blend,
                           .lifeTime = 100000000,
                           .package = &package});
        }
    }
}

// The window is declared first so that it outlives the package, which is destroyed before it on
// return.
void DrawFullPackage(benchmark::State& state, const char* renderer) {
    const RendererWindow window(state, renderer);
    if (!window.ok) return;
    ParticleImages = SoftPictures();
    const ParticlePackageRef package = CreateParticlePackage(1500);
    FillPools(*package);
    package->MoveInTime(-0.5f); // every particle half-way through its life
    // The background changes every frame, so nothing is skipped as drawn already.
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(10, 10, 20 + (++frame & 1));
        package->draw();
        plat::Present();
    }
    state.counters["drawn"] = package->Counter;
    // The picture list is global, so it has to be emptied by hand while the window still exists;
    // otherwise the pictures would outlive it and stay behind for the next benchmark.
    ParticleImages.clear();
}

void BM_ParticlePackage1500Software(benchmark::State& state) {
    DrawFullPackage(state, "software");
}
void BM_ParticlePackage1500OpenGL(benchmark::State& state) {
    DrawFullPackage(state, "opengl");
}
// The walk and the updates alone: what every package costs a frame before any pixel is drawn.
void BM_ParticlePackage1500UpdateOnly(benchmark::State& state) {
    // With no pictures in the list there is nothing to draw, so this run opens no window.
    ParticleImages.clear();
    const ParticlePackageRef package = CreateParticlePackage(1500);
    FillPools(*package);
    for (auto _ : state) {
        package->draw();
        benchmark::DoNotOptimize(package->Counter);
    }
    // The pen is shared state that outlasts this function, so it is put back for whatever runs
    // next.
    plat::ResetPen();
}

BENCHMARK(BM_ParticlePackage1500Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlePackage1500OpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticlePackage1500UpdateOnly)->Unit(benchmark::kMicrosecond);

} // namespace
