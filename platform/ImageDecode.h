#pragma once
// Inside the platform layer: picture files to ARGB pixels and back.
#include "platform/Draw.h"

#include <string>
#include <string_view>

namespace plat::sdl {

struct Decoded {
    Pixmap pixmap;
    bool hasAlpha = false; // the file has an alpha channel (or a transparent palette entry)
};

// PNG, JPEG and BMP by their signatures, anything else tried as TGA.
bool DecodePicture(std::string_view bytes, Decoded& out);
bool DecodePng(std::string_view bytes, Decoded& out);
bool DecodeJpeg(std::string_view bytes, Decoded& out);
bool DecodeBmp(std::string_view bytes, Decoded& out);
bool DecodeTga(std::string_view bytes, Decoded& out);

// 8-bit RGBA PNG at the given zlib level.
bool EncodePng(const Pixmap& pixmap, int level, std::string& out);

} // namespace plat::sdl
