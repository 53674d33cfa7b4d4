/*
 * Turns the pen, an image frame and a position into draw work. DrawImage and DrawImageRect pick
 * the frame's Surface, and DrawSurface clips and places it. Then the path forks on the context's
 * frame: with one, sprites and fills are queued to be drawn from the pixels themselves; without
 * one, they are recorded for the SDL renderer. A Surface owns its pixels and up to two textures
 * made from them on demand, so waiting work that uses it has to go out before its pixels change or
 * die.
 */
#include "platform/Draw.h"

#include "platform/SdlContext.h"
#include "platform/SoftFrame.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace sdl {

Surface::Surface() {
    NotePictureChange();
}

Surface::Surface(Pixmap pixels, bool filtered) : pixels_(std::move(pixels)), filtered_(filtered) {
    NotePictureChange();
}

// Queued sprites hold a bare pointer into pixels_, so waiting draws go out while the pixels still
// exist; the textures are released after that.
Surface::~Surface() {
    if (queued_ == QueueEpoch()) FlushFrame();
    if (recorded_ == RecordEpoch()) SendRecorded();
    NotePictureChange();
    Release(main_);
    Release(mask_);
}

// Draws already asked for must show the old pixels, so they are sent before the caller gets to
// write. The next upload clears the dirty flags again: call this for each round of edits instead
// of keeping the reference across draws.
Pixmap& Surface::EditPixels() {
    if (queued_ == QueueEpoch()) FlushFrame();
    if (recorded_ == RecordEpoch()) SendRecorded();
    FlushSpriteBatch();
    NotePictureChange();
    dirty_ = maskDirty_ = true;
    return pixels_;
}

void Surface::Release(Tex& tex) {
    if (tex.texture) FlushSpriteBatch();
    // A texture of a renderer already gone went with it.
    if (tex.texture && tex.generation == Ctx().generation && Ctx().renderer) SDL_DestroyTexture(tex.texture);
    tex = Tex{};
}

SDL_Texture* Surface::Texture(bool mask) {
    return mask ? Make(mask_, maskDirty_, true) : Make(main_, dirty_, false);
}

// Makes or refills the texture only when needed; null with no renderer, an empty picture or a
// failed creation. Each of the two textures has its own dirty flag, so an edit reaches each when
// it is next asked for.
SDL_Texture* Surface::Make(Tex& tex, bool& dirty, bool mask) {
    const Context& c = Ctx();
    if (!c.renderer || pixels_.width <= 0 || pixels_.height <= 0) return nullptr;
    if (tex.generation != c.generation) tex = Tex{};
    if (tex.texture && (tex.w != pixels_.width || tex.h != pixels_.height)) Release(tex);
    if (!tex.texture) {
        tex.texture = SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        pixels_.width, pixels_.height);
        if (!tex.texture) return nullptr;
        tex.generation = c.generation;
        tex.w = pixels_.width;
        tex.h = pixels_.height;
        // A new texture has no defined contents, so it must be filled even if the pixels have not
        // changed.
        dirty = true;
    }
    if (dirty) {
        if (mask) {
            // No alpha test exists in SDL's renderers: a copy with the alpha cut at half.
            std::vector<std::uint32_t> cut(pixels_.argb);
            // Alpha 128 becomes 255 and 127 becomes 0; the colour bits stay.
            for (std::uint32_t& p : cut)
                p = (p >> 24) >= 128 ? (p | 0xFF000000u) : (p & 0x00FFFFFFu);
            SDL_UpdateTexture(tex.texture, nullptr, cut.data(), pixels_.width * 4);
        } else {
            SDL_UpdateTexture(tex.texture, nullptr, pixels_.argb.data(), pixels_.width * 4);
        }
        dirty = false;
    }
    return tex.texture;
}

