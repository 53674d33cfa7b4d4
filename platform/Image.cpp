/*
 * Loads pictures from files or memory and wraps them as images made of one or more frames, each
 * with its own surface. File loads go through ReadPicture, which reads and decodes; the mask is
 * then applied to the whole picture before it is kept whole or cut into frames. Failures come back
 * as null or false. Plain pixmaps can also be loaded unmasked and saved as PNG.
 */
#include "platform/Files.h"
#include "platform/ImageDecode.h"
#include "platform/SdlContext.h"

#include <algorithm>

namespace plat {

namespace {

bool ReadPicture(std::string_view path, sdl::Decoded& out) {
    std::string bytes;
    return ReadBytes(path, bytes) && sdl::DecodePicture(bytes, out);
}

// A picture without its own alpha loses its exactly-black pixels to the mask.
void ApplyMask(sdl::Decoded& picture, int flags) {
    if (!(flags & ImageMasked) || picture.hasAlpha) return;
    for (std::uint32_t& p : picture.pixmap.argb) {
        // Clears the alpha along with the colour: 0xFF000000 becomes 0, while 0xFF010000 stays as
        // it is.
        if ((p & 0x00FFFFFFu) == 0) p = 0;
    }
}

bool Filtered(int flags) {
    return (flags & (ImageFiltered | ImageMipMapped)) != 0;
}

// A picture that is its own single frame keeps its pixels as they are.
ImageRef WholeImage(Pixmap pixels, int flags) {
    auto image = std::make_shared<Image>();
    // The size is read before the pixels are moved into the surface.
    image->frameW = pixels.width;
    image->frameH = pixels.height;
    image->frames.push_back(std::make_unique<sdl::Surface>(std::move(pixels), Filtered(flags)));
    return image;
}

// Each frame is its own texture, so filtering never pulls in the neighbour's edge.
ImageRef CutFrames(const Pixmap& whole, int frameW, int frameH, int first, int count, int flags) {
    if (frameW <= 0 || frameH <= 0 || frameW > whole.width || frameH > whole.height || first < 0)
        return nullptr;
    // Whole cells count and leftovers are ignored: a picture 100 wide with frames of 32 has 3
    // columns, and the last 4 pixels go unused.
    const int columns = whole.width / frameW;
    const int total = columns * (whole.height / frameH);
    if (first >= total) return nullptr;
    // A count of zero or less means all remaining frames, and a larger one is cut down: with 12
    // cells, first 10 and count 5 give 2 frames.
    if (count <= 0 || count > total - first) count = total - first;
    auto image = std::make_shared<Image>();
    image->frameW = frameW;
    image->frameH = frameH;
    for (int i = first; i < first + count; ++i) {
        // Cells are numbered row by row: with 3 columns, frame 7 is column 1, row 2.
        const int x0 = (i % columns) * frameW;
        const int y0 = (i / columns) * frameH;
        Pixmap frame;
        frame.width = frameW;
        frame.height = frameH;
        frame.argb.resize(static_cast<std::size_t>(frameW) * frameH);
        for (int y = 0; y < frameH; ++y) {
            const auto row = whole.argb.begin() + static_cast<std::ptrdiff_t>(y0 + y) * whole.width + x0;
            std::copy(row, row + frameW, frame.argb.begin() + static_cast<std::ptrdiff_t>(y) * frameW);
        }
        image->frames.push_back(std::make_unique<sdl::Surface>(std::move(frame), Filtered(flags)));
    }
    return image;
}

} // namespace

ImageRef LoadImage(std::string_view path, int flags) {
    sdl::Decoded picture;
    if (!ReadPicture(path, picture)) return nullptr;
    ApplyMask(picture, flags);
    return WholeImage(std::move(picture.pixmap), flags);
}

ImageRef LoadFrames(std::string_view path, int frameW, int frameH, int firstFrame, int count, int flags) {
    sdl::Decoded picture;
    if (!ReadPicture(path, picture)) return nullptr;
    ApplyMask(picture, flags);
    return CutFrames(picture.pixmap, frameW, frameH, firstFrame, count, flags);
}

// Copies width * height values, so `argb` must point to at least that many and may be released
// afterwards.
ImageRef CreateImage(const std::uint32_t* argb, int width, int height, int flags) {
    if (!argb || width <= 0 || height <= 0) return nullptr;
    Pixmap pixels{width, height,
                  std::vector<std::uint32_t>(argb, argb + static_cast<std::size_t>(width) * height)};
    return WholeImage(std::move(pixels), flags);
}

bool LoadPixmap(std::string_view path, Pixmap& out) {
    sdl::Decoded picture;
    if (!ReadPicture(path, picture)) return false;
    out = std::move(picture.pixmap);
    return true;
}

// The PNG is built in memory first, so a failed encode leaves an existing file untouched.
bool SavePixmapPng(std::string_view path, const Pixmap& pixmap) {
    std::string bytes;
    return sdl::EncodePng(pixmap, 5, bytes) && WriteBytesAtomic(path, bytes);
}

} // namespace plat
