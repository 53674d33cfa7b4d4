/*
 * Reorders the pixels into byte rows and has libpng's simplified API write them to a string.
 */
#pragma once
// 8-bit PNG files made in memory from 0xAARRGGBB pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qvtest {

// Without an alpha channel (RGB) or with one (RGBA).
inline std::string PngBytes(const std::vector<std::uint32_t>& argb, int w, int h, bool alpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<unsigned char> rows;
    // 0xFF102030 becomes 10 20 30, then FF with alpha. The list must hold w * h pixels, as libpng
    // reads that many.
    for (const std::uint32_t p : argb) {
        rows.push_back(static_cast<unsigned char>(p >> 16));
        rows.push_back(static_cast<unsigned char>(p >> 8));
        rows.push_back(static_cast<unsigned char>(p));
        if (alpha) rows.push_back(static_cast<unsigned char>(p >> 24));
    }
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports the size needed; the second one writes.
    png_image_write_to_memory(&image, nullptr, &size, 0, rows.data(), 0, nullptr);
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rows.data(), 0, nullptr));
    // The second call sets size to the bytes actually written.
    out.resize(size);
    return out;
}

} // namespace qvtest