namespace {

// Mask shares the alpha blend: its texture has only alpha 0 or 255, so each texel shows whole or
// not at all.
SDL_BlendMode SdlBlend(Blend blend) {
    switch (blend) {
    case Blend::Solid:
        return SDL_BLENDMODE_NONE;
    case Blend::Light:
        return SDL_BLENDMODE_ADD;
    case Blend::Shade:
        return SDL_BLENDMODE_MOD;
    case Blend::Mask:
    case Blend::Alpha:
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

// Half rounds up: 0.5 * 255 = 127.5 gives 128, which just passes the mask test in SetDrawColour.
// Clamping first keeps the cast from wrapping.
Uint8 AlphaByte(float alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
}

// Cuts [start, start + size) to [0, limit) and moves the handle with the cut, so what is left
// lands where it would have.
bool ClipSpan(float& start, float& size, float& handle, float limit) {
    const float lo = std::max(start, 0.0f);
    const float hi = std::min(start + size, limit);
    if (hi <= lo) return false;
    // With start -4, size 10, handle 5 and limit 32, 4 are cut off the front: start 0, size 6,
    // handle 1.
    handle -= lo - start;
    start = lo;
    size = hi - lo;
    return true;
}

// SDL's software renderer turns each rotated draw into a new surface first; turned, scaled and
// mirrored pictures are mapped straight into the frame instead, in the order drawn.
// The frame's clip: the renderer's clip rectangle within the frame. False when nothing is left.
bool FrameClip(SDL_Rect& clip) {
    const Context& c = Ctx();
    clip = {0, 0, c.frame->w, c.frame->h};
    if (!SDL_RenderIsClipEnabled(c.renderer)) return true;
    SDL_Rect set;
    SDL_RenderGetClipRect(c.renderer, &set);
    return SDL_IntersectRect(&clip, &set, &clip) == SDL_TRUE;
}

// The pen's blend and modulation on a sprite.
void PenOnSprite(const Surface& surface, SoftSprite& s) {
    const Pen& pen = CurrentPen();
    // Only the address is kept, so the caller also marks the surface as queued, which makes it
    // flush before its pixels change.
    s.texels = surface.Pixels().argb.data();
    s.texPitch = surface.Pixels().width;
    s.blend = pen.blend;
    // Smoothing would mix alphas across the edge of a mask, so a masked sprite is sampled
    // unsmoothed.
    s.filtered = surface.Filtered() && pen.blend != Blend::Mask;
    s.r = pen.r;
    s.g = pen.g;
    s.b = pen.b;
    s.alpha = pen.blend == Blend::Mask ? 255 : AlphaByte(pen.alpha);
}

// An unturned, unscaled picture lands on whole pixels, as SDL's blit puts it: its corner
// truncated, each texel on one pixel.
void CopySoft(Surface& surface, const SDL_Rect& src, const SDL_FRect& dst) {
    const Context& c = Ctx();
    SDL_Rect clip;
    if (!c.frame || src.w <= 0 || src.h <= 0 || !FrameClip(clip)) return;
    // A float too large for an int must not be cast; the limit also leaves room to add the source
    // size.
    const int x = static_cast<int>(std::clamp(dst.x, -1e7f, 1e7f));
    const int y = static_cast<int>(std::clamp(dst.y, -1e7f, 1e7f));
    SoftSprite s;
    PenOnSprite(surface, s);
    s.filtered = false;
    s.srcX = src.x;
    s.srcY = src.y;
    s.srcW = src.w;
    s.srcH = src.h;
    s.x0 = std::max(x, clip.x);
    s.y0 = std::max(y, clip.y);
    s.x1 = std::min(x + src.w, clip.x + clip.w);
    s.y1 = std::min(y + src.h, clip.y + clip.h);
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
    // The source place of pixel 0's centre: with x = 10, u0 is -9.5, and ten steps of dudx = 1
    // bring pixel 10 to 0.5, the middle of the first texel.
    s.u0 = 0.5f - static_cast<float>(x);
    s.v0 = 0.5f - static_cast<float>(y);
    s.dudx = s.dvdy = 1;
    s.dudy = s.dvdx = 0;
    surface.MarkQueued(QueueEpoch());
    QueueSprite(s);
}

// Works backwards: it bounds the turned rectangle on the frame, then derives how far the source
// position moves for each pixel to the right or down.
void DrawSoft(Surface& surface, const SDL_Rect& src, const SDL_FRect& dst, Vec2 pivot, float degrees,
              int flip) {
    const Context& c = Ctx();
    SDL_Surface* const frame = c.frame;
    // Zero sizes are turned away here because kx and ky are divided by below.
    if (!frame || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const double turn = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    const float cs = static_cast<float>(std::cos(turn)), sn = static_cast<float>(std::sin(turn));
    // The pivot in the rectangle; SDL turns the rectangle clockwise about it.
    const float px = pivot.x - dst.x, py = pivot.y - dst.y;
    const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);

    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const float lx = ((i & 1) ? dst.w : 0) - px, ly = ((i & 2) ? dst.h : 0) - py;
        const float X = pivot.x + lx * cs - ly * sn, Y = pivot.y + lx * sn + ly * cs;
        x0 = std::min(x0, X);
        x1 = std::max(x1, X);
        y0 = std::min(y0, Y);
        y1 = std::max(y1, Y);
    }
    SDL_Rect clip;
    if (!FrameClip(clip)) return;
    // Clamps while still a float, so far-off corners give a valid int inside the clip; a picture
    // wholly outside ends with an empty span.
    const auto cut = [](float v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, float(lo), float(hi)));
    };

