// The bolt's segment pictures: a round cap ending on the segment's start and a one pixel wide
// body stretched along the segment. White on transparency: the bolt tints them and adds them.
#include "tools/m3gfx/Pictures.h"

#include <cmath>

namespace m3gfx {

namespace {

constexpr int kHeight = 16;
// The outermost rows stay clear, so a stretched body never shows a hard edge.
constexpr double kReach = kHeight / 2.0 - 1;

// Opacity across the bolt: a hot core in a soft glow.
double Glow(const double d) {
    if (d >= kReach) return 0;
    const double t = 1 - d / kReach;
    return Clamp01(std::exp(-std::pow(d / 1.6, 2)) + 0.55 * t * t);
}

} // namespace

bool MakeLightningLines(const std::string& folder) {
    // The cap's last column is the body's profile, so the two join without a seam.
    const int capW = kHeight / 2;
    const double end = capW / 2.0 - 1; // the last column's left edge
    const Picture cap = Paint(capW, kHeight, [end](double x, double y) {
        return Col(255, 255, 255, Glow(x >= end ? std::abs(y) : std::hypot(x - end, y)));
    });
    const Picture body =
        Paint(1, kHeight, [](double, double y) { return Col(255, 255, 255, Glow(std::abs(y))); });
    bool ok = WritePng(folder + "/line0.png", cap);
    ok = WritePng(folder + "/line1.png", body) && ok;
    ok = WritePng(folder + "/line2.png", body) && ok;
    return ok;
}

} // namespace m3gfx
