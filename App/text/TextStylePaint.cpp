/*
 * Composes a styled text into one picture in memory, to be drawn later as a single image.
 * PaintStyledText lists the style's layers, fetches the text's coverage once, blends it in for
 * each layer at that layer's offset and sets the handle so that the margins do not move the text.
 * The pen's alpha is not part of the picture, so PenDrawsPaintedText tells whether it can stand in
 * for the layers. The rasteriser is one replaceable function shared by all callers.
 */
#include "App/text/TextStylePaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

TTextRasteriser& Rasteriser() {
    // Created on first use, so it is ready even when called during static initialisation; the
    // reference lets SetTextRasteriser replace it.
    static TTextRasteriser rasteriser = plat::TextPixmap;
    return rasteriser;
}

struct Layer {
    int dx, dy;
    float r, g, b, a; // colour 0..1 and the layer's alpha
};

// In painting order, back to front, as DrawTextXY draws them.
bool StyleLayers(const TTextClass& style, std::vector<Layer>& layers) {
    if (style.Shadow) {
        const float sx = style.Shadow->x, sy = style.Shadow->y;
        // Layers are shifted by whole pixels without resampling, so an offset of 2 passes and 1.5
        // is refused.
        if (sx != std::floor(sx) || sy != std::floor(sy)) return false;
        layers.push_back({static_cast<int>(sx), static_cast<int>(sy), 0, 0, 0, style.Shadow->w});
    }
    const auto colour = [](const RGBRef& c, int dx, int dy) {
        return Layer{dx,
                     dy,
                     std::clamp(c->r, 0, 255) / 255.0f,
                     std::clamp(c->g, 0, 255) / 255.0f,
                     std::clamp(c->b, 0, 255) / 255.0f,
                     c->a};
    };
    if (style.Outline) {
        for (const auto& [dx, dy] :
             {std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{1, 1}}) {
            layers.push_back(colour(style.Outline, dx, dy));
        }
    }
    if (style.Color) layers.push_back(colour(style.Color, 0, 0));
    return !layers.empty();
}

} // namespace

void SetTextRasteriser(TTextRasteriser rasteriser) {
    Rasteriser() = std::move(rasteriser);
}
bool HasTextRasteriser() {
    return static_cast<bool>(Rasteriser());
}

plat::ImageRef PaintStyledText(const TTextClass& style, std::string_view text) {
    if (!Rasteriser() || text.empty()) return nullptr;
    std::vector<Layer> layers;
    if (!StyleLayers(style, layers)) return nullptr;
    plat::Pixmap coverage;
    plat::Vec2 origin;
    if (!Rasteriser()(text, style.Font, coverage, origin) || coverage.width <= 0 || coverage.height <= 0) {
        return nullptr;
    }
    // Starting from 0 keeps the unshifted text inside the picture. An outline with a shadow at 2,
    // 2 spans -1 to 2, so coverage 50 wide needs a picture 53 wide.
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Layer& l : layers) {
        minX = std::min(minX, l.dx);
        minY = std::min(minY, l.dy);
        maxX = std::max(maxX, l.dx);
        maxY = std::max(maxY, l.dy);
    }
    const int w = coverage.width + maxX - minX;
    const int h = coverage.height + maxY - minY;
    // Straight colour and alpha, composited with "over" the way the screen blends each layer.
    std::vector<float> rgba(static_cast<std::size_t>(w) * h * 4, 0.0f);
    for (const Layer& l : layers) {
        const float alpha = std::clamp(l.a, 0.0f, 1.0f);
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                const float a = static_cast<float>(coverage.at(x, y) >> 24) / 255.0f * alpha;
                // Skipping empty pixels also keeps outA above zero for the divisions below.
                if (a <= 0) continue;
                float* const d =
                    &rgba[(static_cast<std::size_t>(y + l.dy - minY) * w + (x + l.dx - minX)) * 4];
                // The part of the old pixel that still shows. White at 0.5 over black at 0.5 keeps
                // 0.25, giving an alpha of 0.75 and a colour of 0.5 / 0.75, about 0.67. The
                // division is needed because colour is stored without alpha multiplied in.
                const float keep = d[3] * (1 - a);
                const float outA = a + keep;
                d[0] = (l.r * a + d[0] * keep) / outA;
                d[1] = (l.g * a + d[1] * keep) / outA;
                d[2] = (l.b * a + d[2] * keep) / outA;
                d[3] = outA;
            }
        }
    }
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const auto byte = [](float v) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        // Alpha goes in the top byte, then red, green and blue, while the float buffer holds alpha
        // last.
        argb[i] = (byte(rgba[i * 4 + 3]) << 24) | (byte(rgba[i * 4]) << 16) | (byte(rgba[i * 4 + 1]) << 8) |
                  byte(rgba[i * 4 + 2]);
    }
    plat::ImageRef picture = plat::CreateImage(argb.data(), w, h, plat::ImageFiltered);
    if (picture)
        plat::SetHandle(*picture, origin.x - static_cast<float>(minX), origin.y - static_cast<float>(minY));
    return picture;
}

bool PenDrawsPaintedText() {
    const plat::Pen& pen = plat::CurrentPen();
    // At a pen alpha of 0.5, separately drawn layers show through one another, while a faded
    // picture would keep the body covering its shadow.
    return pen.alpha == 1 && pen.scale.x == 1 && pen.scale.y == 1 && pen.rotation == 0 &&
           pen.blend == plat::Blend::Alpha;
}

void DrawPaintedText(const TTextClass& style, const plat::Image& picture, float x, float y) {
    plat::Pen& pen = plat::CurrentPen();
    // Alpha is not saved, as nothing here changes it.
    const std::uint8_t r = pen.r, g = pen.g, b = pen.b;
    pen.font = style.Font;
    pen.r = pen.g = pen.b = 255;
    plat::DrawImage(picture, x, y, 0);
    pen.r = r;
    pen.g = g;
    pen.b = b;
}