    SoftSprite s;
    PenOnSprite(surface, s);
    s.srcX = src.x;
    s.srcY = src.y;
    s.srcW = src.w;
    s.srcH = src.h;
    s.x0 = cut(std::floor(x0), clip.x, clip.x + clip.w);
    s.x1 = cut(std::ceil(x1), clip.x, clip.x + clip.w);
    s.y0 = cut(std::floor(y0), clip.y, clip.y + clip.h);
    s.y1 = cut(std::ceil(y1), clip.y, clip.y + clip.h);
    // A pixel centre turned back about the pivot gives its place in the rectangle, then in
    // the source; a mirrored axis counts from the far side.
    const float ox = 0.5f - pivot.x, oy = 0.5f - pivot.y;
    s.dudx = cs / kx;
    s.dudy = sn / kx;
    // Unturned at twice the size, with rectangle and pivot at x = 100: u0 = (0.5 - 100) / 2 =
    // -49.75 and dudx = 0.5, so pixel 100 reads at 0.25.
    s.u0 = (ox * cs + oy * sn + px) / kx;
    s.dvdx = -sn / ky;
    s.dvdy = cs / ky;
    s.v0 = (-ox * sn + oy * cs + py) / ky;
    if (flip & SDL_FLIP_HORIZONTAL) {
        s.u0 = static_cast<float>(src.w) - s.u0;
        s.dudx = -s.dudx;
        s.dudy = -s.dudy;
    }
    if (flip & SDL_FLIP_VERTICAL) {
        s.v0 = static_cast<float>(src.h) - s.v0;
        s.dvdx = -s.dvdx;
        s.dvdy = -s.dvdy;
    }
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
    surface.MarkQueued(QueueEpoch());
    QueueSprite(s);
}

} // namespace

