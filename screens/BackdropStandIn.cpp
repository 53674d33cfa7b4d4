/*
 * Paints the sky as 48 stacked bands that blend a stage's top colour into its bottom one; a stage
 * outside 1 to 5 takes the nearest entry.
 */
#include "screens/BackdropStandIn.h"

#include "platform/Draw.h"

#include <algorithm>
#include <cstdint>

namespace {
struct Sky {
    int top[3], bottom[3];
};
// Giants' hills, the sea, the clouds, the colossus' dusk, Varn's fire.
constexpr Sky kSkies[] = {
    {{70, 120, 60}, {18, 40, 24}}, {{30, 90, 150}, {6, 24, 60}}, {{140, 170, 210}, {50, 70, 120}},
    {{120, 70, 60}, {36, 20, 30}}, {{110, 30, 20}, {30, 8, 12}},
};
constexpr int kBands = 48;
} // namespace

void TBackdropStandIn::Draw() const {
    const Sky& sky = kSkies[std::clamp(Stage, 1, 5) - 1];
    plat::ResetPen();
    plat::Pen& pen = plat::CurrentPen();
    const float bandH = 768.0f / kBands;
    for (int i = 0; i < kBands; ++i) {
        // Dividing by kBands - 1 lets t reach exactly 1, so the last band has the full bottom
        // colour.
        const float t = static_cast<float>(i) / (kBands - 1);
        pen.r = static_cast<std::uint8_t>(sky.top[0] + (sky.bottom[0] - sky.top[0]) * t);
        pen.g = static_cast<std::uint8_t>(sky.top[1] + (sky.bottom[1] - sky.top[1]) * t);
        pen.b = static_cast<std::uint8_t>(sky.top[2] + (sky.bottom[2] - sky.top[2]) * t);
        // Bands lie 16 units apart but are 17 high, so neighbours overlap without a gap.
        plat::FillRect(-171, bandH * static_cast<float>(i), 1366, bandH + 1);
    }
    plat::ResetPen();
}
