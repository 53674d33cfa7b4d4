// 1,000 turned, scaled, alpha-blended 64x64 sprites a frame at 1366x768, per renderer.
#include "bench/BenchSupport.h"
#include "platform/Draw.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

void DrawSprites(benchmark::State& state, const char* renderer) {
    const RendererWindow window(state, renderer);
    if (!window.ok) return;
    std::vector<std::uint32_t> pixels(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // d is the distance from the centre in steps along x and y, which makes the picture a
            // diamond: alpha is 255 at d = 0, 38 at d = 31 and 0 from 32 on.
            const int d = std::abs(x - 32) + std::abs(y - 32);
            const int a = d < 32 ? 255 - d * 7 : 0;
            pixels[static_cast<std::size_t>(y) * 64 + x] = (static_cast<std::uint32_t>(a) << 24) |
                                                           (static_cast<std::uint32_t>(x * 4) << 16) |
                                                           (y * 4u << 8) | 200u;
        }
    }
    // Declared after window, so it is released before window's destructor shuts the platform down.
    const plat::ImageRef sprite = plat::CreateImage(pixels.data(), 64, 64, plat::ImageFiltered);
    plat::MidHandle(*sprite);
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(20, 30, 40);
        for (int i = 0; i < 1000; ++i) {
            plat::Pen& pen = plat::CurrentPen();
            pen.blend = plat::Blend::Alpha;
            // Neighbouring sprites stand 37 degrees apart and each turns 3 degrees a frame, so no
            // two successive frames are alike.
            pen.rotation = static_cast<float>((i * 37 + frame * 3) % 360);
            // Seven scales from 0.5 to 1.7, so the 64-pixel sprite is drawn between 32 and about
            // 109 pixels wide.
            const float s = 0.5f + static_cast<float>(i % 7) * 0.2f;
            pen.scale = {s, s};
            pen.alpha = 0.3f + static_cast<float>(i % 5) * 0.15f;
            // 171 is half of 1366 - 1024: x runs from -171 to 1194, past both sides of the
            // 1024-wide view.
            plat::DrawImage(*sprite, static_cast<float>((i * 97) % 1366 - 171),
                            static_cast<float>((i * 53) % 768));
        }
        plat::Present();
        ++frame;
    }
}

void BM_Sprites1000Software(benchmark::State& state) {
    DrawSprites(state, "software");
}
void BM_Sprites1000OpenGL(benchmark::State& state) {
    DrawSprites(state, "opengl");
}

BENCHMARK(BM_Sprites1000Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites1000OpenGL)->Unit(benchmark::kMillisecond);

} // namespace
