#pragma once
// The drawing layer: one global pen that callers save (copy) and restore (assign).
#include "platform/Window.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace plat {

enum class Blend : int { Mask = 1, Solid = 2, Alpha = 3, Light = 4, Shade = 5 };

struct Image;
struct Font;
using ImageRef = std::shared_ptr<Image>;
using FontRef = std::shared_ptr<Font>;

struct Pen {
    Blend blend = Blend::Alpha;
    std::uint8_t r = 255, g = 255, b = 255;
    float alpha = 1;
    Vec2 scale{1, 1};   // negative mirrors
    float rotation = 0; // degrees, clockwise
    FontRef font;       // null = the built-in font
};
Pen& CurrentPen();
void ResetPen(); // scale 1, rotation 0, alpha 1, alpha blend, white
// Blend numbers 1-5; any other number leaves the blend as it is.
void SetBlendNumber(int blend);

// Image flags: 1 masked, 2 filtered, 4 mip-mapped (drawn filtered); -1 = masked + filtered.
enum ImageFlags : int { ImageMasked = 1, ImageFiltered = 2, ImageMipMapped = 4, ImageDefault = -1 };

// Null when the file cannot be read (PNG, JPEG, TGA, BMP).
ImageRef LoadImage(std::string_view path, int flags = ImageDefault);
// A strip or grid of frames cut in reading order.
ImageRef LoadFrames(std::string_view path, int frameW, int frameH, int firstFrame, int count,
                    int flags = ImageDefault);
// An image from RGBA pixels made in code.
ImageRef CreateImage(const std::uint32_t* argb, int width, int height, int flags = ImageDefault);

int ImageWidth(const Image& image);  // frame width
int ImageHeight(const Image& image); // frame height
int ImageFrames(const Image& image);
void SetHandle(Image& image, float hx, float hy);
void MidHandle(Image& image); // halves the integer frame size
Vec2 Handle(const Image& image);

// The frame at (x, y) minus the handle, scaled and turned about (x, y), tinted, faded, blended.
void DrawImage(const Image& image, float x, float y, int frame = 0);
// A sub-rectangle of the frame with its own handle.
void DrawImageRect(const Image& image, float x, float y, Rect src, Vec2 handle, int frame = 0);
// Between these (they nest), pictures drawn one after another from one texture with one blend
// go to a GPU renderer as one geometry call; the pixels are as drawn one by one.
void BeginSpriteBatch();
void EndSpriteBatch();
void FillRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2);

// Pixels as stored, read as ARGB.
struct Pixmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};
bool LoadPixmap(std::string_view path, Pixmap& out);
// A frame's pixels and whether it is drawn smoothed; false for a frame the image lacks.
bool FramePixels(const Image& image, int frame, Pixmap& out, bool& filtered);
bool SavePixmapPng(std::string_view path, const Pixmap& pixmap);

// Fonts: a TrueType file at a pixel size, smoothed; null when it cannot be read.
FontRef LoadFont(std::string_view path, int pixelSize);
// Top-left at (x, y), with the whole pen; the scale applies about (x, y).
void DrawText(std::string_view utf8, float x, float y);
// Measured at scale 1 with the pen's font; works without a window.
float TextWidth(std::string_view utf8);
float TextHeight(std::string_view utf8);
float FontLineHeight();
// The text laid out as DrawText lays it at scale 1 in `font` (null: built-in): white pixels whose
// alpha is the coverage; `origin` is where the drawing position lies inside the pixmap. False
// for a text that covers nothing.
bool TextPixmap(std::string_view utf8, const FontRef& font, Pixmap& out, Vec2& origin);

// What the output shows now, for tests and screenshots.
Pixmap ReadFrame();

} // namespace plat
