// Makes the particle pictures: soft white shapes on transparent pixels, for tinting and for the
// light blend. The same program always writes the same bytes.
//   qv_make_particles <game folder>
#include "tools/PngWrite.h"
#include "tools/m3gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using m3gfx::Clamp01;
using m3gfx::Noise;
using m3gfx::Smooth;

constexpr double kPi = std::numbers::pi;

// Coverage (0..1) of a point in [-1, 1] x [-1, 1], y downward.
using Shape = std::function<double(double x, double y)>;

struct Picture {
    const char* file;
    int size;
    int grey; // the colour of every pixel; the alpha carries the shape
    Shape shape;
};

double Radius(const double x, const double y) {
    return std::sqrt(x * x + y * y);
}

// 1 at the centre falling to 0 at the edge of the unit circle.
double Falloff(const double r, const double power) {
    return r >= 1 ? 0 : std::pow(1 - r, power);
}

double Turbulence(const double x, const double y, const int seed) {
    return 0.5 * Noise(x * 3, y * 3, seed) + 0.3 * Noise(x * 6, y * 6, seed + 1) +
           0.2 * Noise(x * 12, y * 12, seed + 2);
}

// A glowing dot with a small bright centre and a glint of two thin crossed rays.
double Spark(const double x, const double y, const double rays) {
    const double r = Radius(x, y);
    const double glow = Falloff(r, 2.5);
    const double core = Falloff(r / 0.35, 1.0);
    const double cross = std::max(std::exp(-std::abs(x) * 14) * Falloff(std::abs(y), 1.5),
                                  std::exp(-std::abs(y) * 14) * Falloff(std::abs(x), 1.5));
    return Clamp01(std::max({glow * 0.8, core, cross * rays}));
}

double Ring(const double x, const double y) {
    const double d = (Radius(x, y) - 0.72) / 0.14;
    return std::exp(-d * d) * Smooth(1.0, 0.9, Radius(x, y));
}

// A leaf-like lens, pointed at both ends, thickest in the middle.
double Lens(const double x, const double y, const double width) {
    const double half = width * (1 - y * y);
    if (half <= 0) return 0;
    const double across = std::abs(x) / half;
    return Smooth(1.0, 0.55, across) * Smooth(1.0, 0.8, std::abs(y)) * (0.75 + 0.25 * (1 - across));
}

// A teardrop whose round end is below: the picture rises like a flame.
double Flame(const double x, const double y) {
    const double cy = 0.35;
    const double dy = y - cy;
    double r;
    if (dy >= 0) {
        r = Radius(x, dy) / 0.55;
    } else {
        const double t = -dy / 1.25; // 0 at the widest, 1 at the tip
        const double half = 0.55 * (1 - t) * (1 - t * 0.3);
        r = half > 0 ? std::max(std::abs(x) / half, t) : 1;
    }
    const double flicker = 0.8 + 0.2 * Turbulence(x + 2, y + 2, 9);
    return Clamp01(Falloff(r, 1.2) * flicker * 1.2);
}

// A soft cloudy puff: a few overlapping round blobs with a little grain.
double Puff(const double x, const double y) {
    const double blobs[5][3] = {
        {0, 0, 0.8}, {-0.25, -0.2, 0.6}, {0.27, -0.18, 0.58}, {0.2, 0.25, 0.55}, {-0.22, 0.25, 0.55}};
    double clear = 1;
    for (const auto& blob : blobs)
        clear *= 1 - 0.6 * Falloff(Radius(x - blob[0], y - blob[1]) / blob[2], 1.0);
    const double cover = 1 - clear;
    const double grain = 0.55 + 0.6 * Turbulence(x + 5, y + 5, 3);
    return Clamp01(cover * grain * Smooth(1.0, 0.85, Radius(x, y)));
}

// A glow with six thin rays.
double Flare(const double x, const double y) {
    const double r = Radius(x, y);
    const double angle = std::atan2(y, x);
    const double rays = std::pow(std::abs(std::cos(angle * 3)), 24) * Falloff(r, 1.4);
    return Clamp01(std::max(Falloff(r / 0.6, 2.0), rays * 0.9));
}

// A five-pointed star, pointing up, with a faint glow around it.
double Star(const double x, const double y) {
    const double r = Radius(x, y);
    const double angle = std::atan2(x, -y); // 0 points up
    const double sector = 2 * kPi / 5;
    const double a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    // Radius of the star's outline at this angle: between the inner and the outer corners.
    const double outer = 0.92, inner = 0.4;
    const double t = std::abs(a) / (sector / 2);
    const double edge = outer * inner / (inner + (outer - inner) * t);
    const double body = Smooth(edge, edge - 0.08, r);
    return Clamp01(std::max(body, Falloff(r, 3.0) * 0.5));
}

const std::vector<Picture> kPictures = {
    {"spark0.png", 16, 255, [](double x, double y) { return Spark(x, y, 0.0); }},
    {"spark1.png", 16, 255, [](double x, double y) { return Spark(x, y, 1.0); }},
    {"spark2.png", 16, 255, [](double x, double y) { return Spark(x, y, 0.6); }},
    {"glint.png", 32, 255,
     [](double x, double y) { return Spark(x, y, 1.0) * Smooth(1.0, 0.7, Radius(x, y)); }},
    {"ring.png", 64, 255, Ring},
    {"glow.png", 64, 255, [](double x, double y) { return Falloff(Radius(x, y), 2.0); }},
    {"petal.png", 32, 255, [](double x, double y) { return Lens(x, y, 0.55); }},
    {"dot.png", 16, 255, [](double x, double y) { return Clamp01(Falloff(Radius(x, y), 1.5) * 1.3); }},
    {"shard.png", 64, 255, [](double x, double y) { return Lens(x, y, 0.38); }},
    {"flame.png", 64, 255, Flame},
    {"smoke.png", 64, 240, Puff},
    {"flare.png", 64, 255, Flare},
    {"glowdot.png", 32, 255,
     [](double x, double y) {
         const double r = Radius(x, y);
         return Clamp01(std::max(Falloff(r, 2.2), Falloff(r / 0.3, 1.0)));
     }},
    {"star.png", 32, 255, Star},
    {"bigglow.png", 128, 255, [](double x, double y) { return Falloff(Radius(x, y), 2.5); }},
};

// Four by four samples a pixel.
std::vector<std::uint8_t> Render(const Picture& picture) {
    const int size = picture.size;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double sum = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = ((px + (sx + 0.5) / kSamples) / size) * 2 - 1;
                    const double y = ((py + (sy + 0.5) / kSamples) / size) * 2 - 1;
                    sum += Clamp01(picture.shape(x, y));
                }
            }
            const double cover = sum / (kSamples * kSamples);
            std::uint8_t* const out = &rgba[(static_cast<std::size_t>(py) * size + px) * 4];
            out[0] = out[1] = out[2] = static_cast<std::uint8_t>(picture.grey);
            out[3] = static_cast<std::uint8_t>(std::lround(cover * 255));
        }
    }
    return rgba;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, const int size) {
    return tools::WriteRgbaPng(path, rgba, size, size, 9);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qv_make_particles <game folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "gfx" / "Effects" / "Particles";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Picture& picture : kPictures) {
        const std::string path = (folder / picture.file).string();
        if (!WritePng(path, Render(picture), picture.size)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
