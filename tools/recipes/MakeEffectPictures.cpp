// Makes the pictures of the screen effects and the caption words of a language:
//   qv_make_effect_pictures <game folder> <font folder> <language>
// Everything is drawn in code, so the same build makes the same files. The effect pictures share
// "gfx/Effects/" with the particle pictures; the game finds them under either spelling.
#include "tools/recipes/Lettering.h"
#include "tools/recipes/Picture.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Smooth(float e0, float e1, float v) {
    const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Each pixel's value averaged over 4 x 4 samples, for smooth edges.
Picture Sampled(int w, int h, const std::function<Rgba(float, float)>& shade) {
    Picture picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba sum{};
            float alpha = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const Rgba c = shade(static_cast<float>(x) + (sx + 0.5f) / 4,
                                         static_cast<float>(y) + (sy + 0.5f) / 4);
                    sum.r += c.r * c.a, sum.g += c.g * c.a, sum.b += c.b * c.a;
                    alpha += c.a;
                }
            }
            // Transparent pixels stay white so that filtering does not darken the edges.
            picture.at(x, y) =
                alpha > 0 ? Rgba{sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha / 16} : Rgba{1, 1, 1, 0};
        }
    }
    return picture;
}

// A white four-pointed glint with a soft core; 64 x 64.
Picture TownSparkle() {
    return Sampled(64, 64, [](float x, float y) {
        const float dx = x - 32, dy = y - 32;
        const float r = std::hypot(dx, dy);
        const float core = std::exp(-r * r / (2 * 5.0f * 5.0f));
        const auto ray = [](float along, float across) {
            const float fall = std::max(0.0f, 1 - std::abs(along) / 31);
            return std::exp(-across * across / (2 * 1.3f * 1.3f)) * fall * fall;
        };
        const float d1 = (dx + dy) * 0.7071f, d2 = (dx - dy) * 0.7071f;
        const float glow =
            core + ray(dx, dy) + ray(dy, dx) + 0.35f * (ray(d1 * 1.6f, d2) + ray(d2 * 1.6f, d1));
        return Rgba{1, 1, 1, std::clamp(glow, 0.0f, 1.0f) * Smooth(32, 29, r)};
    });
}

// A soft white cloud, its underside a little grey; 160 x 100 keeps its diagonal short enough to
// come back on screen unseen.
Picture TownCloud() {
    struct Blob {
        float x, y, r;
    };
    static constexpr Blob blobs[] = {{48, 60, 24},  {78, 44, 28},  {110, 56, 24}, {70, 66, 22},
                                     {100, 68, 20}, {128, 66, 16}, {32, 68, 14}};
    return Sampled(160, 100, [](float x, float y) {
        float clear = 1;
        for (const Blob& b : blobs) {
            const float d = std::hypot(x - b.x, y - b.y) / b.r;
            clear *= 1 - std::exp(-d * d * 1.4f) * 0.9f;
        }
        const float edge = Smooth(0, 8, std::min({x, y, 160 - x, 100 - y}));
        const float shade = 1 - 0.15f * Smooth(40, 85, y);
        return Rgba{shade, shade, shade, (1 - clear) * edge};
    });
}

bool InStar(float x, float y, float cx, float cy, float outer, float inner) {
    // Ten corners, the first pointing up; inside by the even-odd rule.
    float px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        const float a = -Pi / 2 + static_cast<float>(i) * Pi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        px[i] = cx + std::cos(a) * r, py[i] = cy + std::sin(a) * r;
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i])
            inside = !inside;
    }
    return inside;
}

// The gold star won on the level summary; 64 x 64, so three of them sit 66 units apart.
Picture SummaryStar() {
    return Sampled(64, 64, [](float x, float y) {
        if (InStar(x, y, 32, 34, 24, 10.5f)) {
            const float t = std::clamp((y - 10) / 46, 0.0f, 1.0f);
            const float shine = std::exp(-std::pow((t - 0.3f) / 0.12f, 2.0f)) * 0.4f;
            return Rgba{1, 0.93f - 0.3f * t + shine * 0.07f, 0.45f - 0.35f * t + shine, 1};
        }
        if (InStar(x, y, 32, 34, 30, 13.5f)) return Rgba{0.35f, 0.18f, 0.02f, 1};
        return Rgba{1, 1, 1, 0};
    });
}

// A stone ball lit from the upper left; 24 x 24.
Picture CatapultBall() {
    return Sampled(24, 24, [](float x, float y) {
        const float dx = (x - 12) / 10.5f, dy = (y - 12) / 10.5f;
        const float rr = dx * dx + dy * dy;
        if (rr > 1) return Rgba{1, 1, 1, 0};
        const float dz = std::sqrt(1 - rr);
        const float light = std::clamp(-0.5f * dx - 0.6f * dy + 0.62f * dz, 0.0f, 1.0f);
        // A few pits keep it from looking like a billiard ball.
        const float pits = 0.06f * std::sin(x * 2.1f) * std::sin(y * 1.7f + x * 0.5f);
        const float v = 0.18f + 0.55f * light + pits;
        return Rgba{v * 1.05f, v, v * 0.9f, 1};
    });
}

