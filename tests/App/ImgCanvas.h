#pragma once
// A small software-rendered window for the picture and text tests, with pixels read back.
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/support/Pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

// A 24-bit TGA stored top row first: a picture without an alpha channel.
inline std::string Tga24(int w, int h, const std::vector<std::uint32_t>& rgb) {
    std::string out(18, '\0');
    out[2] = 2;
    out[12] = static_cast<char>(w & 255);
    out[13] = static_cast<char>(w >> 8);
    out[14] = static_cast<char>(h & 255);
    out[15] = static_cast<char>(h >> 8);
    out[16] = 24;
    out[17] = 0x20;
    for (const std::uint32_t p : rgb) {
        out += static_cast<char>(Blue(p));
        out += static_cast<char>(Green(p));
        out += static_cast<char>(Red(p));
    }
    return out;
}

struct LitBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
};

// Pixels brighter than `threshold` on any channel inside [x0, x1) x [y0, y1).
inline LitBox FindLit(const plat::Pixmap& frame, int threshold = 0, int x0 = 0, int y0 = 0, int x1 = -1,
                      int y1 = -1) {
    LitBox box;
    if (x1 < 0) x1 = frame.width;
    if (y1 < 0) y1 = frame.height;
    for (int y = std::max(0, y0); y < std::min(y1, frame.height); ++y) {
        for (int x = std::max(0, x0); x < std::min(x1, frame.width); ++x) {
            const std::uint32_t p = frame.at(x, y);
            if (std::max({Red(p), Green(p), Blue(p)}) <= threshold) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

class Canvas : public testing::Test {
protected:
    static constexpr int kW = 320, kH = 240;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenTestWindow("dummy", "software", kW, kH));
        plat::CurrentPen().font = nullptr;
        plat::Clear(0, 0, 0);
    }
    void TearDown() override { plat::Shutdown(); }
};

} // namespace qvtest
