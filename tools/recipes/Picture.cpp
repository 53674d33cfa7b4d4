/*
 * Turns a float picture into rows of RGBA bytes and hands them to the shared PNG writer, whose
 * success or failure is passed back.
 */
#include "tools/recipes/Picture.h"
#include "tools/PngWrite.h"

#include <png.h>

#include <cmath>

namespace {

// Clamping first keeps values outside 0..1 from wrapping in the cast; 0.5 gives 127.5, rounded to
// 128.
png_byte ToByte(float v) {
    return static_cast<png_byte>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

bool WritePng(const std::string& path, const Picture& picture) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture.w) * picture.h * 4);
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            const Rgba& p = picture.at(x, y);
            std::uint8_t* const out = &rgba[(static_cast<std::size_t>(y) * picture.w + x) * 4];
            out[0] = ToByte(p.r);
            out[1] = ToByte(p.g);
            out[2] = ToByte(p.b);
            out[3] = ToByte(p.a);
        }
    }
    return tools::WriteRgbaPng(path, rgba, picture.w, picture.h, 9);
}
