// Makes the stage backdrops' pictures under the game folder given as the first argument. The
// stages paint on their own threads; the bubble picture is written last, as the build's marker.
#include "tools/backdropgen/Scenes.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

bool Bubble(const std::string& path) {
    bdgen::Canvas c(32, 32);
    cairo_t* cr = c.cr;
    cairo_pattern_t* body = cairo_pattern_create_radial(13, 12, 2, 16, 16, 14);
    cairo_pattern_add_color_stop_rgba(body, 0, 0.85, 0.95, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(body, 0.75, 0.70, 0.90, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.95, 1, 1, 0.95);
    cairo_arc(cr, 16, 16, 13.5, 0, 6.2832);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    bdgen::SoftEllipse(cr, 11.5, 10.5, 4.5, 3.2, {1, 1, 1}, 0.95);
    return c.SavePng(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
        return 1;
    }
    const std::string game = std::string(argv[1]) + "/";
    bool (*const painters[])(const std::string&) = {bdgen::PaintGiants, bdgen::PaintWater, bdgen::PaintClouds,
                                                    bdgen::PaintColosus, bdgen::PaintVarnholm};
    std::atomic<bool> ok{true};
    std::vector<std::thread> threads;
    for (const auto painter : painters)
        threads.emplace_back([&ok, &game, painter] {
            if (!painter(game)) ok = false;
        });
    for (std::thread& t : threads)
        t.join();
    if (!ok || !Bubble(game + "gfx/Effects/bouble.png")) {
        std::fprintf(stderr, "backdrops: a picture could not be written\n");
        return 1;
    }
    return 0;
}
