#pragma once
// What the benchmarks share: a window on a chosen renderer, the game's font, and a quiet
// standard output.
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

// The engine files report each animated kind's frame count; those lines go nowhere while one lives.
class QuietStdout {
public:
    QuietStdout() : saved_(dup(1)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(saved_, 1);
        close(saved_);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_;
};

// The game's own font2 beside the binaries, else the file it is copied from.
inline std::string Font2Path() {
    const std::string built = plat::ProgramFolder() + "/../Game/gfx/font2.ttf";
    if (plat::FileExists(built)) return built;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// The software renderer on the dummy driver at 1024x768, unpaced.
struct SoftwareWindow {
    SoftwareWindow() {
        plat::StartOptions options;
        options.video = "dummy";
        options.renderer = "software";
        options.pace = false;
        ok = plat::Start(options) && plat::OpenWindow(1024, 768, false);
        plat::SetView({{1024, 768}, {0, 0}, {0, 0, 0, 0}});
        plat::ResetPen();
    }
    ~SoftwareWindow() { plat::Shutdown(); }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;
    bool ok = false;
};

// The software window with the game's font at 24 pixels; without either the benchmark is skipped
// and ok stays false.
struct FontWindow {
    explicit FontWindow(benchmark::State& state) {
        if (!window.ok || !font) {
            state.SkipWithError("no software renderer or font");
            return;
        }
        ok = true;
    }
    const SoftwareWindow window;
    const plat::FontRef font = plat::LoadFont(Font2Path(), 24);
    bool ok = false;
};

// A 1366x768 window on `renderer`, unpaced, the 1024x768 view fitted into it. When there is no
// video or the renderer asked for is not the one made, the benchmark is skipped and ok stays false.
struct RendererWindow {
    RendererWindow(benchmark::State& state, const char* renderer) {
        plat::Shutdown();
        plat::StartOptions options;
        options.video = std::getenv("SDL_VIDEODRIVER") ? "" : "offscreen";
        options.renderer = renderer;
        options.pace = false;
        if (!plat::Start(options) || !plat::OpenWindow(1366, 768, false)) {
            state.SkipWithError("no video");
            return;
        }
        if (plat::RendererName() != renderer) {
            state.SkipWithError("renderer unavailable");
            plat::Shutdown();
            return;
        }
        plat::SetFittedView({1024, 768}, 2);
        ok = true;
    }
    ~RendererWindow() {
        if (!ok) return;
        plat::ResetPen();
        plat::Shutdown();
    }
    RendererWindow(const RendererWindow&) = delete;
    RendererWindow& operator=(const RendererWindow&) = delete;
    bool ok = false;
};
