/*
 * Decodes PNG, JPEG, BMP and TGA bytes into ARGB pixmaps and encodes pixmaps as PNG. DecodePicture
 * picks the decoder from the leading bytes and falls back to TGA. Each decoder checks the size
 * against one shared limit before it allocates the pixmap, and records whether the picture brought
 * its own alpha. JPEG reading and PNG writing sit in small helpers that keep C++ objects out of
 * the frames the libraries jump across; their callers own the buffers.
 */
#include "platform/ImageDecode.h"

#include <SDL.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace plat::sdl {

namespace {

// Bounds what a header can make the decoders allocate: 16384 by 16384 at four bytes a pixel is 1
// GiB.
constexpr int kMaxSide = 16384;
constexpr bool kLittle = std::endian::native == std::endian::little;

// Wide parameters keep the unsigned sizes from the libraries from turning negative before they are
// compared.
bool SizeOk(long long w, long long h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

void Allocate(Pixmap& p, int w, int h) {
    p.width = w;
    p.height = h;
    p.argb.assign(static_cast<std::size_t>(w) * h, 0);
}

// libjpeg and libpng report errors by a jump out of their own code; only plain C data lives
// in the frames they jump across.
struct JpegError {
    // Must stay the first member: JpegFail gets a pointer to `mgr` and casts it back to the whole
    // struct to reach `jump`.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg expects its error_exit not to return, hence the jump back to ReadJpeg.
[[noreturn]] void JpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}
void JpegSilent(j_common_ptr) {}

bool ReadJpeg(const unsigned char* data, unsigned long size, Pixmap* out) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = JpegFail;
    error.mgr.output_message = JpegSilent;
    // Set before the first library call that can fail, since JpegFail jumps here. The pixmap
    // belongs to the caller, so a jump skips no destructor and leaves whatever rows were already
    // decoded.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !SizeOk(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Four bytes a pixel in the order that makes native ARGB words, alpha filled opaque.
    info.out_color_space = kLittle ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&info);
    Allocate(*out, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    // The library moves output_scanline forward as it delivers rows, which ends the loop. Each row
    // is written straight into its place in the pixmap, with no copy in between.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            out->argb.data() + static_cast<std::size_t>(info.output_scanline) * out->width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

[[noreturn]] void PngFail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void PngSilent(png_structp, png_const_charp) {}
// The io pointer is the string WritePng registered, so the encoded file collects in memory.
void PngAppend(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void PngFlush(png_structp) {}

// `rows` must hold h pointers to w * 4 bytes each, in R, G, B, A order. On failure `out` may
// already hold part of a file.
bool WritePng(png_bytepp rows, int w, int h, int level, std::string* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngSilent);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Both pointers are set before this point and not changed after it, so they still hold their
    // values when an error jumps back here to free them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, PngAppend, PngFlush);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::uint32_t Argb(unsigned a, unsigned r, unsigned g, unsigned b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One TGA pixel of 8 (grey), 15/16, 24 or 32 bits; stored little-endian, blue first.
std::uint32_t TgaPixel(const unsigned char* p, int bits, bool alpha) {
    switch (bits) {
    case 8:
        return Argb(255, p[0], p[0], p[0]);
    case 15:
    case 16: {
        const unsigned v = p[0] | (p[1] << 8);
        // Repeats the top bits in the low ones so that the full range is reached: 31 gives 248 | 7
        // = 255, and 16 gives 128 | 4 = 132.
        const auto five = [](unsigned c) { return (c << 3) | (c >> 2); };
        // The top bit of a 16-bit pixel is alpha, all or nothing, and counts only when the file
        // declares alpha; otherwise the pixel is opaque.
        const unsigned a = (alpha && bits == 16) ? ((v & 0x8000) ? 255 : 0) : 255;
        return Argb(a, five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
    }
    case 24:
        return Argb(255, p[2], p[1], p[0]);
    default:
        return Argb(alpha ? p[3] : 255, p[2], p[1], p[0]);
    }
}

} // namespace

bool DecodePng(std::string_view bytes, Decoded& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    if (!SizeOk(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Must be read before `format` is overwritten below with the requested output layout, which
    // has alpha for any picture.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = kLittle ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    Allocate(out.pixmap, static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, which is how the pixmap stores them.
    if (!png_image_finish_read(&image, nullptr, out.pixmap.argb.data(), 0, nullptr)) {
        png_image_free(&image);
        out.pixmap = Pixmap{};
        return false;
    }
    return true;
}

bool DecodeJpeg(std::string_view bytes, Decoded& out) {
    out.hasAlpha = false;
    if (ReadJpeg(reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()), &out.pixmap)) {
        return true;
    }
    // Drops the rows decoded before the error, so a failed picture does not come back half filled.
    out.pixmap = Pixmap{};
    return false;
}

bool DecodeBmp(std::string_view bytes, Decoded& out) {
    SDL_RWops* const rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    // The 1 has SDL close `rw` itself, whether loading succeeds or not.
    SDL_Surface* const loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) return false;
    // Taken from the loaded surface, because the converted one has an alpha mask in every case.
    out.hasAlpha = loaded->format->Amask != 0;
    SDL_Surface* const argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    const bool ok = SizeOk(argb->w, argb->h);
    if (ok) {
        Allocate(out.pixmap, argb->w, argb->h);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Copied row by row, since a surface's pitch may be larger than its width times four.
            std::memcpy(out.pixmap.argb.data() + static_cast<std::size_t>(y) * argb->w,
                        static_cast<const unsigned char*>(argb->pixels) +
                            static_cast<std::size_t>(y) * argb->pitch,
                        static_cast<std::size_t>(argb->w) * 4);
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return ok;
}

bool DecodeTga(std::string_view bytes, Decoded& out) {
    const auto* const d = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    if (size < 18) return false;
    // The header is 18 bytes, with 16-bit fields stored low byte first: 0x40, 0x01 in the width
    // field is 320.
    const int idLength = d[0], mapType = d[1], type = d[2];
    const int mapFirst = d[3] | (d[4] << 8), mapLength = d[5] | (d[6] << 8), mapBits = d[7];
    const int w = d[12] | (d[13] << 8), h = d[14] | (d[15] << 8), bits = d[16], descriptor = d[17];
    // Types 9 to 11 are the run-length forms of 1 (palette), 2 (colour) and 3 (grey): type 10
    // gives base 2. Anything else fails the range check on `base`.
    const bool rle = type >= 9;
    const int base = rle ? type - 8 : type;
    if (base < 1 || base > 3 || !SizeOk(w, h)) return false;
    const bool mapped = base == 1;
    if (mapped && (mapType != 1 || bits != 8)) return false;
    if (base == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
    if (base == 3 && bits != 8) return false;
    const int attributeBits = descriptor & 0x0F;
    const int colourBits = mapped ? mapBits : bits;
    if (colourBits != 8 && colourBits != 15 && colourBits != 16 && colourBits != 24 && colourBits != 32) {
        return false;
    }
    // The low four descriptor bits give the number of alpha bits per pixel. When they are 0, the
    // fourth byte of a 32-bit pixel is ignored and the pixel is opaque.
    out.hasAlpha = attributeBits > 0 && (colourBits == 32 || colourBits == 16);

    std::size_t pos = 18 + static_cast<std::size_t>(idLength);
    std::vector<std::uint32_t> palette;
    if (mapType == 1) {
        const std::size_t entryBytes = (static_cast<std::size_t>(mapBits) + 7) / 8;
        if (pos + entryBytes * mapLength > size) return false;
        for (int i = 0; i < mapLength; ++i)
            palette.push_back(TgaPixel(d + pos + i * entryBytes, mapBits, out.hasAlpha));
        pos += entryBytes * mapLength;
    }
    // Rounded up to whole bytes, so a 15-bit pixel takes 2.
    const std::size_t pixelBytes = (static_cast<std::size_t>(bits) + 7) / 8;
    const auto pixelAt = [&](std::size_t at, std::uint32_t& px) {
        if (at + pixelBytes > size) return false;
        if (!mapped) {
            px = TgaPixel(d + at, bits, out.hasAlpha);
            return true;
        }
        // Stored indices count from mapFirst: with mapFirst 16, a stored 20 is palette entry 4. An
        // index outside the palette fails the whole picture.
        const int index = d[at] - mapFirst;
        if (index < 0 || index >= static_cast<int>(palette.size())) return false;
        px = palette[static_cast<std::size_t>(index)];
        return true;
    };

    // Pixels are gathered in file order first and turned the right way round at the end, so runs
    // may cross row ends. Data that stops short fails before the pixmap is allocated.
    std::vector<std::uint32_t> linear(static_cast<std::size_t>(w) * h);
    std::size_t n = 0;
    while (n < linear.size()) {
        if (!rle) {
            if (!pixelAt(pos, linear[n])) return false;
            pos += pixelBytes;
            ++n;
            continue;
        }
        if (pos >= size) return false;
        const int header = d[pos++];
        // The low seven bits hold the length less one: 0x85 is one pixel repeated 6 times, 0x03 is
        // 4 separate pixels. Cutting the count to what is left keeps a long last packet from
        // writing past `linear`.
        const std::size_t count =
            std::min<std::size_t>(static_cast<std::size_t>(header & 0x7F) + 1, linear.size() - n);
        if (header & 0x80) {
            std::uint32_t px = 0;
            if (!pixelAt(pos, px)) return false;
            pos += pixelBytes;
            for (std::size_t i = 0; i < count; ++i)
                linear[n++] = px;
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                if (!pixelAt(pos, linear[n++])) return false;
                pos += pixelBytes;
            }
        }
    }
    // Rows are stored bottom-up unless the descriptor says otherwise.
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    Allocate(out.pixmap, w, h);
    for (int y = 0; y < h; ++y) {
        // With 10 rows stored bottom-up, file row 0 lands in row 9.
        const int row = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const int col = rightToLeft ? w - 1 - x : x;
            out.pixmap.argb[static_cast<std::size_t>(row) * w + col] =
                linear[static_cast<std::size_t>(y) * w + x];
        }
    }
    return true;
}

// TGA has no signature at its start, so it comes last and has to reject foreign data by its header
// checks. `out` is reset first, so nothing from an earlier picture remains.
bool DecodePicture(std::string_view bytes, Decoded& out) {
    out = Decoded{};
    static constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0) return DecodePng(bytes, out);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8) {
        return DecodeJpeg(bytes, out);
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, out);
    return DecodeTga(bytes, out);
}

bool EncodePng(const Pixmap& pixmap, int level, std::string& out) {
    out.clear();
    if (pixmap.width <= 0 || pixmap.height <= 0 ||
        pixmap.argb.size() < static_cast<std::size_t>(pixmap.width) * pixmap.height) {
        return false;
    }
    // Lives here and not in WritePng, whose error jump would skip the vector's destructor; it must
    // also outlast that call, because `rows` points into it.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(pixmap.width) * pixmap.height * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(pixmap.width) * pixmap.height; ++i) {
        const std::uint32_t p = pixmap.argb[i];
        // Shifts give the same byte order on any machine: 0x80FF4020 is stored as FF, 40, 20, 80.
        rgba[i * 4 + 0] = static_cast<unsigned char>(p >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(p);
        rgba[i * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixmap.height));
    for (int y = 0; y < pixmap.height; ++y)
        rows[static_cast<std::size_t>(y)] = &rgba[static_cast<std::size_t>(y) * pixmap.width * 4];
    return WritePng(rows.data(), pixmap.width, pixmap.height, level, &out);
}

} // namespace plat::sdl
