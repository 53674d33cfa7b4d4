#pragma once
// The window, the frame and the virtual screen.
#include <string>
#include <string_view>

namespace plat {

struct Vec2 {
    float x = 0, y = 0;
};
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct StartOptions {
    std::string video;    // SDL video driver, "" = SDL's choice (SDL_VIDEODRIVER still applies)
    std::string renderer; // SDL render driver, "" = SDL's choice
    bool pace = true;     // sleep to 60 frames a second; tests turn it off
};

// Starts SDL's video and events (audio has its own StartAudio). False when video cannot start.
bool Start(const StartOptions& options = {});
void Shutdown();
bool Started();

// Opens the window, or switches the open one between a window of w x h and the desktop's
// full screen; every loaded image and font stays usable.
bool OpenWindow(int w, int h, bool fullscreen);
bool WindowOpen();
bool IsFullScreen();
Vec2 DesktopSize();
Vec2 OutputPixels(); // the drawable size in pixels

void SetTitle(std::string_view utf8);
std::string Title(); // also the message box's title; "" before it is set
// An RGBA picture (width x height, 4 bytes a pixel) as the window's icon.
void SetIcon(const unsigned char* rgba, int width, int height);

// Virtual resolution, origin and viewport: drawing at p lands at pixel scale * (origin + p).
struct ViewSetup {
    Vec2 resolution{1024, 768}; // virtual units across the output
    Vec2 origin{0, 0};          // added to every drawn position
    Rect viewport{0, 0, 0, 0};  // pixels; w == 0 means the whole output
};
void SetView(const ViewSetup& view);
const ViewSetup& View();
float PixelsPerUnit(); // output pixels per virtual unit along x

// The view that fits a design area into an output of the given pixels. Mode 0 stretches it;
// any other mode scales it uniformly by the smaller ratio and centres it (origin = offsets),
// bit 4 keeping the scale and offsets whole; bit 1 limits the viewport to the design area,
// else the viewport is the whole output.
ViewSetup FitView(Vec2 outputPixels, Vec2 design, int mode);
// SetView(FitView(OutputPixels(), design, mode)), kept fitted when the output size changes.
void SetFittedView(Vec2 design, int mode);
// The SDL render driver in use ("opengl", "software", ...), "" without a window.
std::string RendererName();

// Reads the pending events: keyboard, mouse, window focus and close requests.
void PumpEvents();
bool WindowInactive();
bool CloseRequested();
void ClearCloseRequest();

void Clear(int r = 0, int g = 0, int b = 0);
void Present(); // paces to 60 frames a second unless turned off

} // namespace plat
