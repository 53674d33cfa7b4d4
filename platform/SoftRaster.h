#pragma once
// The software renderer's own drawing: sprites mapped straight into the frame's pixels, solid
// fills, and the frame stretched onto the output. Every call takes a band of rows, so a frame
// can be drawn by several threads, each over rows of its own.
#include "platform/Draw.h"

#include <climits>
#include <cstdint>

namespace plat::sdl {

struct SoftSprite {
    // The source: a rectangle of ARGB pixels.
    const std::uint32_t* texels = nullptr;
    int texPitch = 0; // in pixels
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    // Source position (in pixels of the rectangle) of the centre of destination pixel (0, 0),
    // and its steps per destination pixel.
    float u0 = 0, dudx = 0, dudy = 0;
    float v0 = 0, dvdx = 0, dvdy = 0;
    // The destination pixels to cover, clipped: [x0, x1) x [y0, y1).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool filtered = false;
    Blend blend = Blend::Alpha;
    int r = 255, g = 255, b = 255, alpha = 255; // the pen's modulation

    bool operator==(const SoftSprite&) const = default;
};

// A rectangle of the pen's colour, [x0, x1) x [y0, y1), clipped.
struct SoftFill {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Blend blend = Blend::Solid; // the mask blend is decided by the caller: solid or nothing
    int r = 0, g = 0, b = 0, alpha = 255;

    bool operator==(const SoftFill&) const = default;
};

// Draws the rows [fromY, toY) of a sprite into an ARGB frame of `pitch` pixels a line.
void DrawSoftSprite(const SoftSprite& sprite, std::uint32_t* frame, int pitch, int fromY = 0,
                    int toY = INT_MAX);
void FillSoft(const SoftFill& fill, std::uint32_t* frame, int pitch, int fromY = 0, int toY = INT_MAX);

// The pixels a sprite covers in row y: [lo, hi), empty when hi <= lo. Exact: a pixel is in
// when its centre maps inside the source rectangle.
void SoftSpan(const SoftSprite& sprite, int y, int& lo, int& hi);

// Bilinear stretch of a whole frame onto a 32-bit xRGB output, `kx`, `ky` output pixels per
// frame pixel; output rows [fromY, toY).
void StretchFrame(const std::uint32_t* src, int srcW, int srcH, int srcPitch, std::uint32_t* dst, int dstW,
                  int dstH, int dstPitch, float kx, float ky, int fromY = 0, int toY = INT_MAX);

} // namespace plat::sdl