// Clips the source to the picture, works out its rectangle in output pixels and hands it to the
// software queue or the recorder.
void DrawSurface(Surface& surface, Rect src, float x, float y, Vec2 handle) {
    const Context& c = Ctx();
    if (!c.renderer) return;
    const Pixmap& px = surface.Pixels();
    if (!ClipSpan(src.x, src.w, handle.x, static_cast<float>(px.width))) return;
    if (!ClipSpan(src.y, src.h, handle.y, static_cast<float>(px.height))) return;
    const Pen& pen = CurrentPen();
    const bool mask = pen.blend == Blend::Mask;

    // A mirrored axis is a flip inside the rectangle with the handle taken from the far side;
    // SDL then turns the rectangle clockwise about the handle.
    const float ax = std::fabs(pen.scale.x) * c.dx;
    const float ay = std::fabs(pen.scale.y) * c.dy;
    int flip = SDL_FLIP_NONE;
    float hx = handle.x, hy = handle.y;
    if (pen.scale.x < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
        // In a source 32 wide with its handle at 8, mirroring puts the handle 24 from the left, so
        // at scale 1 the rectangle starts 24 units left of the position.
        hx = src.w - hx;
    }
    if (pen.scale.y < 0) {
        flip |= SDL_FLIP_VERTICAL;
        hy = src.h - hy;
    }
    const Vec2 at = ToPixels(x, y);
    const SDL_FRect dst{at.x - hx * ax, at.y - hy * ay, src.w * ax, src.h * ay};
    const SDL_FPoint center{hx * ax, hy * ay};
    const SDL_Rect srcRect{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                           static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    // Scaling leaves rounding noise in the sizes, so a difference below a thousandth of a pixel
    // still counts as unscaled and can take the one-to-one copy.
    const bool plain = pen.rotation == 0 && flip == SDL_FLIP_NONE && std::fabs(dst.w - src.w) < 1e-3f &&
                       std::fabs(dst.h - src.h) < 1e-3f;
    if (c.frame) {
        // The software frame draws from the pixels themselves: no texture is made.
        if (plain) {
            CopySoft(surface, srcRect, dst);
        } else {
            DrawSoft(surface, srcRect, dst, at, pen.rotation, flip);
        }
        return;
    }
    // The texture is made when the draw is sent.
    const SDL_ScaleMode scaleMode = surface.Filtered() && !mask ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    RecordCopy(surface, mask, SdlBlend(pen.blend), scaleMode, srcRect, dst, pen.rotation, center, flip,
               {pen.r, pen.g, pen.b, mask ? Uint8(255) : AlphaByte(pen.alpha)});
}

} // namespace sdl

namespace {

Pen& GlobalPen() {
    static Pen pen;
    return pen;
}

// Null for a frame number out of range, which makes the draw calls do nothing. The image is const
// but holds its frames by pointer, so drawing can still mark the Surface.
sdl::Surface* FrameSurface(const Image& image, int frame) {
    if (frame < 0 || frame >= static_cast<int>(image.frames.size())) return nullptr;
    return image.frames[static_cast<std::size_t>(frame)].get();
}

// Untextured drawing takes the pen's colour, alpha and blend; the mask blend draws fully or
// not at all.
bool SetDrawColour(SDL_Color& colour) {
    const sdl::Context& c = sdl::Ctx();
    if (!c.renderer) return false;
    const Pen& pen = CurrentPen();
    Uint8 a = sdl::AlphaByte(pen.alpha);
    if (pen.blend == Blend::Mask) {
        // The same half-way cut as for mask texels: alpha 0.5 gives 128 and draws solid, while
        // anything that rounds lower draws nothing.
        if (a < 128) return false;
        a = 255;
    }
    colour = {pen.r, pen.g, pen.b, a};
    // In frame mode DrawLine calls SDL at once and needs the renderer's state set; recorded work
    // carries its own colour and blend.
    if (c.frame) {
        SDL_SetRenderDrawBlendMode(c.renderer, sdl::SdlBlend(pen.blend));
        SDL_SetRenderDrawColor(c.renderer, pen.r, pen.g, pen.b, a);
    }
    return true;
}

} // namespace

Pen& CurrentPen() {
    return GlobalPen();
}

// The font is left as the caller set it.
void ResetPen() {
    Pen& pen = GlobalPen();
    pen.blend = Blend::Alpha;
    pen.r = pen.g = pen.b = 255;
    pen.alpha = 1;
    pen.scale = {1, 1};
    pen.rotation = 0;
}

