// Makes the loading screen's pictures and the screen change's iris and spinner. The same
// program always writes the same bytes.
//   qv_make_loading_pictures <game folder>
#include "tools/JpegWrite.h"
#include "tools/PngWrite.h"
#include "tools/m3gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using m3gfx::Clamp01;
using m3gfx::Noise;
using m3gfx::Smooth;

constexpr double kPi = std::numbers::pi;

// Straight colour, not premultiplied: WritePng stores the channels as they are. Alpha defaults to
// 1, so a literal of three numbers is opaque.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

struct Picture {
    int w = 0, h = 0;
    std::vector<Rgba> px;
    Picture(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height) {}
    // Rows run from the top down, with no bounds check: x and y must lie inside the picture.
    Rgba& at(int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; }
};

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::uint8_t Byte(double v) {
    // Clamped before the cast, since a value above 1 would otherwise wrap round to a dark byte.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

bool WritePng(const std::filesystem::path& path, Picture& pic) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(pic.w) * pic.h * 4);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const Rgba& p = pic.at(x, y);
            std::uint8_t* const out = &rgba[(static_cast<std::size_t>(y) * pic.w + x) * 4];
            out[0] = Byte(p.r);
            out[1] = Byte(p.g);
            out[2] = Byte(p.b);
            out[3] = Byte(p.a);
        }
    }
    return tools::WriteRgbaPng(path.string(), rgba, pic.w, pic.h);
}

// No pixel of the JPEG may come out exactly black: the default image flags would mask it.
bool WriteJpeg(const std::filesystem::path& path, Picture& pic) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pic.w) * pic.h * 3);
    for (std::size_t i = 0; i < pic.px.size(); ++i) {
        rgb[i * 3 + 0] = std::max<std::uint8_t>(Byte(pic.px[i].r), 24);
        rgb[i * 3 + 1] = std::max<std::uint8_t>(Byte(pic.px[i].g), 24);
        rgb[i * 3 + 2] = std::max<std::uint8_t>(Byte(pic.px[i].b), 24);
    }
    return tools::WriteRgbJpeg(path.string(), rgb, pic.w, pic.h);
}

// A dusk over the sea with two rows of hills and a keep on the far one: 1366 x 768, its middle
// 1024 columns are the design area.
Picture Back() {
    // The design area is columns 171 to 1194, so the keep (from x = 366) and the sun's centre (x =
    // 900) both fall inside it. Layers are painted back to front, each replacing or tinting c:
    // sky, sun, clouds, far hills with the keep, near hills.
    Picture pic(1366, 768);
    const Rgba skyTop{0.10, 0.12, 0.30}, skyLow{0.85, 0.48, 0.30};
    const Rgba farHill{0.22, 0.18, 0.34}, nearHill{0.13, 0.16, 0.22};
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const double u = x / 1366.0, v = y / 768.0;
            Rgba c = Mix(skyTop, skyLow, Smooth(0.0, 0.75, v));
            // A low sun behind the far hills.
            const double dx = (x - 900) / 1366.0, dy = (y - 470) / 768.0;
            // The offsets are fractions of the width and height, so the glow is an ellipse: it
            // falls to 1/e about 176 pixels sideways but 99 pixels up or down.
            const double sun = std::exp(-(dx * dx + dy * dy) * 60);
            c = Mix(c, Rgba{1.0, 0.85, 0.55}, sun * 0.8);
            // Faint clouds.
            const double cloud = Smooth(0.55, 0.8, Noise(u * 6, v * 14, 3)) * Smooth(0.65, 0.2, v);
            c = Mix(c, Rgba{0.95, 0.70, 0.60}, cloud * 0.35);
            const double far = 520 + 40 * std::sin(u * 7.0) + 25 * Noise(u * 12, 0.5, 5) * 2;
            // The keep is three overlapping blocks: the body, a wider and lower base, and a narrow
            // tower. Heights are measured up from the ridge in the same column, so the keep stays
            // rooted in the hill if the ridge line changes.
            bool keep = x > 380 && x < 430 && y > far - 110;
            keep = keep || (x > 365 && x < 445 && y > far - 60);
            keep = keep || (x > 392 && x < 418 && y > far - 150);
            if (y > far || keep) c = Mix(farHill, skyLow, 0.15 * (1 - v));
            // The windows are a band 80 to 95 pixels above the ridge. The integer division groups
            // columns by six and lights every third group, for example 396 to 401 and then 414 to
            // 419.
            if (keep && y > far - 95 && y < far - 80 && ((x / 6) % 3 == 0)) c = Rgba{0.95, 0.75, 0.35};
            const double near = 610 + 35 * std::sin(u * 4.0 + 1.2) + 30 * Noise(u * 9, 1.5, 8);
            // Comes last so that the near hills hide whatever lies behind them.
            if (y > near) c = Mix(nearHill, Rgba{0.20, 0.26, 0.22}, Noise(u * 40, v * 40, 9) * 0.5);
            pic.at(x, y) = c;
        }
    }
    return pic;
}

