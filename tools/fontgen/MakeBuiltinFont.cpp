// Writes the built-in fallback font as C++ source: every printable Latin-1 character of a
// monospaced TrueType font, rasterised once at a fixed size, 16 grey levels a pixel.
//   g++ -std=c++20 tools/fontgen/MakeBuiltinFont.cpp $(pkg-config --cflags --libs freetype2) -o mkfont
//   ./mkfont /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf 13 > platform/BuiltinFont.inc
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s font.ttf pixels\n", argv[0]);
        return 2;
    }
    FT_Library library;
    FT_Face face;
    // FreeType returns 0 on success, and each call needs the one before it, so the chain stops at
    // the first failure.
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::atoi(argv[2])))) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    // These metrics are in 1/64 pixel; `ascent` becomes the baseline's row in the cell.
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int height = static_cast<int>(face->size->metrics.height >> 6);
    FT_Load_Char(face, 'M', FT_LOAD_DEFAULT);
    // One advance serves every cell because the font is monospaced. Adding 32 rounds to the
    // nearest pixel: 500 gives 532 >> 6 = 8, where plain shifting would give 7.
    const int width = static_cast<int>((face->glyph->advance.x + 32) >> 6);

    std::printf("// Made by tools/fontgen/MakeBuiltinFont.cpp from DejaVu Sans Mono at %s px.\n", argv[2]);
    std::printf("// One hex digit a pixel (grey level 0-15), rows top to bottom.\n");
    std::printf("constexpr int kBuiltinCellW = %d;\n", width);
    std::printf("constexpr int kBuiltinCellH = %d;\n", height);
    std::printf("constexpr BuiltinGlyph kBuiltinGlyphs[] = {\n");
    for (unsigned cp = 32; cp < 256; ++cp) {
        if (cp >= 127 && cp < 160) continue;
        // A character that fails to load keeps this blank cell and still gets its entry.
        std::vector<int> cell(static_cast<std::size_t>(width) * height, 0);
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            for (unsigned y = 0; y < bm.rows; ++y) {
                for (unsigned x = 0; x < bm.width; ++x) {
                    const int cx = face->glyph->bitmap_left + static_cast<int>(x);
                    // `bitmap_top` counts upwards from the baseline, while rows count downwards:
                    // ascent 12 and top 9 put the first row at 3. Pixels outside the cell are
                    // dropped below.
                    const int cy = ascent - face->glyph->bitmap_top + static_cast<int>(y);
                    if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
                    const int v = bm.buffer[y * bm.pitch + x];
                    // Rounds 0-255 to 0-15, so each pixel prints as a single hex digit: 128 gives
                    // 2047 / 255 = 8, and 255 gives 15.
                    cell[static_cast<std::size_t>(cy) * width + cx] = (v * 15 + 127) / 255;
                }
            }
        }
        std::printf("    {0x%02X,\n", cp);
        for (int y = 0; y < height; ++y) {
            std::printf("     \"");
            for (int x = 0; x < width; ++x)
                std::printf("%x", cell[static_cast<std::size_t>(y) * width + x]);
            // Rows have no comma between them, so the C++ compiler joins them into one string of
            // width * height digits.
            std::printf("\"%s\n", y + 1 == height ? "}," : "");
        }
    }
    std::printf("};\n");
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
