/*
 * Turns UTF-8 text into positioned glyphs, measures it, and either draws it through SDL or
 * composes it into a pixmap. Text is decoded to code points, GlyphFor finds or rasterises each
 * glyph and packs it into the font's atlas, and LayOut walks the pen over the text to give each
 * visible glyph its place. Measuring and drawing fill the same glyph cache, so whichever comes
 * first pays for the rasterising. A font without a FreeType face is the built-in one, whose glyphs
 * are packed up front; it stands in when the pen or the caller gives no font.
 */
#include "platform/BuiltinFont.h"
#include "platform/Files.h"
#include "platform/SdlContext.h"
#include "platform/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace plat {

namespace {
// The width is fixed because the pixels are stored row by row: extra height appends rows and
// leaves placed glyphs where they are, while a new width would shift them. With the padding, the
// widest glyph that fits is 508 pixels.
constexpr int kAtlasWidth = 512;
constexpr int kAtlasMaxHeight = 8192;
constexpr int kPad = 2; // clear pixels between glyphs, wide enough for filtering
} // namespace

// Glyphs are rasterised on first use into one white atlas whose alpha is the coverage, so
// measuring needs no renderer and drawing is one texture for the whole text.
struct Font {
    struct Glyph {
        int advance = 0, left = 0, top = 0; // top: below the line's top edge
        int w = 0, h = 0, ax = 0, ay = 0;   // place in the atlas
    };
    std::string bytes; // FreeType reads the face from here
    FT_Face face = nullptr;
    int ascent = 0;
    int lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    sdl::Surface atlas;
    // Shelf packing: glyphs go left to right from shelfX, with their tops at shelfY. shelfH is the
    // tallest glyph on the current shelf and decides where the next shelf begins.
    int shelfX = kPad, shelfY = kPad, shelfH = 0;

    Font() : atlas(Pixmap{kAtlasWidth, 64, std::vector<std::uint32_t>(kAtlasWidth * 64, 0)}, true) {}
    // The destructor body runs before the members are destroyed, so the face is closed while
    // `bytes` still exists.
    ~Font() {
        if (face) FT_Done_Face(face);
    }
    // A copy would hold the same face and close it a second time.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
};

namespace {

// Set up once, on first use; a failed start leaves null for good, which LoadFont tests before
// using it.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
    }();
    return library;
}

