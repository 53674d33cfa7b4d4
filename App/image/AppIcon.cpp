/*
 * Paints a 64 by 64 RGBA picture pixel by pixel and keeps it for the life of the program. A
 * slanted distance from the centre decides coverage, the side of the centre decides brightness,
 * and AppIcon hands out the one stored result.
 */
#include "App/image/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace {
// A faceted violet gem on a clear ground: lighter facets towards the top left, a soft edge.
TAppIcon DrawIcon() {
    constexpr int size = 64;
    TAppIcon icon;
    icon.width = icon.height = size;
    icon.rgba.assign(size * size * 4, 0);
    // The centre is 31.5, between two pixels, so the diamond outline is symmetrical.
    const float c = (size - 1) * 0.5f, radius = 29.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x - c, dy = y - c;
            const float edge = radius - (std::abs(dx) + std::abs(dy) * 1.15f);
            if (edge <= -1.0f) continue;
            const float alpha = std::clamp(edge + 0.5f, 0.0f, 1.0f);
            const bool inner = std::abs(dx) + std::abs(dy) * 1.15f < radius * 0.45f;
            // Outside the inner facet the top left gets 0.95, the bottom right 0.45 and the other
            // two quarters 0.7.
            float light = inner ? 1.0f : (dx < 0 ? 0.8f : 0.55f) + (dy < 0 ? 0.15f : -0.1f);
            const float glint = std::exp(-((dx + 8) * (dx + 8) + (dy + 10) * (dy + 10)) / 30.0f);
            light = std::clamp(light + glint * 0.6f, 0.0f, 1.4f);
            unsigned char* const p = &icon.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // The cap is needed because light reaches 1.4: blue would be 322, which does not fit a
            // byte.
            p[0] = static_cast<unsigned char>(std::min(255.0f, 150 * light + 60 * glint));
            p[1] = static_cast<unsigned char>(std::min(255.0f, 70 * light + 120 * glint));
            p[2] = static_cast<unsigned char>(std::min(255.0f, 230 * light));
            p[3] = static_cast<unsigned char>(255 * alpha);
        }
    }
    return icon;
}
} // namespace

// Drawn on the first call; later calls return the same object.
const TAppIcon& AppIcon() {
    static const TAppIcon icon = DrawIcon();
    return icon;
}
