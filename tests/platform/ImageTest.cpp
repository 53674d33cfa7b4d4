/*
 * Encodes small pictures in memory as PNG, TGA, BMP or JPEG, writes them to a temporary directory
 * and loads them back through plat::LoadPixmap and plat::LoadImage. The lossless formats must
 * return the exact pixels of Sample, while the JPEG only has to come close to one flat colour.
 * Damaged, empty and missing files must give a false result, and a saved PNG is both read back and
 * searched for its compression level.
 */
#include "platform/Draw.h"
#include "tests/support/Pixels.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

namespace {

using qvtest::Argb;
using qvtest::PngBytes;

// 4 x 3, every pixel different, some half transparent.
std::vector<std::uint32_t> Sample(bool alpha) {
    // Pixels go in row by row, so (x, y) sits at index y * 4 + x. With alpha on, the columns get
    // 15, 75, 135 and 195, so no pixel is fully clear or fully opaque.
    std::vector<std::uint32_t> p;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            p.push_back(Argb(alpha ? 60 * x + 15 : 255, 60 * x, 100 * y, 10 + x + 20 * y));
    }
    return p;
}

// A flat-coloured JPEG: the colour survives the compression within a few levels.
std::string JpegBytes(int w, int h, int r, int g, int b) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before jpeg_create_compress, which reports its own
    // failures through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // A null buffer with size 0 makes jpeg_mem_dest allocate the output itself, and the memory is
    // then this function's to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that field is set first; the quality then replaces
    // the default tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = static_cast<unsigned char>(r);
        row[x * 3 + 1] = static_cast<unsigned char>(g);
        row[x * 3 + 2] = static_cast<unsigned char>(b);
    }
    // The picture is flat, so the one prepared row serves for each scanline; the library advances
    // next_scanline.
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    // Finishing flushes the last bytes and settles buffer and size, so the copy into out has to
    // wait until after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// Uncompressed TGA, 24 bits bottom-up or 32 bits top-down with 8 alpha bits.
std::string TgaBytes(const std::vector<std::uint32_t>& argb, int w, int h, bool alpha) {
    std::string t(18, '\0');
    // Byte 2 of the 18-byte header is the image type, 2 for uncompressed true colour. Only the low
    // bytes of width and height are written, which limits both to 255.
    t[2] = 2;
    t[12] = static_cast<char>(w);
    t[14] = static_cast<char>(h);
    t[16] = static_cast<char>(alpha ? 32 : 24);
    // In 0x28 the bit 0x20 puts the first row at the top and the low four bits give 8 alpha bits;
    // 0 means bottom-up without alpha.
    t[17] = static_cast<char>(alpha ? 0x28 : 0);
    for (int row = 0; row < h; ++row) {
        // For the bottom-up form with h = 3, the rows are written in the order y = 2, 1, 0.
        const int y = alpha ? row : h - 1 - row;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * w + x];
            t += static_cast<char>(p);
            t += static_cast<char>(p >> 8);
            t += static_cast<char>(p >> 16);
            if (alpha) t += static_cast<char>(p >> 24);
        }
    }
    return t;
}

// The same picture run-length coded: one run of 3, then raw pixels.
std::string TgaRleBytes(const std::vector<std::uint32_t>& argb, int w, int h) {
    std::string t(18, '\0');
    t[2] = 10;
    t[12] = static_cast<char>(w);
    t[14] = static_cast<char>(h);
    t[16] = 24;
    t[17] = 0x20;
    const auto put = [&](std::uint32_t p) {
        t += static_cast<char>(p);
        t += static_cast<char>(p >> 8);
        t += static_cast<char>(p >> 16);
    };
    // A run packet has the top bit set and holds its length less one, so 0x82 repeats the next
    // pixel three times.
    t += static_cast<char>(0x80 | 2);
    put(argb[0]);
    // For 4 x 3 pixels rest is 9 and the raw packet's header is 8. One packet carries at most 128
    // pixels, so w * h must lie between 4 and 131.
    const int rest = w * h - 3;
    t += static_cast<char>(rest - 1);
    for (int i = 3; i < w * h; ++i)
        put(argb[static_cast<std::size_t>(i)]);
    return t;
}

