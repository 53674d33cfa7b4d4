/*
 * Owns the life of the SDL window and its renderer, the mapping from view units to output pixels,
 * and the end of each frame. Start comes first, then OpenWindow, then drawing and Present, with
 * Shutdown last; they all share the one Context. A GPU renderer draws into a frame target that is
 * stretched onto the window, while software drawing fills a surface that is copied to the window's
 * pixels. UpdateScale ties these together and has to run whenever the view or the output size
 * changes. Drawing that is held back, in the sprite batch or the recorder, is sent before the
 * target changes or the frame is read.
 */
#include "platform/Clock.h"
#include "platform/SdlContext.h"
#include "platform/SoftFrame.h"
#include "platform/System.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace plat {

namespace sdl {

// Never freed, so it outlives static objects whose destructors may still call in here.
Context& Ctx() {
    static Context& context = *new Context;
    return context;
}

namespace {

// Drawing goes through the frame target (or, with software drawing, the frame is drawn in view
// units) only when a view unit is not one output pixel.
bool Scaled(const Context& c) {
    return std::fabs(c.sx - 1) > 1e-4f || std::fabs(c.sy - 1) > 1e-4f;
}

// Unbinds and frees the frame target; one of an older renderer went with it.
void DropTarget(Context& c) {
    // Recorded drawing was meant for the target still bound, so it goes out first.
    SendRecorded();
    SDL_SetRenderTarget(c.renderer, nullptr);
    // Destroying a renderer frees its textures. A target of another generation is thus a dead
    // pointer, to be forgotten and not destroyed.
    if (c.target && c.targetGeneration == c.generation) SDL_DestroyTexture(c.target);
    c.target = nullptr;
}

} // namespace

Vec2 OutputSize() {
    const Context& c = Ctx();
    int w = 0, h = 0;
    if (!c.renderer) return {};
    // Not the renderer's output size: with the frame target bound that is the target's.
    SDL_GetWindowSizeInPixels(c.window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// In window units, which on a high-density display are larger than the pixels OutputSize counts.
Vec2 WindowSize() {
    const Context& c = Ctx();
    int w = 0, h = 0;
    if (c.window) SDL_GetWindowSize(c.window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Refits the view, works out the scales and remakes the frame or target when its size no longer
// matches. sx and sy are output pixels per view unit; dx and dy are what drawing itself must still
// multiply by.
void UpdateScale() {
    Context& c = Ctx();
    const Vec2 out = OutputSize();
    if (c.fitted && out.x > 0 && out.y > 0) c.view = FitView(out, c.fitDesign, c.fitMode);
    // 1 stands in when the output or the view has no size, so the divisions below stay defined.
    c.sx = (out.x > 0 && c.view.resolution.x > 0) ? out.x / c.view.resolution.x : 1;
    c.sy = (out.y > 0 && c.view.resolution.y > 0) ? out.y / c.view.resolution.y : 1;
    if (!c.renderer) return;
    const bool scaled = Scaled(c);
    // Rounded up so the last partial unit is covered: 1920 pixels at scale 2.25 are 853.33 units,
    // so 854. The small subtraction keeps float noise such as 960.00006 from giving 961.
    const int tw = scaled ? static_cast<int>(std::ceil(out.x / c.sx - 1e-3f)) : 0;
    const int th = scaled ? static_cast<int>(std::ceil(out.y / c.sy - 1e-3f)) : 0;
    if (c.software) {
        // The frame itself is drawn in view units; Present scales it.
        const int fw = scaled ? tw : static_cast<int>(out.x), fh = scaled ? th : static_cast<int>(out.y);
        // An output without size, as before the window is open, leaves the present frame alone.
        if (fw > 0 && fh > 0) MakeFrame(fw, fh);
        c.dx = scaled ? 1 : c.sx;
        c.dy = scaled ? 1 : c.sy;
        BindTarget();
        return;
    }
    // The generation is compared as well as the size, since a target of the right size may belong
    // to a renderer that is gone.
    const bool current = c.target && c.targetGeneration == c.generation && c.targetW == tw && c.targetH == th;
    if (!current) {
        DropTarget(c);
        if (scaled && tw > 0 && th > 0) {
            c.target =
                SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
            if (c.target) SDL_SetTextureScaleMode(c.target, SDL_ScaleModeLinear);
        }
        c.targetGeneration = c.generation;
        // A failed creation leaves 0 here and a null target, so the next call tries again.
        c.targetW = c.target ? tw : 0;
        c.targetH = c.target ? th : 0;
    }
    // Without a target (scale 1, or none could be made) drawing scales per draw.
    c.dx = c.target ? 1 : c.sx;
    c.dy = c.target ? 1 : c.sy;
    BindTarget();
}

// Makes the frame target current, or the window itself when `target` is null, and sets the clip
// that goes with it.
void BindTarget() {
    const Context& c = Ctx();
    SendRecorded();
    if (!c.renderer) return;
    SDL_SetRenderTarget(c.renderer, c.target);
    const Rect& v = c.view.viewport;
    // A viewport without size means the whole output, so clipping is turned off.
    if (v.w <= 0 || v.h <= 0) {
        SDL_RenderSetClipRect(c.renderer, nullptr);
        return;
    }
    // The viewport is in output pixels; the target counts view units.
    const float kx = c.sx / c.dx, ky = c.sy / c.dy;
    const SDL_Rect clip{static_cast<int>(v.x / kx), static_cast<int>(v.y / ky),
                        static_cast<int>(std::ceil(v.w / kx)), static_cast<int>(std::ceil(v.h / ky))};
    SDL_RenderSetClipRect(c.renderer, &clip);
}

// Leaves the window bound and unclipped, so a caller that goes on drawing must call BindTarget
// afterwards.
void BlitTarget() {
    const Context& c = Ctx();
    SendRecorded();
    if (!c.renderer || !c.target) return;
    SDL_SetRenderTarget(c.renderer, nullptr);
    SDL_RenderSetClipRect(c.renderer, nullptr);
    // The target's alpha is left over from drawing and must not mix the frame with what lies under
    // it.
    SDL_SetTextureBlendMode(c.target, SDL_BLENDMODE_NONE);
    // Keeps the exact scale rather than the window's size: 854 units at 2.25 reach 1921.5 pixels,
    // and the excess falls outside the window.
    const SDL_FRect dst{0, 0, c.targetW * c.sx, c.targetH * c.sy};
    SDL_RenderCopyF(c.renderer, c.target, nullptr, &dst);
}

void DropFrame() {
    Context& c = Ctx();
    // Waiting sprites need the renderer that is about to go.
    FlushSpriteBatch();
    if (!c.frame) return;
    ResetQueue();
    // The renderer draws into the surface, so it goes before the surface does.
    if (c.renderer) SDL_DestroyRenderer(c.renderer);
    c.renderer = nullptr;
    // Marks whatever was made with the old renderer as out of date.
    ++c.generation;
    SDL_FreeSurface(c.frame);
    c.frame = nullptr;
}

// Gives software drawing a surface of w by h pixels with a renderer on it. A frame of that size is
// kept; otherwise the old one is dropped first, so on failure neither frame nor renderer is left.
bool MakeFrame(int w, int h) {
    Context& c = Ctx();
    if (c.frame && c.renderer && c.frame->w == w && c.frame->h == h) return true;
    DropFrame();
    c.frame = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!c.frame) return false;
    SDL_SetSurfaceBlendMode(c.frame, SDL_BLENDMODE_NONE);
    c.renderer = SDL_CreateSoftwareRenderer(c.frame);
    if (!c.renderer) {
        SDL_FreeSurface(c.frame);
        c.frame = nullptr;
        return false;
    }
    ++c.generation;
    ResetQueue();
    return true;
}

// The index counts SDL's drivers in this build, and -1 means there is none of that name.
// SDL_CreateRenderer takes -1 as "choose for me".
int RenderDriverIndex(const std::string& name) {
    const int count = SDL_GetNumRenderDrivers();
    for (int i = 0; i < count; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

namespace {

// Puts the frame on the window's own pixels, stretched when drawn in view units. `fresh` says
// whether the window's pixels changed (a frame drawn as the last one leaves them alone).
SDL_Surface* ShowFrame(bool* fresh = nullptr) {
    const Context& c = Ctx();
    if (fresh) *fresh = true;
    if (!c.frame || !c.window) return nullptr;
    // Queued drawing must be in the frame's pixels before they are compared or copied.
    FlushFrame();
    SDL_Surface* const out = SDL_GetWindowSurface(c.window);
    if (!out) return nullptr;
    static SDL_Surface* lastOut = nullptr;
    // The same surface is required too: after a resize SDL hands out a new one, which does not
    // hold the last picture.
    if (FrameUnchanged() && out == lastOut) {
        if (fresh) *fresh = false;
        return out;
    }
    lastOut = out;
    const Uint32 format = out->format->format;
    // Both formats have 32 bits with red, green and blue in the same places, so pixels can be
    // written without conversion.
    const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    const auto stretchOnto = [&c](SDL_Surface* to) {
        // Each band is a range of output rows, so workers write separate parts of `to`. Pitches
        // are bytes and are divided by 4 to count pixels.
        ForBands(to->h, [&c, to](int from, int upTo) {
            StretchFrame(static_cast<const std::uint32_t*>(c.frame->pixels), c.frame->w, c.frame->h,
                         c.frame->pitch / 4, static_cast<std::uint32_t*>(to->pixels), to->w, to->h,
                         to->pitch / 4, c.sx, c.sy, from, upTo);
        });
    };
    if (!Scaled(c) && direct && !SDL_MUSTLOCK(out)) {
        // Row copies shared by the workers; the alpha byte is not shown.
        const int w = std::min(c.frame->w, out->w), h = std::min(c.frame->h, out->h);
        ForBands(h, [&c, out, w](int from, int to) {
            for (int y = from; y < to; ++y) {
                std::memcpy(static_cast<std::uint8_t*>(out->pixels) +
                                static_cast<std::ptrdiff_t>(y) * out->pitch,
                            static_cast<const std::uint8_t*>(c.frame->pixels) +
                                static_cast<std::ptrdiff_t>(y) * c.frame->pitch,
                            static_cast<std::size_t>(w) * 4);
            }
        });
    } else if (!Scaled(c)) {
        // Handles the remaining unscaled cases, as SDL converts the format and locks the surface
        // itself.
        SDL_BlitSurface(c.frame, nullptr, out, nullptr);
    } else if (direct) {
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        stretchOnto(out);
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    } else {
        // Another pixel format: stretched in ARGB first, then converted by the blit.
        SDL_Surface* const stretched =
            SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!stretched) return out;
        stretchOnto(stretched);
        SDL_SetSurfaceBlendMode(stretched, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(stretched, nullptr, out, nullptr);
        SDL_FreeSurface(stretched);
    }
    return out;
}

} // namespace

} // namespace sdl

using sdl::Ctx;

namespace {

// The steady clock does not jump when the system time is set, which the frame deadlines rely on.
double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

SDL_Renderer* TryRenderer(SDL_Window* window, int index) {
    // The software renderer draws into the window's own pixels; SDL would otherwise put them
    // on screen through a hidden GL renderer of its own.
    // SDL's choice follows SDL_RENDER_DRIVER, which may name the software renderer too.
    SDL_RendererInfo info;
    const char* const hinted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software =
        index >= 0 ? SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software"
                   : hinted && SDL_strcasecmp(hinted, "software") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software ? "0" : nullptr);
    SDL_Renderer* r = SDL_CreateRenderer(window, index, SDL_RENDERER_PRESENTVSYNC);
    // A driver that refuses vsync is tried again without it; Present then does the pacing.
    return r ? r : SDL_CreateRenderer(window, index, 0);
}

// The asked driver, else SDL's choice, else software: a picture beats none.
SDL_Renderer* MakeRenderer(SDL_Window* window, const std::string& name) {
    SDL_Renderer* r = nullptr;
    if (!name.empty()) {
        const int index = sdl::RenderDriverIndex(name);
        if (index >= 0) r = TryRenderer(window, index);
    }
    if (!r) r = TryRenderer(window, -1);
    if (!r) r = TryRenderer(window, sdl::RenderDriverIndex("software"));
    return r;
}

void ApplyIcon() {
    sdl::Context& c = Ctx();
    if (!c.window || c.icon.empty()) return;
    // The surface borrows the bytes of `icon` and does not own them, so freeing it below leaves
    // the stored icon intact.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(c.icon.data(), c.iconW, c.iconH, 32,
                                                                    c.iconW * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(c.window, surface);
    SDL_FreeSurface(surface);
}

// A mode switch lands later on some window systems; the view is fitted to the new size only
// once it has.
void WaitForWindowSize(int w, int h) {
    sdl::Context& c = Ctx();
    const int start = static_cast<int>(SDL_GetTicks());
    for (;;) {
        // The new size arrives as a window event, so events must be pumped for the loop to see it.
        SDL_PumpEvents();
        int cw = 0, ch = 0;
        SDL_GetWindowSize(c.window, &cw, &ch);
        // Gives up after 300 ms, since a window manager may refuse the size asked for.
        if ((cw == w && ch == h) || static_cast<int>(SDL_GetTicks()) - start > 300) return;
        SDL_Delay(5);
    }
}

// GL drivers are not made to be unloaded and loaded again in one process, and what they leave
// behind should stay traceable to them: every library loaded so far stays for good.
int PinLibrary(dl_phdr_info* info, std::size_t, void*) {
    // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads nothing
    // new; it reaches libraries already present so that RTLD_NODELETE can mark them.
    if (info->dlpi_name && info->dlpi_name[0])
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Any other value would end the walk.
    return 0;
}

} // namespace

bool Start(const StartOptions& options) {
    sdl::Context& c = Ctx();
    // A second call keeps the first call's options until Shutdown.
    if (c.started) return true;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (options.video.empty()) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    } else {
        // Override priority wins over an SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.video.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    c.started = true;
    c.options = options;
    c.inactive = false;
    c.closeRequested = false;
    // Far behind the clock, so the first paced Present starts its deadlines from the current time.
    c.nextFrameMs = 0;
    sdl::ResetInput();
    SDL_StartTextInput();
    return true;
}

void Shutdown() {
    sdl::Context& c = Ctx();
    sdl::DropRecorded();
    sdl::FlushSpriteBatch();
    if (!c.started) return;
    // Has to happen while the drivers are still loaded, before the renderer and window go.
    dl_iterate_phdr(PinLibrary, nullptr);
    sdl::DropFrame();
    c.software = false;
    // DropFrame has already taken a software renderer away, so one left here belongs to the GPU.
    if (c.renderer) {
        // SDL loses a little memory when a renderer goes with a target still bound.
        sdl::DropTarget(c);
        SDL_DestroyRenderer(c.renderer);
    }
    if (c.window) SDL_DestroyWindow(c.window);
    c.renderer = nullptr;
    c.window = nullptr;
    ++c.generation;
    c.fullscreen = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    c.started = false;
    sdl::ResetInput();
}

bool Started() {
    return Ctx().started;
}

// Opens the window on the first call; later calls switch the same window's mode and size, keeping
// a GPU renderer and its textures. False leaves no half-made window behind.
bool OpenWindow(int w, int h, bool fullscreen) {
    sdl::Context& c = Ctx();
    if (!c.started) return false;
    if (!c.window) {
        Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        c.window =
            SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!c.window) return false;
        c.renderer = MakeRenderer(c.window, c.options.renderer);
        if (c.renderer && RendererName() == "software") {
            // Our own software renderer, over pixels the sprites can be drawn into.
            SDL_DestroyRenderer(c.renderer);
            c.renderer = nullptr;
            int pw = 0, ph = 0;
            SDL_GetWindowSizeInPixels(c.window, &pw, &ph);
            // Sets c.renderer as well, so a failure here is caught by the check below.
            c.software = sdl::MakeFrame(pw, ph);
        }
        if (!c.renderer) {
            SDL_DestroyWindow(c.window);
            c.window = nullptr;
            return false;
        }
        ++c.generation;
        ApplyIcon();
    } else if (fullscreen) {
        if (SDL_SetWindowFullscreen(c.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
    } else {
        // Full screen is left first, so that the size and position apply to an ordinary window.
        if (SDL_SetWindowFullscreen(c.window, 0) != 0) return false;
        SDL_SetWindowSize(c.window, w, h);
        SDL_SetWindowPosition(c.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    c.fullscreen = fullscreen;
    const Vec2 desktop = DesktopSize();
    if (fullscreen) {
        WaitForWindowSize(static_cast<int>(desktop.x), static_cast<int>(desktop.y));
    } else {
        WaitForWindowSize(w, h);
    }
    // Comes after the wait, so the view is fitted to the size the window really got.
    sdl::UpdateScale();
    return true;
}

bool WindowOpen() {
    return Ctx().window != nullptr;
}
bool IsFullScreen() {
    return Ctx().window != nullptr && Ctx().fullscreen;
}

Vec2 DesktopSize() {
    const sdl::Context& c = Ctx();
    if (!c.started) return {};
    // SDL answers with a negative number on failure; the first display is used then, as it is
    // before the window exists.
    const int display = c.window ? std::max(0, SDL_GetWindowDisplayIndex(c.window)) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return {};
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

Vec2 OutputPixels() {
    return sdl::OutputSize();
}

std::string RendererName() {
    SDL_RendererInfo info;
    if (!Ctx().renderer || SDL_GetRendererInfo(Ctx().renderer, &info) != 0) return "";
    return info.name;
}

void SetTitle(std::string_view utf8) {
    sdl::Context& c = Ctx();
    c.title = std::string(utf8);
    if (c.window) SDL_SetWindowTitle(c.window, c.title.c_str());
    SetMessageBoxTitle(c.title);
}

std::string Title() {
    return Ctx().title;
}

void SetIcon(const unsigned char* rgba, int width, int height) {
    sdl::Context& c = Ctx();
    if (!rgba || width <= 0 || height <= 0) return;
    // Kept as a copy, so an icon set before the window opens is applied by OpenWindow. The cast
    // makes the product a size_t, not an int.
    c.icon.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    c.iconW = width;
    c.iconH = height;
    ApplyIcon();
}

// Works out how a design of fixed size sits in the output. Mode 0 stretches it to fill; other
// modes keep its shape and widen the view around it. Bit 4 rounds to whole scales, and bit 1 clips
// to the design. An empty size gives the default view.
ViewSetup FitView(Vec2 outputPixels, Vec2 design, int mode) {
    ViewSetup view;
    if (design.x <= 0 || design.y <= 0 || outputPixels.x <= 0 || outputPixels.y <= 0) return view;
    if (mode == 0) {
        view.resolution = design;
        view.origin = {0, 0};
        view.viewport = {0, 0, 0, 0};
        return view;
    }
    // The smaller ratio lets the whole design fit: 640x480 in 1920x1080 gives min(3, 2.25) = 2.25.
    float s = std::min(outputPixels.x / design.x, outputPixels.y / design.y);
    // Here 2.25 becomes 2. Never below 1, so an output smaller than the design shows just its
    // middle.
    if (mode & 4) s = std::max(1.0f, std::floor(s));
    view.resolution = {outputPixels.x / s, outputPixels.y / s};
    // Centres the design: at scale 2 the view is 960x540, leaving 160 units at each side and 30
    // above and below.
    Vec2 offset{(view.resolution.x - design.x) * 0.5f, (view.resolution.y - design.y) * 0.5f};
    if (mode & 4) offset = {std::floor(offset.x), std::floor(offset.y)};
    view.origin = offset;
    if (mode & 1) {
        // Back in output pixels: at scale 2 the example gives 320, 60, 1280, 960.
        view.viewport = {std::trunc(offset.x) * s, std::trunc(offset.y) * s, std::trunc(design.x) * s,
                         std::trunc(design.y) * s};
    } else {
        view.viewport = {0, 0, 0, 0};
    }
    return view;
}

void SetView(const ViewSetup& view) {
    sdl::Context& c = Ctx();
    // From now on a resize changes the scale and no longer the view.
    c.fitted = false;
    c.view = view;
    sdl::UpdateScale();
}

void SetFittedView(Vec2 design, int mode) {
    sdl::Context& c = Ctx();
    c.view = FitView(sdl::OutputSize(), design, mode);
    // The design and mode are remembered so that UpdateScale can fit again after a resize. That
    // also covers a call before the window is open, when there is no size to fit to yet.
    c.fitted = true;
    c.fitDesign = design;
    c.fitMode = mode;
    sdl::UpdateScale();
}

const ViewSetup& View() {
    return Ctx().view;
}
float PixelsPerUnit() {
    // The horizontal scale; under mode 0 the vertical one may differ.
    return Ctx().sx;
}

bool WindowInactive() {
    return Ctx().inactive;
}
bool CloseRequested() {
    return Ctx().closeRequested;
}
void ClearCloseRequest() {
    Ctx().closeRequested = false;
}

void Clear(int r, int g, int b) {
    const sdl::Context& c = Ctx();
    sdl::FlushSpriteBatch();
    if (!c.renderer) return;
    const auto byte = [](int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); };
    // Software frames have their own queue, while GPU drawing goes through the recorder.
    if (c.frame) {
        sdl::QueueClear(byte(r), byte(g), byte(b));
        return;
    }
    sdl::RecordClear(byte(r), byte(g), byte(b));
}

void Present() {
    sdl::Context& c = Ctx();
    sdl::FlushSpriteBatch();
    if (!c.renderer) return;
    if (c.software) {
        // An unchanged frame is not sent again: the window still shows it.
        bool fresh = true;
        if (sdl::ShowFrame(&fresh) && fresh) SDL_UpdateWindowSurface(c.window);
    } else if (sdl::SendForPresent()) {
        // A frame recorded as the one shown is neither drawn nor presented again.
        sdl::BlitTarget();
        SDL_RenderPresent(c.renderer);
        // BlitTarget left the window bound, so the next frame's drawing is pointed back at the
        // target.
        sdl::BindTarget();
    }
    if (!c.options.pace) return;
    // Vsync may not wait at all (no display, a faster monitor): sleep to the next deadline,
    // and start afresh after a frame that overran a whole period.
    constexpr double period = 1000.0 / 60;
    const double now = NowMs();
    // Deadlines are added up and not taken from the clock, so small errors do not pile up.
    c.nextFrameMs += period;
    // After a deadline of 1000 the next is 1016.7. At time 1010 it sleeps 6 ms; at 1025 it goes on
    // at once to catch up; at 1040 it starts again from 1040.
    if (c.nextFrameMs < now - period) {
        c.nextFrameMs = now;
    } else if (c.nextFrameMs > now) {
        SleepMillis(static_cast<int>(c.nextFrameMs - now));
    }
}

// The frame as it appears at output size, opaque. Empty when there is no renderer or the pixels
// cannot be read.
Pixmap ReadFrame() {
    Pixmap frame;
    const sdl::Context& c = Ctx();
    sdl::FlushSpriteBatch();
    if (!c.renderer) return frame;
    const Vec2 out = sdl::OutputSize();
    frame.width = static_cast<int>(out.x);
    frame.height = static_cast<int>(out.y);
    frame.argb.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
    if (c.software) {
        SDL_Surface* const out = sdl::ShowFrame();
        if (!out) return Pixmap{};
        // What lies beyond the window surface keeps its zeros and ends up opaque black.
        const int w = std::min(frame.width, out->w), h = std::min(frame.height, out->h);
        if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
        const int converted = SDL_ConvertPixels(w, h, out->format->format, out->pixels, out->pitch,
                                                SDL_PIXELFORMAT_ARGB8888, frame.argb.data(), frame.width * 4);
        if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
        if (converted != 0) return Pixmap{};
        for (std::uint32_t& p : frame.argb)
            p |= 0xFF000000u;
        return frame;
    }
    sdl::SendRecorded();
    sdl::BlitTarget();
    // Reads from whatever is bound, so it must stand between BlitTarget and BindTarget.
    const int read = SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(),
                                          frame.width * 4);
    sdl::BindTarget();
    if (read != 0) return Pixmap{};
    for (std::uint32_t& p : frame.argb)
        p |= 0xFF000000u;
    return frame;
}

} // namespace plat
