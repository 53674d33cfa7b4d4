#pragma once
// Inside the platform layer only: the one SDL window and renderer, and the pictures that live
// both as pixels and as textures of the renderer that is open now.
#include "platform/Draw.h"
#include "platform/Window.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::sdl {

struct Context {
    bool started = false;
    StartOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // With software drawing the renderer draws into these pixels of ours, at the drawn size,
    // and Present puts them on the window.
    SDL_Surface* frame = nullptr;
    bool software = false;
    // Bumped for every renderer made: a texture of an older one is gone.
    unsigned generation = 0;
    bool fullscreen = false;
    std::string title;
    std::vector<unsigned char> icon; // RGBA, kept for a window opened later
    int iconW = 0, iconH = 0;

    ViewSetup view;
    float sx = 1, sy = 1; // output pixels per virtual unit
    // Frames are drawn in view units into this target and scaled to the output once, at
    // present; null when the scale is 1 and drawing goes straight to the output.
    SDL_Texture* target = nullptr;
    unsigned targetGeneration = 0;
    int targetW = 0, targetH = 0;
    float dx = 1, dy = 1; // drawn pixels per virtual unit: 1 into the target
    bool fitted = false;  // the view follows the output size
    Vec2 fitDesign{1024, 768};
    int fitMode = 2;

    bool inactive = false;
    bool closeRequested = false;
    double nextFrameMs = 0;
};

// Never destroyed, so pictures released at exit can still ask it.
Context& Ctx();

// Recomputes the pixel scale and clip from the view and the output size.
void UpdateScale();
// The output size in pixels and the window size in window units.
Vec2 OutputSize();
Vec2 WindowSize();

// Pixels (ARGB) with their textures made on first use for the live renderer. The mask copy
// has its alpha cut at half, for the mask blend.
class Surface {
public:
    Surface();
    explicit Surface(Pixmap pixels, bool filtered);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    const Pixmap& Pixels() const { return pixels_; }
    // Draws still queued from these pixels are rasterised first.
    Pixmap& EditPixels();
    bool Filtered() const { return filtered_; }
    // Null when no renderer is open or the texture cannot be made.
    SDL_Texture* Texture(bool mask);
    // The software frame has queued a draw from these pixels.
    void MarkQueued(unsigned epoch) { queued_ = epoch; }
    // A GPU frame has recorded a draw from these pixels.
    void MarkRecorded(unsigned epoch) { recorded_ = epoch; }

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        unsigned generation = 0;
        int w = 0, h = 0;
    };
    SDL_Texture* Make(Tex& tex, bool& dirty, bool mask);
    static void Release(Tex& tex);

    Pixmap pixels_;
    bool filtered_ = false;
    Tex main_, mask_;
    bool dirty_ = true, maskDirty_ = true;
    unsigned queued_ = 0;   // the software frame's epoch of the last draw queued
    unsigned recorded_ = 0; // the GPU frame's epoch of the last draw recorded
};

// Draws the region `src` of a surface at (x, y) with the handle (in source pixels), with the
// whole pen: the one textured draw of the layer.
void DrawSurface(Surface& surface, Rect src, float x, float y, Vec2 handle);

// Inside Begin/EndSpriteBatch on a GPU renderer: queues the copy SDL_RenderCopyExF would make
// into the open run (a run of another texture, blend or scale mode is sent first). False when
// no batch is open.
bool BatchSprite(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect& src,
                 int texW, int texH, const SDL_FRect& dst, double degrees, SDL_FPoint center, int flip,
                 SDL_Color colour);
// True between Begin/EndSpriteBatch.
bool SpriteBatchOpen();

// GPU renderers record the frame's draws and send them at present, or sooner when needed.
void RecordCopy(Surface& surface, bool mask, SDL_BlendMode blend, SDL_ScaleMode scale, const SDL_Rect& src,
                const SDL_FRect& dst, float angle, SDL_FPoint center, int flip, SDL_Color colour);
// A filled rectangle, or with `line` a line from (x, y) to (w, h).
void RecordFill(const SDL_FRect& rect, SDL_BlendMode blend, SDL_Color colour, bool line);
void RecordClear(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Sends what is recorded and not sent yet: before a target, clip or texture changes, or the
// output is read.
void SendRecorded();
// At present: false when the frame is the one shown already (nothing is sent), else sends it.
bool SendForPresent();
// Changes whenever nothing recorded is left unsent.
unsigned RecordEpoch();
void ForgetRecordedFrame(); // the window may have lost what it showed
void DropRecorded();        // the renderer goes

// Sends the open run; everything that draws otherwise, changes a texture or the target, or
// shows the frame calls it first.
void FlushSpriteBatch();

// Drawn position of a virtual point.
inline Vec2 ToPixels(float x, float y) {
    const Context& c = Ctx();
    return {c.dx * (c.view.origin.x + x), c.dy * (c.view.origin.y + y)};
}

// Puts the drawn target on the output, scaled once. The target stays unbound until
// BindTarget, so the output can be read or presented.
void BlitTarget();
void BindTarget();

// The software renderer over a frame of w x h pixels, made again when the size changes;
// every texture goes with the old one.
bool MakeFrame(int w, int h);
void DropFrame();

void ResetInput();

// The index of the SDL render driver of that name, -1 when there is none.
int RenderDriverIndex(const std::string& name);

} // namespace plat::sdl

namespace plat {

struct Image {
    int frameW = 0, frameH = 0;
    std::vector<std::unique_ptr<sdl::Surface>> frames;
    Vec2 handle;
};

} // namespace plat
