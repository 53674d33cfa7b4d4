// A screen of 50 widgets updated and drawn each frame on the software renderer.
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "App/scene/UIImage.h"
#include "App/scene/UIText.h"
#include "App/shell/Screen.h"
#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

plat::ImageRef Picture(int w, int h, std::uint32_t argb) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), argb);
    return plat::CreateImage(pixels.data(), w, h);
}

// 20 pictures, 15 glow buttons, 10 text buttons and 5 texts, some of them sliding in, the mouse
// over two buttons so that their glow is drawn too.
struct MenuScreen {
    explicit MenuScreen(const plat::FontRef& font) {
        const plat::ImageRef tile = Picture(64, 64, 0xff3060a0u);
        const plat::ImageRef button = Picture(96, 32, 0xc0a0c0e0u);
        const auto style = [&font](int r, int g, int b) {
            return NewTextClass(font, NewRGB(r, g, b), nullptr, NewDim(2, 2, 0.5f, 0));
        };
        const TextClassStates states = {style(255, 255, 0), style(255, 255, 255), style(255, 0, 0),
                                        style(100, 100, 100)};
        for (int i = 0; i < 20; ++i)
            CreateUIImage(tile, static_cast<float>(40 + (i % 10) * 90),
                          static_cast<float>(40 + (i / 10) * 90), &screen);
        for (int i = 0; i < 15; ++i) {
            const auto glow = CreateUILightButton(button, static_cast<float>(40 + (i % 5) * 120),
                                                  static_cast<float>(260 + (i / 5) * 50), &screen);
            if (i % 3 == 0) glow->MoveIn(i % 8, 0.01f, 0);
        }
        for (int i = 0; i < 10; ++i)
            CreateUITextButton("Option " + std::to_string(i), static_cast<float>(700 + (i % 2) * 160),
                               static_cast<float>(260 + (i / 2) * 60), 150, 40, &screen, states);
        for (int i = 0; i < 5; ++i)
            CreateUIText("Score 12345 of level " + std::to_string(i), 40, static_cast<float>(450 + i * 50),
                         600, 40, &screen, states[0]);
        screen.Calculate();
        Mouse.x = 50;
        Mouse.y = 270;
    }
    TScreen screen;
};

void SceneFrame(benchmark::State& state) {
    const FontWindow window(state);
    if (!window.ok) return;
    FrameDelta = 1;
    MenuScreen menu(window.font);
    // The background changes every frame, so nothing is skipped as drawn already.
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(40, 60, 90 + (++frame & 1));
        menu.screen.Update();
        plat::ResetPen();
        menu.screen.Draw();
        plat::Present();
    }
    state.counters["widgets"] = static_cast<double>(menu.screen.Objects.size());
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMillisecond);

// The same screen's update alone: the widget logic without any drawing.
void SceneUpdate(benchmark::State& state) {
    const FontWindow window(state);
    if (!window.ok) return;
    FrameDelta = 1;
    MenuScreen menu(window.font);
    for (auto _ : state)
        menu.screen.Update();
}
BENCHMARK(SceneUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
