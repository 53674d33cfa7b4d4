#pragma once
// A straight-alpha RGBA picture made in code, and its PNG writer.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1, not premultiplied
};

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Picture(int width, int height, Rgba fill = {})
        : w(width), h(height), px(static_cast<std::size_t>(w) * h, fill) {}
    Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
    const Rgba& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
    // Source over destination.
    void over(int x, int y, Rgba src) {
        Rgba& d = at(x, y);
        const float a = src.a + d.a * (1 - src.a);
        if (a <= 0) {
            d = {d.r, d.g, d.b, 0};
            return;
        }
        d.r = (src.r * src.a + d.r * d.a * (1 - src.a)) / a;
        d.g = (src.g * src.a + d.g * d.a * (1 - src.a)) / a;
        d.b = (src.b * src.a + d.b * d.a * (1 - src.a)) / a;
        d.a = a;
    }
};

// 8 bits a channel; the colour of fully transparent pixels is kept as given.
bool WritePng(const std::string& path, const Picture& picture);
