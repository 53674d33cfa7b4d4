// A wrapped paragraph in an outlined, shadowed style on the software renderer, glyphs cached.
#include "App/text/FontText.h"
#include "App/text/TextStylePaint.h"
#include "App/text/TextStyles.h"
#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// 300 characters.
constexpr const char* kParagraph =
    "The tide carried the small boats past the harbour wall while gulls wheeled over the market, "
    "and every stall keeper called the price of fish, rope and lamp oil into the wind; nobody "
    "listened, for the bells of the old tower had begun to ring the hour, and the late ferry was "
    "far out on the grey waters.";
static_assert(std::string_view(kParagraph).size() == 300);

void EmptyFrame(benchmark::State& state) {
    const SoftwareWindow window;
    if (!window.ok) {
        state.SkipWithError("no software renderer");
        return;
    }
    // The background changes every frame, so nothing is skipped as drawn already.
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(40, 60, 90 + (++frame & 1));
        plat::Present();
    }
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

void OutlinedParagraphFrame(benchmark::State& state) {
    const FontWindow window(state);
    if (!window.ok) return;
    // Layer by layer: six text draws a glyph.
    SetTextRasteriser(nullptr);
    const TextClassRef style =
        NewTextClass(window.font, NewRGB(255, 255, 255), NewRGB(0, 0, 0), NewDim(2, 2, 0.5f, 0));
    const FormatedTextRef text = CreateFormatedText(kParagraph, window.font, 600, 0);
    // The background changes every frame, so nothing is skipped as drawn already.
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(40, 60, 90 + (++frame & 1));
        text->DrawWithTextClass(100, 100, style, 1);
        plat::Present();
    }
    state.counters["lines"] = static_cast<double>(text->lines);
    SetTextRasteriser(plat::TextPixmap);
}
BENCHMARK(OutlinedParagraphFrame)->Unit(benchmark::kMillisecond);

// The same paragraph with each line's layers painted once into one picture.
void PaintedParagraphFrame(benchmark::State& state) {
    const FontWindow window(state);
    if (!window.ok) return;
    SetTextRasteriser(plat::TextPixmap);
    const TextClassRef style =
        NewTextClass(window.font, NewRGB(255, 255, 255), NewRGB(0, 0, 0), NewDim(2, 2, 0.5f, 0));
    const FormatedTextRef text = CreateFormatedText(kParagraph, window.font, 600, 0);
    text->DrawWithTextClass(100, 100, style, 1);
    // The background changes every frame, so nothing is skipped as drawn already.
    int frame = 0;
    for (auto _ : state) {
        plat::Clear(40, 60, 90 + (++frame & 1));
        text->DrawWithTextClass(100, 100, style, 1);
        plat::Present();
    }
}
BENCHMARK(PaintedParagraphFrame)->Unit(benchmark::kMillisecond);

} // namespace