// Copies a coverage bitmap into the atlas; false when the atlas is full.
template <typename CoverageAt> bool Place(Font& font, Font::Glyph& g, CoverageAt coverage) {
    // A glyph without pixels, such as a space, succeeds without taking room.
    if (g.w <= 0 || g.h <= 0) return true;
    if (g.w + 2 * kPad > kAtlasWidth) return false;
    // Starts a new shelf when the glyph and its right padding would pass the edge: at shelfX 491 a
    // glyph 20 wide needs 491 + 20 + 2 = 513, over 512, so it moves down.
    if (font.shelfX + g.w + kPad > kAtlasWidth) {
        font.shelfY += font.shelfH + kPad;
        font.shelfX = kPad;
        font.shelfH = 0;
    }
    Pixmap& p = font.atlas.EditPixels();
    // The height doubles from 64 up to 8192, and `resize` keeps the rows already filled. Glyphs
    // keep their ax and ay through growth.
    while (font.shelfY + g.h + kPad > p.height) {
        if (p.height * 2 > kAtlasMaxHeight) return false;
        p.height *= 2;
        p.argb.resize(static_cast<std::size_t>(p.width) * p.height, 0);
    }
    g.ax = font.shelfX;
    g.ay = font.shelfY;
    for (int y = 0; y < g.h; ++y) {
        for (int x = 0; x < g.w; ++x) {
            const std::uint32_t a = coverage(x, y);
            p.argb[static_cast<std::size_t>(g.ay + y) * p.width + g.ax + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    font.shelfX += g.w + kPad;
    font.shelfH = std::max(font.shelfH, g.h);
    return true;
}

Font::Glyph Rasterise(Font& font, char32_t cp) {
    Font::Glyph g;
    if (FT_Load_Char(font.face, cp, FT_LOAD_RENDER) != 0) return g;
    const FT_GlyphSlot slot = font.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    // FreeType gives advances in 1/64 pixel; adding 32 before the shift rounds to the nearest
    // whole one. 7.5 pixels is 480, and (480 + 32) >> 6 = 8.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline, `top` downwards from the line's top edge: with
    // an ascent of 12 and a bitmap_top of 9 the glyph starts 3 pixels down.
    g.top = font.ascent - slot->bitmap_top;
    g.w = static_cast<int>(bm.width);
    g.h = static_cast<int>(bm.rows);
    const bool mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    // Other pixel formats are not read as coverage; the glyph stays invisible but still moves the
    // pen.
    if (!mono && bm.pixel_mode != FT_PIXEL_MODE_GRAY) g.w = g.h = 0;
    const auto coverage = [&](int x, int y) -> std::uint32_t {
        const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        // Mono bitmaps hold eight pixels a byte, leftmost in the top bit: x = 10 reads byte 1 with
        // mask 0x20.
        if (mono) return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        return row[x];
    };
    // With no room in the atlas the glyph is kept without pixels, so the text after it does not
    // shift.
    if (!Place(font, g, coverage)) g.w = g.h = 0;
    return g;
}

// Failed glyphs are cached as well, so they are not tried again. The returned reference stays good
// while more glyphs are added, since unordered_map does not move its elements when it grows.
const Font::Glyph& GlyphFor(Font& font, char32_t cp) {
    const auto found = font.glyphs.find(cp);
    if (found != font.glyphs.end()) return found->second;
    // The built-in font cannot rasterise, so an unknown character borrows '?', or gets an empty
    // glyph if there is none.
    if (!font.face) {
        const auto question = font.glyphs.find(U'?');
        if (question != font.glyphs.end()) return question->second;
        return font.glyphs[cp];
    }
    return font.glyphs.emplace(cp, Rasterise(font, cp)).first->second;
}

// The text as DrawText lays it out at scale 1: `visit(glyph, x, y)` for every glyph with pixels,
// (x, y) its top left from the drawing position.
template <typename Visit> void LayOut(Font& font, const std::u32string& text, Visit visit) {
    int penX = 0, lineY = 0;
    for (const char32_t cp : text) {
        if (cp == U'\n') {
            penX = 0;
            lineY += font.lineHeight;
            continue;
        }
        const Font::Glyph& g = GlyphFor(font, cp);
        if (g.w > 0 && g.h > 0) visit(g, penX + g.left, lineY + g.top);
        penX += g.advance;
    }
}

Font& MakeBuiltin() {
    Font& font = *new Font;
    const int w = sdl::BuiltinCellWidth();
    const int h = sdl::BuiltinCellHeight();
    font.lineHeight = h;
    for (const sdl::BuiltinGlyph& cell : sdl::BuiltinGlyphs()) {
        Font::Glyph g;
        g.advance = w;
        g.w = w;
        g.h = h;
        const auto coverage = [&](int x, int y) -> std::uint32_t {
            // Each cell character is one hexadecimal digit, and times 17 spreads 0 to 15 over 0 to
            // 255: 'a' is 10 and gives 170, 'f' gives 255.
            const char c = cell.grey[y * w + x];
            const int level = c >= 'a' ? c - 'a' + 10 : c - '0';
            return static_cast<std::uint32_t>(level * 17);
        };
        // Place fills in ax and ay, so it has to run before the glyph is copied into the map.
        Place(font, g, coverage);
        font.glyphs.emplace(cell.codePoint, g);
    }
    return font;
}

// Never destroyed: text may be measured during the program's own exit.
Font& Builtin() {
    static Font& font = MakeBuiltin();
    return font;
}

Font& PenFont() {
    const FontRef& font = CurrentPen().font;
    return font ? *font : Builtin();
}

} // namespace

// Null means a bad size, no FreeType, an unreadable or empty file, or a face that cannot be opened
// or sized. On a late failure the shared pointer destroys the Font, which closes the face.
FontRef LoadFont(std::string_view path, int pixelSize) {
    if (pixelSize <= 0 || !Library()) return nullptr;
    auto font = std::make_shared<Font>();
    if (!ReadBytes(path, font->bytes) || font->bytes.empty()) return nullptr;
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                           static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0) {
        font->face = nullptr;
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    const FT_Size_Metrics& m = font->face->size->metrics;
    font->ascent = static_cast<int>((m.ascender + 32) >> 6);
    font->lineHeight = static_cast<int>((m.height + 32) >> 6);
    // Glyphs are rasterised when first measured or drawn: the game loads many sizes at start.
    return font;
}

void DrawText(std::string_view utf8, float x, float y) {
    if (!sdl::Ctx().renderer) return;
    Font& font = PenFont();
    const std::u32string text = Utf8ToCodePoints(utf8);
    // Every glyph first, so the atlas grows before any of it is drawn.
    for (const char32_t cp : text)
        GlyphFor(font, cp);
    LayOut(font, text, [&](const Font::Glyph& g, int gx, int gy) {
        const Rect src{static_cast<float>(g.ax), static_cast<float>(g.ay), static_cast<float>(g.w),
                       static_cast<float>(g.h)};
        // All glyphs share the drawing position (x, y) and pass their own offset negated: one at
        // (5, 3) hands over (-5, -3).
        sdl::DrawSurface(font.atlas, src, x, y, {-static_cast<float>(gx), -static_cast<float>(gy)});
    });
}

bool TextPixmap(std::string_view utf8, const FontRef& fontRef, Pixmap& out, Vec2& origin) {
    Font& font = fontRef ? *fontRef : Builtin();
    const std::u32string text = Utf8ToCodePoints(utf8);
    struct Placed {
        Font::Glyph g;
        int x, y;
    };
    std::vector<Placed> placed;
    placed.reserve(text.size());
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    LayOut(font, text, [&](const Font::Glyph& g, int gx, int gy) {
        // The first glyph sets the bounds outright; starting from the zeros would stretch the box
        // to the drawing position.
        const bool any = !placed.empty();
        minX = any ? std::min(minX, gx) : gx;
        minY = any ? std::min(minY, gy) : gy;
        maxX = any ? std::max(maxX, gx + g.w) : gx + g.w;
        maxY = any ? std::max(maxY, gy + g.h) : gy + g.h;
        placed.push_back({g, gx, gy});
    });
    if (placed.empty()) return false;
    out.width = maxX - minX;
    out.height = maxY - minY;
    out.argb.assign(static_cast<std::size_t>(out.width) * out.height, 0x00FFFFFFu);
    // Where the drawing position falls inside the pixmap: if the leftmost glyph starts at -2,
    // origin.x is 2.
    origin = {static_cast<float>(-minX), static_cast<float>(-minY)};
    // Taken after LayOut, which may still have added glyphs and enlarged the atlas.
    const Pixmap& atlas = font.atlas.Pixels();
    for (const Placed& p : placed) {
        for (int y = 0; y < p.g.h; ++y) {
            for (int x = 0; x < p.g.w; ++x) {
                const std::uint32_t a = atlas.at(p.g.ax + x, p.g.ay + y) >> 24;
                if (a == 0) continue;
                std::uint32_t& dst =
                    out.argb[static_cast<std::size_t>(p.y - minY + y) * out.width + (p.x - minX + x)];
                // Overlapping glyphs combine as drawing one over the other would.
                const std::uint32_t under = dst >> 24;
                // Rounded form of a + under - a * under / 255: 128 over 128 gives 256 - 64 = 192,
                // and the result stays within 255.
                const std::uint32_t combined = a + under - (a * under + 127) / 255;
                dst = (combined << 24) | 0x00FFFFFFu;
            }
        }
    }
    return true;
}

// Sums advances, not pixel boxes, so a glyph that leans past its advance is not counted. The
// widest line wins, and a trailing newline does not lose it.
float TextWidth(std::string_view utf8) {
    Font& font = PenFont();
    float widest = 0, line = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp == U'\n') {
            line = 0;
            continue;
        }
        line += static_cast<float>(GlyphFor(font, cp).advance);
        widest = std::max(widest, line);
    }
    return widest;
}

// Empty text counts as one line and a trailing newline adds another. Counting bytes works because
// no byte of a multi-byte UTF-8 character equals '\n'.
float TextHeight(std::string_view utf8) {
    const auto lines = 1 + std::count(utf8.begin(), utf8.end(), '\n');
    return static_cast<float>(lines) * FontLineHeight();
}

float FontLineHeight() {
    return static_cast<float>(PenFont().lineHeight);
}

} // namespace plat
