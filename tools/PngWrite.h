#pragma once
// The PNG writer of the data tools: 8-bit RGBA rows, written whole or not at all.
#include <png.h>

#include "tools/TempFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tools {

// `rgba` holds width x height pixels of 4 bytes. compression: 0-9, or -1 for libpng's default.
// The file is written beside its final name and renamed, so a failed run leaves no half picture.
inline bool WriteRgbaPng(const std::string& path, const std::vector<std::uint8_t>& rgba, const int width,
                         const int height, const int compression = -1) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return false;
    std::FILE* const file = OpenTemp(path);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        std::remove(TempPath(path).c_str());
        return false;
    }
    png_init_io(png, file);
    if (compression >= 0) png_set_compression_level(png, compression);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgba[static_cast<std::size_t>(y) * width * 4]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return CommitTemp(file, path);
}

} // namespace tools