// Where the town may twinkle: pixel (a, b) stands for screen (602 + a, 36 + b). Opaque white
// allows a sparkle; transparent white (exactly 0x00FFFFFF) forbids one. The shapes follow the
// castle on the hill of the town picture.
Picture TownCover() {
    Picture cover(594, 242, {1, 1, 1, 0});
    const auto allowRect = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y < std::min(cover.h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(cover.w, x1); ++x)
                cover.at(x, y) = {1, 1, 1, 1};
    };
    const auto allowRoof = [&](int x0, int x1, int tip, int base) {
        for (int y = std::max(0, tip); y < base; ++y) {
            const float t = static_cast<float>(y - tip) / static_cast<float>(base - tip);
            const float half = t * static_cast<float>(x1 - x0) / 2, mid = static_cast<float>(x0 + x1) / 2;
            allowRect(static_cast<int>(mid - half), y, static_cast<int>(mid + half) + 1, y + 1);
        }
    };
    allowRect(20, 160, 574, 242); // the wall
    for (int x = 20; x < 574; x += 24)
        allowRect(x, 148, x + 12, 160); // battlements
    allowRect(240, 60, 360, 242);       // the keep
    allowRoof(232, 368, 18, 60);
    allowRect(150, 34, 200, 242); // towers
    allowRoof(144, 206, 0, 34);
    allowRect(400, 44, 450, 242);
    allowRoof(394, 456, 8, 44);
    allowRect(40, 110, 80, 242);
    allowRoof(36, 84, 80, 110);
    allowRect(510, 100, 552, 242);
    allowRoof(506, 556, 70, 100);
    return cover;
}

struct Caption {
    const char* file;
    const char* text;
    int pixels;
    int maxW, maxH;
    LetteringStyle style;
};

LetteringStyle Style(Rgba top, Rgba bottom, Rgba outline) {
    LetteringStyle s;
    s.top = top, s.bottom = bottom, s.outline = outline;
    return s;
}

bool Write(const std::string& path, const Picture& picture) {
    if (picture.w <= 0 || picture.h <= 0 || !WritePng(path, picture)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <game folder> <font folder> <language>\n", argv[0]);
        return 2;
    }
    const std::string game = std::string(argv[1]) + "/";
    const std::string font = std::string(argv[2]) + "/DejaVuSans-Bold.ttf";
    const std::string captions = game + "Local/" + argv[3] + "/gfx/captions/";

    bool ok = true;
    ok &= Write(game + "gfx/Effects/star2.png", TownSparkle());
    ok &= Write(game + "gfx/Effects/cloud.png", TownCloud());
    ok &= Write(game + "gfx/Effects/Star.png", SummaryStar());
    ok &= Write(game + "gfx/Effects/Ball.png", CatapultBall());
    ok &= Write(game + "gfx/town/cover.png", TownCover());

    const Rgba darkBrown{0.22f, 0.1f, 0.02f, 1}, darkRed{0.25f, 0.02f, 0.02f, 1},
        darkBlue{0.04f, 0.08f, 0.22f, 1};
    const Caption words[] = {
        {"Go.png", "GO!", 180, 600, 300,
         Style({0.85f, 1, 0.55f, 1}, {0.15f, 0.65f, 0.1f, 1}, {0.03f, 0.18f, 0.02f, 1})},
        {"GetReady.png", "GET READY", 104, 900, 240,
         Style({1, 0.95f, 0.6f, 1}, {0.95f, 0.5f, 0.08f, 1}, darkBrown)},
        {"Completed.png", "COMPLETED!", 104, 819, 240,
         Style({1, 0.97f, 0.65f, 1}, {0.9f, 0.6f, 0.05f, 1}, darkBrown)},
        {"NoMatch.png", "NO MATCHES", 96, 900, 240,
         Style({0.8f, 0.9f, 1, 1}, {0.25f, 0.45f, 0.85f, 1}, darkBlue)},
        {"TimesUp.png", "TIME'S UP!", 104, 900, 240,
         Style({1, 0.8f, 0.55f, 1}, {0.85f, 0.12f, 0.05f, 1}, darkRed)},
        {"LifesUp.png", "OUT OF LIVES", 96, 900, 240,
         Style({1, 0.8f, 0.55f, 1}, {0.85f, 0.12f, 0.05f, 1}, darkRed)},
    };
    for (const Caption& c : words) {
        const Picture picture = MakeLettering(font, c.text, c.pixels, c.maxW, c.maxH, c.style);
        if (picture.w == 0) std::fprintf(stderr, "cannot letter %s with %s\n", c.text, font.c_str());
        ok &= Write(captions + c.file, picture);
    }
    return ok ? 0 : 1;
}