// A framed plate of 400 x 100 whose trough takes the 342 x 40 bar at pixel (29, 31).
Picture BarPanel() {
    Picture pic(400, 100);
    const Rgba frame{0.42, 0.30, 0.16}, edge{0.78, 0.62, 0.30}, trough{0.08, 0.07, 0.09};
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            // Distance inside a rounded rectangle inset by 4 with corner radius 18.
            const double qx = std::max(std::abs(x + 0.5 - 200) - (200 - 4 - 18), 0.0);
            const double qy = std::max(std::abs(y + 0.5 - 50) - (50 - 4 - 18), 0.0);
            // Signed distance to the plate's edge, negative inside. Only the part of a point's
            // offset beyond the straight stretch counts: at x = 399 on the middle rows, 199.5 -
            // 178 = 21.5, less the radius 18, is 3.5 outside and so transparent. Deep inside it
            // stays at -18.
            const double outside = std::sqrt(qx * qx + qy * qy) - 18;
            Rgba c = frame;
            c = Mix(c, Rgba{0.55, 0.40, 0.22}, Noise(x / 7.0, y / 3.0, 11) * 0.4);
            c = Mix(c, edge, Smooth(-6, -1, outside));
            c.a = Smooth(1, -1, outside);
            // The trough is 348 x 46 and its rim takes 2 pixels a side, leaving 344 x 42 from (28,
            // 30). The bar at (29, 31) therefore has one dark pixel round it; move these numbers
            // together with the bar's size or place.
            const bool inTrough = x >= 26 && x < 374 && y >= 28 && y < 74;
            if (inTrough) c = Rgba{trough.r, trough.g, trough.b, 1};
            const bool rim = inTrough && (x < 28 || x >= 372 || y < 30 || y >= 72);
            if (rim) c = Rgba{0.25, 0.18, 0.10, 1};
            pic.at(x, y) = c;
        }
    }
    return pic;
}

// The progress bar, 342 x 40: molten gold, lighter along its top.
Picture Bar() {
    Picture pic(342, 40);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            // Divided by 39, not 40, so the last row reaches exactly 1.
            const double v = y / 39.0;
            Rgba c = Mix(Rgba{1.0, 0.88, 0.45}, Rgba{0.80, 0.42, 0.08}, Smooth(0.1, 0.9, v));
            // A soft highlight centred near row 9, falling to 1/e a little over 4 rows away.
            c = Mix(c, Rgba{1.0, 1.0, 0.85}, std::exp(-std::pow((v - 0.22) * 9, 2)) * 0.5);
            c = Mix(c, Rgba{0.65, 0.30, 0.05}, Noise(x / 9.0, y / 9.0, 21) * 0.25);
            pic.at(x, y) = c;
        }
    }
    return pic;
}

// The iris: 400 x 400, clear to radius 170, opaque black from 190.
Picture Iris() {
    Picture pic(400, 400);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const double r = std::hypot(x + 0.5 - 200, y + 0.5 - 200);
            // Distances run from pixel centres to the middle of the even-sized picture. Its
            // nearest border pixels are about 199.5 away, past 190, so the whole border is opaque.
            pic.at(x, y) = Rgba{0, 0, 0, Smooth(170, 190, r)};
        }
    }
    return pic;
}

// The spinner: eight golden blades on the rim of the iris's hole, radius 172 to 198, nothing
// else drawn.
Picture Spinner() {
    Picture pic(400, 400);
    for (int y = 0; y < pic.h; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const double dx = x + 0.5 - 200, dy = y + 0.5 - 200;
            const double r = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx) / (2 * kPi) + 0.5; // 0..1
            // Eight turns of 0 to 1 round the circle, 45 degrees each. A blade rises sharply over
            // the first 8%, starts to fade at 45% and is gone by 75%, which leaves the last
            // quarter as a gap. With y pointing down the angle grows clockwise, so the faded tail
            // is the clockwise end.
            const double phase = angle * 8 - std::floor(angle * 8);    // along one blade
            const double blade = Smooth(0.0, 0.08, phase) * Smooth(0.75, 0.45, phase);
            // Full from radius 176 to 194 with 4 soft pixels on either side, ending just short of
            // the picture's edge at 200.
            const double ring = Smooth(172, 176, r) * Smooth(198, 194, r);
            const double t = Clamp01((r - 172) / 26);
            const Rgba gold = Mix(Rgba{1.0, 0.90, 0.55}, Rgba{0.75, 0.45, 0.12}, t);
            // The gold is kept even where alpha is 0, so the blades' soft edges do not darken.
            pic.at(x, y) = Rgba{gold.r, gold.g, gold.b, blade * ring};
        }
    }
    return pic;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: qv_make_loading_pictures <game folder>\n", stderr);
        return 2;
    }
    const std::filesystem::path game = argv[1];
    const std::filesystem::path loading = game / "gfx" / "gui" / "loading";
    std::error_code ec;
    // Also creates game/gfx on the way, where the two Trans pictures go. A folder that already
    // exists is not an error.
    std::filesystem::create_directories(loading, ec);
    bool ok = !ec;
    Picture back = Back(), panel = BarPanel(), bar = Bar(), iris = Iris(), spinner = Spinner();
    // The chain stops at the first failure: later pictures are not written, but those already on
    // disk stay.
    ok = ok && WriteJpeg(loading / "back.jpg", back);
    ok = ok && WritePng(loading / "LoadingBarBG.png", panel);
    ok = ok && WritePng(loading / "Bar.png", bar);
    ok = ok && WritePng(game / "gfx" / "TransDark.png", iris);
    ok = ok && WritePng(game / "gfx" / "TransSpin.png", spinner);
    if (!ok) {
        std::fputs("qv_make_loading_pictures: could not write the pictures\n", stderr);
        return 1;
    }
    return 0;
}
