/*
 * Pictures are built up here pixel by pixel: distances to a shape's edge become coverage and
 * shaded colour, words come from the lettering code, and finished layers are laid over one
 * another. Lettered turns the lettering's straight float colours into premultiplied ones, the form
 * Overlay hands to Over. Failures take two routes: a word that does not fit ends the process at
 * once, while a file that cannot be written only clears the Writer's ok_, so later pictures are
 * still tried.
 */
#include "tools/kit/Kit.h"

#include "tools/JpegWrite.h"
#include "tools/recipes/Lettering.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace toolkit {

const Tint Green{Col(150, 230, 90), Col(30, 120, 30)};
const Tint Blue{Col(120, 190, 255), Col(20, 70, 160)};
const Tint Red{Col(255, 130, 100), Col(160, 25, 20)};
const Tint Gold{Col(255, 225, 130), Col(185, 110, 20)};

// The edge is spread over one pixel: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0, so a caller
// may skip a point beyond 0.5.
double Cover(const double d) {
    return Clamp01(0.5 - d);
}

Rgba GoldMoulding(const double depth, const double width, const double lit, const double shine,
                  const Rgba& glint) {
    const double t = Clamp01(depth / width);
    // The sine is 0 at both edges of the band and 1 at mid-depth. Its 12th power keeps the glint
    // to the crest: a quarter of the way in, 0.71 has already sunk to 0.016.
    const double round = std::sin(t * std::numbers::pi);
    Rgba c = Mix(Col(110, 66, 18), Col(255, 222, 130), round);
    c = Shade(c, 1.0 + shine * lit);
    return Mix(c, glint, std::pow(round, 12) * 0.6);
}

Rgba NavyBody(const double x, const double y, const double v, const double d, const double rim) {
    Rgba c = Mix(Col(44, 78, 140), Col(16, 26, 60), Clamp01(v));
    c = Mix(c, Col(70, 110, 175), m3gfx::Fractal(x / 45, y / 45, 7) * 0.3);
    // The rim's shadow on the body, and a thin gold line inside it.
    c = Mix(c, Col(6, 10, 28), Smooth(-rim - 16, -rim, d) * 0.55);
    // Mixed in after the shadow, which would otherwise dull it. It peaks 7 pixels inside the rim;
    // one pixel to either side it is down to about 29% of that.
    return Mix(c, Col(225, 185, 95), std::exp(-std::pow(d + rim + 7, 2) / 0.8) * 0.55);
}

Rgba GlossyBody(const Tint& tint, const double v, const double gloss, const double shine) {
    Rgba c = Mix(tint.light, tint.dark, Smooth(0.1, 0.95, v));
    c = Mix(c, tint.light, Smooth(0.75, 1.0, v) * 0.35); // light thrown back along the bottom
    return Mix(c, Col(255, 255, 255), Smooth(1.0, -2.0, gloss) * shine * (1 - v));
}

namespace {

::Rgba Straight(const Rgba& c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), 1};
}

} // namespace

Picture Lettered(const std::string& font, const std::string& text, const int pixels, const int maxW,
                 const int maxH, const Letters& style) {
    LetteringStyle look;
    look.top = Straight(style.top);
    look.bottom = Straight(style.bottom);
    look.outline = Straight(style.outline);
    look.outlineWidth = style.outlineWidth;
    look.shadowBlur = std::max(style.shadow, 1);
    look.shadowDx = style.shadow;
    look.shadowDy = style.shadow;
    look.shadowAlpha = 0.5f;
    const ::Picture word = MakeLettering(font, text, pixels, maxW, maxH, look);
    if (word.w == 0) {
        // A word that does not fit its place is a fault of the layout: stop the build.
        std::fprintf(stderr, "%s: \"%s\" does not fit %d x %d\n", program_invocation_short_name, text.c_str(),
                     maxW, maxH);
        std::exit(1);
    }
    Picture out;
    out.w = word.w;
    out.h = word.h;
    out.px.resize(word.px.size());
    for (std::size_t i = 0; i < word.px.size(); ++i) {
        const ::Rgba& p = word.px[i];
        // Half-transparent white, 1 1 1 0.5, becomes 0.5 0.5 0.5 0.5.
        out.px[i] = {p.r * p.a, p.g * p.a, p.b * p.a, p.a};
    }
    return out;
}

void Overlay(Picture& dst, const Picture& src, const int x, const int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            if (x + i >= 0 && x + i < dst.w && y + j >= 0 && y + j < dst.h)
                dst.at(x + i, y + j) = Over(src.at(i, j), dst.at(x + i, y + j));
}

void OverlayCentred(Picture& dst, const Picture& src, const int cx, const int cy) {
    Overlay(dst, src, cx - src.w / 2, cy - src.h / 2);
}

namespace {

std::uint8_t Byte(const double v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

bool WriteJpeg(const std::string& path, const Picture& pic) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pic.w) * pic.h * 3);
    for (std::size_t i = 0; i < pic.px.size(); ++i) {
        // Alpha is dropped, so a fully transparent premultiplied pixel comes out as 24, 24, 24.
        rgb[i * 3 + 0] = std::max<std::uint8_t>(Byte(pic.px[i].r), 24);
        rgb[i * 3 + 1] = std::max<std::uint8_t>(Byte(pic.px[i].g), 24);
        rgb[i * 3 + 2] = std::max<std::uint8_t>(Byte(pic.px[i].b), 24);
    }
    return tools::WriteRgbJpeg(path, rgb, pic.w, pic.h);
}

} // namespace

void Writer::Png(const std::string& path, const Picture& pic) {
    if (pic.w == 0 || !m3gfx::WritePng(game_ + "/" + path, pic)) Failed(path);
}

void Writer::Jpeg(const std::string& path, const Picture& pic) {
    if (!WriteJpeg(game_ + "/" + path, pic)) Failed(path);
}

void Writer::Failed(const std::string& path) {
    std::fprintf(stderr, "%s: could not make %s\n", program_invocation_short_name, path.c_str());
    // Nothing sets this back to true, so one failure marks the whole run.
    ok_ = false;
}

} // namespace toolkit
