/*
 * Draws a word with FreeType at falling sizes until the finished picture fits its box. At each
 * size RenderWord gathers the glyphs into one Coverage grid, Dilate widens it into the outline,
 * BoxBlur softens the outline into the shadow, and Compose paints the three in colour. These grids
 * share one size and origin, so a cell means the same spot in each. Neither filter can enlarge its
 * grid, so the padding RenderWord leaves must already have room for both.
 */
#include "tools/recipes/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

namespace {

// Row by row ink amounts, 0 to 1. Reads outside the grid give 0, so the filters and the shifted
// shadow can look past the edges unchecked.
struct Coverage {
    int w = 0, h = 0;
    std::vector<float> v;
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return v[static_cast<std::size_t>(y) * w + x];
    }
};

// The glyphs of an ASCII word on one baseline, with `pad` empty pixels around them.
bool RenderWord(FT_Face face, const std::string& text, int pad, Coverage& out) {
    struct Placed {
        int x, top;
        std::vector<unsigned char> bits;
        int w, h, pitch;
    };
    std::vector<Placed> glyphs;
    // Counted in 1/64 pixel, the unit of FreeType's advances and kerning; >> 6 makes whole pixels
    // at placement, so 640 becomes 10.
    long penX = 0;
    FT_UInt previous = 0;
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (const unsigned char c : text) {
        const FT_UInt index = FT_Get_Char_Index(face, c);
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) penX += kern.x;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // bitmap_top counts upward from the baseline; negated, it fits rows that grow downward, so
        // a glyph rising 70 pixels gets top -70.
        Placed g{static_cast<int>(penX >> 6) + slot->bitmap_left,
                 -slot->bitmap_top,
                 {},
                 static_cast<int>(bm.width),
                 static_cast<int>(bm.rows),
                 bm.pitch};
        // The next FT_Load_Glyph reuses the slot, so the pixels must be copied out now.
        g.bits.assign(bm.buffer, bm.buffer + static_cast<std::size_t>(bm.rows) *
                                                 static_cast<std::size_t>(std::abs(bm.pitch)));
        // A space has no bitmap: it leaves the bounds alone but still moves the pen.
        if (g.w > 0 && g.h > 0) {
            minX = std::min(minX, g.x);
            maxX = std::max(maxX, g.x + g.w);
            minY = std::min(minY, g.top);
            maxY = std::max(maxY, g.top + g.h);
        }
        glyphs.push_back(std::move(g));
        penX += slot->advance.x;
        previous = index;
    }
    // The bounds are still inverted when no glyph had ink, as with an empty text or only spaces.
    if (minX > maxX) return false;
    out.w = maxX - minX + 2 * pad;
    out.h = maxY - minY + 2 * pad;
    out.v.assign(static_cast<std::size_t>(out.w) * out.h, 0.0f);
    for (const Placed& g : glyphs) {
        for (int y = 0; y < g.h; ++y) {
            for (int x = 0; x < g.w; ++x) {
                const int ox = g.x - minX + pad + x, oy = g.top - minY + pad + y;
                float& cell = out.v[static_cast<std::size_t>(oy) * out.w + ox];
                // Glyph boxes may overlap; taking the maximum keeps the empty cells of one from
                // erasing the ink of another.
                cell = std::max(cell, g.bits[static_cast<std::size_t>(y) * g.pitch + x] / 255.0f);
            }
        }
    }
    return true;
}

// Each cell takes the strongest ink in a disc around it, weighted by distance: at radius 6, ink 5
// cells away counts fully and ink 6 away counts half. Results go to a copy, so widened ink is not
// widened again.
Coverage Dilate(const Coverage& in, int radius) {
    Coverage out = in;
    for (int y = 0; y < in.h; ++y) {
        for (int x = 0; x < in.w; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    if (d > radius + 0.5f) continue;
                    // A soft rim half a pixel wide keeps the outline smooth.
                    const float rim = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, in.at(x + dx, y + dy) * rim);
                }
            }
            out.v[static_cast<std::size_t>(y) * out.w + x] = best;
        }
    }
    return out;
}

// Three box passes come close to a Gaussian. Each goes across from a to b, then down from b to a,
// which at radius 4 reads 18 cells instead of 81. Ink spreads by up to the radius per pass.
Coverage BoxBlur(const Coverage& in, int radius) {
    Coverage a = in, b = in;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                float sum = 0;
                for (int dx = -radius; dx <= radius; ++dx)
                    sum += a.at(x + dx, y);
                b.v[static_cast<std::size_t>(y) * a.w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        for (int y = 0; y < a.h; ++y) {
            for (int x = 0; x < a.w; ++x) {
                float sum = 0;
                for (int dy = -radius; dy <= radius; ++dy)
                    sum += b.at(x, y + dy);
                a.v[static_cast<std::size_t>(y) * a.w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
    }
    return a;
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Picture Compose(const Coverage& fill, const LetteringStyle& style) {
    const Coverage rim = Dilate(fill, style.outlineWidth);
    const Coverage shadow = BoxBlur(rim, style.shadowBlur);
    // Sizes are kept even so that a centred handle falls on a whole pixel.
    const int w = (fill.w + style.shadowDx + 1) & ~1, h = (fill.h + style.shadowDy + 1) & ~1;
    Picture picture(w, h, {1, 1, 1, 0});
    // First and last rows with ink, so that the gradient spans the letters and not the padding.
    int top = fill.h, bottom = 0;
    for (int y = 0; y < fill.h; ++y)
        for (int x = 0; x < fill.w; ++x)
            if (fill.at(x, y) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
    // Shadow, outline and fill must go on in this order, each covering the one before.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float s = shadow.at(x - style.shadowDx, y - style.shadowDy) * style.shadowAlpha;
            if (s > 0) picture.over(x, y, {0, 0, 0, s});
            const float o = rim.at(x, y);
            if (o > 0) picture.over(x, y, {style.outline.r, style.outline.g, style.outline.b, o});
            const float f = fill.at(x, y);
            if (f > 0) {
                const float t =
                    bottom > top ? std::clamp(static_cast<float>(y - top) / static_cast<float>(bottom - top),
                                              0.0f, 1.0f)
                                 : 0;
                Rgba c = Mix(style.top, style.bottom, t);
                // A light band just above the middle, as on polished metal.
                const float band = std::exp(-std::pow((t - 0.38f) / 0.08f, 2.0f)) * 0.35f;
                c = Mix(c, {1, 1, 1, 1}, band);
                picture.over(x, y, {c.r, c.g, c.b, f});
            }
        }
    }
    return picture;
}

} // namespace

Picture MakeLettering(const std::string& fontPath, const std::string& text, int pixels, int maxW, int maxH,
                      const LetteringStyle& style) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return Picture(0, 0);
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return Picture(0, 0);
    }
    Picture result(0, 0);
    // Room for the outline plus three blur passes, and one spare: 6 + 12 + 1 = 19 by default.
    const int pad = style.outlineWidth + 3 * style.shadowBlur + 1;
    // The limits apply to the whole picture, padding and shadow included, so its size is known
    // only once composed. From 104 the tries are 104, 100 and so on down to 16; if none fits, the
    // result stays empty.
    for (int size = pixels; size >= 16; size -= 4) {
        Coverage fill;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
            !RenderWord(face, text, pad, fill))
            break;
        Picture picture = Compose(fill, style);
        if (picture.w <= maxW && picture.h <= maxH) {
            result = std::move(picture);
            break;
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return result;
}