// The surface borrows the pixels instead of copying them, so the local copy must outlive it.
// RGB888 has no alpha, and the 4096-byte buffer has to hold the whole file.
std::string BmpBytes(const std::vector<std::uint32_t>& argb, int w, int h) {
    std::vector<std::uint32_t> pixels(argb);
    SDL_Surface* const s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
    std::string out(4096, '\0');
    SDL_RWops* const rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The last argument 0 leaves the stream open, since its position afterwards tells how many
    // bytes were written.
    EXPECT_EQ(SDL_SaveBMP_RW(s, rw, 0), 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

TEST(Decode, EachFormatReadsBackItsPixels) {
    qvtest::TempDir dir;
    const std::vector<std::uint32_t> rgba = Sample(true);
    std::vector<std::uint32_t> opaque = Sample(false);
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::uint32_t> want;
    };
    // TgaRleBytes replaces pixels 1 and 2 with pixel 0, so the expected picture must do the same.
    std::vector<std::uint32_t> tgaRleWant(opaque);
    for (int i = 0; i < 3; ++i)
        tgaRleWant[static_cast<std::size_t>(i)] = opaque[0];
    const Case cases[] = {
        {"rgba.png", PngBytes(rgba, 4, 3, true), rgba},
        {"rgb.png", PngBytes(opaque, 4, 3, false), opaque},
        {"rgb.tga", TgaBytes(opaque, 4, 3, false), opaque},
        {"rgba.tga", TgaBytes(rgba, 4, 3, true), rgba},
        {"rle.tga", TgaRleBytes(opaque, 4, 3), tgaRleWant},
        {"rgb.bmp", BmpBytes(opaque, 4, 3), opaque},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, c.bytes);
        plat::Pixmap p;
        ASSERT_TRUE(plat::LoadPixmap(path, p));
        ASSERT_EQ(p.width, 4);
        ASSERT_EQ(p.height, 3);
        // The size was asserted first because these twelve reads rely on it. Formats without alpha
        // must come back with alpha 255, as in opaque.
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(p.argb[static_cast<std::size_t>(i)], c.want[static_cast<std::size_t>(i)]) << i;
        const plat::ImageRef image = plat::LoadImage(path);
        ASSERT_TRUE(image);
        EXPECT_EQ(plat::ImageWidth(*image), 4);
    }
}

// Compression is lossy, so each colour channel may be off by 4, but alpha must be exactly 255.
TEST(Decode, JpegKeepsItsColourAndIsOpaque) {
    qvtest::TempDir dir;
    const std::string path = dir.write("photo.jpg", JpegBytes(16, 8, 200, 120, 40));
    plat::Pixmap p;
    ASSERT_TRUE(plat::LoadPixmap(path, p));
    ASSERT_EQ(p.width, 16);
    ASSERT_EQ(p.height, 8);
    for (const std::uint32_t px : p.argb) {
        EXPECT_EQ(px >> 24, 255U);
        EXPECT_NEAR(static_cast<int>((px >> 16) & 255), 200, 4);
        EXPECT_NEAR(static_cast<int>((px >> 8) & 255), 120, 4);
        EXPECT_NEAR(static_cast<int>(px & 255), 40, 4);
    }
}

// The file is written in mixed case, then asked for once in lower case and once mostly in upper
// case; directories and file name both differ.
TEST(Decode, PathsIgnoreLetterCase) {
    qvtest::TempDir dir;
    dir.write("Gfx/Gui/Button.PNG", PngBytes(Sample(true), 4, 3, true));
    plat::Pixmap p;
    EXPECT_TRUE(plat::LoadPixmap(dir / "gfx/gui/button.png", p));
    EXPECT_TRUE(plat::LoadImage(dir / "GFX/GUI/BUTTON.png"));
}

TEST(Decode, UnreadableFilesGiveNothing) {
    qvtest::TempDir dir;
    const std::string png = PngBytes(Sample(true), 4, 3, true);
    const std::string jpeg = JpegBytes(8, 8, 1, 2, 3);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The explicit length 18 keeps the zero bytes in the TGA header, which claims 65535 x 65535
    // pixels and has no data after it. The BMP's 12 bytes end inside its 14-byte file header.
    const Case cases[] = {
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"cut.png", png.substr(0, png.size() / 2)},
        {"cut.jpg", jpeg.substr(0, 40)},
        {"cut.bmp", std::string("BM") + std::string(10, '\0')},
        {"huge.tga", std::string("\0\0\2\0\0\0\0\0\0\0\0\0\xff\xff\xff\xff\x20\0", 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.name, c.bytes);
        plat::Pixmap p;
        EXPECT_FALSE(plat::LoadPixmap(path, p));
        EXPECT_FALSE(plat::LoadImage(path));
    }
    EXPECT_FALSE(plat::LoadImage(dir / "missing.png"));
    EXPECT_FALSE(plat::LoadFrames(dir / "missing.png", 2, 2, 0, 1));
}

TEST(Encode, SavedPngReadsBackAtLevelFive) {
    qvtest::TempDir dir;
    plat::Pixmap p;
    p.width = 4;
    p.height = 3;
    p.argb = Sample(true);
    const std::string path = dir / "Shot.png";
    ASSERT_TRUE(plat::SavePixmapPng(path, p));
    plat::Pixmap back;
    ASSERT_TRUE(plat::LoadPixmap(path, back));
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.argb, p.argb);
    // The zlib header in IDAT names the level class: 1 for levels 2 to 5 (6, the default, is 2).
    const std::string bytes = qvtest::ReadAll(path);
    // The chunk's data starts 4 bytes after its name with the two-byte zlib header, so idat + 5 is
    // the second byte, whose top two bits hold the level class.
    const std::size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    const unsigned char flags = static_cast<unsigned char>(bytes[idat + 5]);
    EXPECT_EQ(flags >> 6, 1);
    EXPECT_FALSE(plat::SavePixmapPng(dir / "empty.png", plat::Pixmap{}));
}

// Two by two pixels need four values; a zero width or a null pointer must give an empty reference.
TEST(Images, CreateImageNeedsPixels) {
    const std::vector<std::uint32_t> px(4, Argb(255, 0, 0, 0));
    EXPECT_TRUE(plat::CreateImage(px.data(), 2, 2));
    EXPECT_FALSE(plat::CreateImage(px.data(), 0, 2));
    EXPECT_FALSE(plat::CreateImage(nullptr, 2, 2));
}

} // namespace
