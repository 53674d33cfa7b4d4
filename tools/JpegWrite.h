#pragma once
// The JPEG writer of the data tools: 8-bit RGB rows, written whole or not at all.
#include <cstdio> // jpeglib.h needs FILE first

#include <jpeglib.h>

#include "tools/TempFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// `rgb` holds width x height pixels of 3 bytes. Written beside its final name and renamed.
inline bool WriteRgbJpeg(const std::string& path, const std::vector<std::uint8_t>& rgb, const int width,
                         const int height, const int quality = 92) {
    if (width <= 0 || height <= 0 || rgb.size() < static_cast<std::size_t>(width) * height * 3) return false;
    std::FILE* const file = OpenTemp(path);
    if (!file) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(&rgb[static_cast<std::size_t>(y) * width * 3])};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return CommitTemp(file, path);
}

} // namespace tools