void SetBlendNumber(int blend) {
    if (blend >= 1 && blend <= 5) GlobalPen().blend = static_cast<Blend>(blend);
}

int ImageWidth(const Image& image) {
    return image.frameW;
}
int ImageHeight(const Image& image) {
    return image.frameH;
}
int ImageFrames(const Image& image) {
    return static_cast<int>(image.frames.size());
}
bool FramePixels(const Image& image, int frame, Pixmap& out, bool& filtered) {
    const sdl::Surface* const surface = FrameSurface(image, frame);
    if (!surface) return false;
    out = surface->Pixels();
    filtered = surface->Filtered();
    return true;
}
void SetHandle(Image& image, float hx, float hy) {
    image.handle = {hx, hy};
}
void MidHandle(Image& image) {
    image.handle = {static_cast<float>(image.frameW / 2), static_cast<float>(image.frameH / 2)};
}
Vec2 Handle(const Image& image) {
    return image.handle;
}

void DrawImage(const Image& image, float x, float y, int frame) {
    sdl::Surface* const surface = FrameSurface(image, frame);
    if (!surface) return;
    const Rect src{0, 0, static_cast<float>(image.frameW), static_cast<float>(image.frameH)};
    sdl::DrawSurface(*surface, src, x, y, image.handle);
}

void DrawImageRect(const Image& image, float x, float y, Rect src, Vec2 handle, int frame) {
    sdl::Surface* const surface = FrameSurface(image, frame);
    if (surface) sdl::DrawSurface(*surface, src, x, y, handle);
}

void FillRect(float x, float y, float w, float h) {
    SDL_Color colour;
    if (!SetDrawColour(colour)) return;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    const sdl::Context& c = sdl::Ctx();
    const Vec2 at = sdl::ToPixels(x, y);
    const SDL_FRect rect{at.x, at.y, w * c.dx, h * c.dy};
    if (c.frame) {
        // As SDL's software renderer places it: corner truncated, at least one pixel each way.
        SDL_Rect clip;
        if (!sdl::FrameClip(clip)) return;
        const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
        const int rx = whole(rect.x), ry = whole(rect.y);
        const int rw = std::max(whole(rect.w), 1), rh = std::max(whole(rect.h), 1);
        const Pen& pen = CurrentPen();
        sdl::SoftFill f;
        f.x0 = std::max(rx, clip.x);
        f.y0 = std::max(ry, clip.y);
        f.x1 = std::min(rx + rw, clip.x + clip.w);
        f.y1 = std::min(ry + rh, clip.y + clip.h);
        if (f.x1 <= f.x0 || f.y1 <= f.y0) return;
        // SetDrawColour has already turned away a mask below half alpha, so what is left is drawn
        // opaque.
        f.blend = pen.blend == Blend::Mask ? Blend::Solid : pen.blend;
        f.r = pen.r;
        f.g = pen.g;
        f.b = pen.b;
        f.alpha = pen.blend == Blend::Mask ? 255 : sdl::AlphaByte(pen.alpha);
        sdl::QueueFill(f);
        return;
    }
    sdl::RecordFill(rect, sdl::SdlBlend(CurrentPen().blend), colour, false);
}

void DrawLine(float x1, float y1, float x2, float y2) {
    SDL_Color colour;
    if (!SetDrawColour(colour)) return;
    const Vec2 a = sdl::ToPixels(x1, y1);
    const Vec2 b = sdl::ToPixels(x2, y2);
    if (sdl::Ctx().frame) {
        // Lines are SDL's own: what is queued goes first.
        sdl::FlushFrame();
        sdl::ForgetShownFrame();
        SDL_RenderDrawLineF(sdl::Ctx().renderer, a.x, a.y, b.x, b.y);
        return;
    }
    // For a line the rectangle's four fields carry the two end points, not a size; the final true
    // says so.
    sdl::RecordFill({a.x, a.y, b.x, b.y}, sdl::SdlBlend(CurrentPen().blend), colour, true);
}

} // namespace plat
