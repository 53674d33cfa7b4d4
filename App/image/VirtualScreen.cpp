/*
 * Maps a design area onto the window and keeps the mapping in one shared record, VS.
 * SetupVirtualScreen computes the layout from the current output size, and the origin, viewport
 * and clearing functions build on that layout. A window must therefore be opened before the setup,
 * as the mode-opening functions do. Each new setup drops the origin and clip rectangle set before
 * it.
 */
#include "App/image/VirtualScreen.h"

#include "App/config/Settings.h"
#include "platform/Draw.h"
#include "platform/Input.h"

#include <algorithm>

TOpenedGraphics OpenedGraphics;

namespace {
struct {
    float designW = 1024, designH = 768;
    int mode = 0;
    TVirtualScreenLayout layout;
    plat::Vec2 origin; // relative to the design area
    plat::Rect clip;   // design units; w 0 = none
    int borderR = 0, borderG = 0, borderB = 0;
} VS;
} // namespace

TVirtualScreenLayout LayoutVirtualScreen(plat::Vec2 outputPixels, float w, float h, int mode) {
    TVirtualScreenLayout out;
    out.view = plat::FitView(outputPixels, {w, h}, mode);
    // An output 2732 pixels wide with a resolution of 1366 gives 2 pixels per unit. A resolution
    // of 0 falls back to 1 instead of dividing by zero.
    out.scale = out.view.resolution.x > 0 ? outputPixels.x / out.view.resolution.x : 1;
    out.offsetX = out.view.origin.x;
    out.offsetY = out.view.origin.y;
    return out;
}

void SetupVirtualScreen(float w, float h, int mode) {
    if (mode != 1) VS.mode = mode;
    VS.designW = w;
    VS.designH = h;
    VS.layout = LayoutVirtualScreen(plat::OutputPixels(), w, h, VS.mode);
    // Origin and clip were set against the previous layout, so they start afresh.
    VS.origin = {};
    VS.clip = {};
    // Mode 1 itself is never stored, so this branch needs another odd mode, such as 3.
    if (VS.mode != 0 && (VS.mode & 1)) {
        plat::SetView({VS.layout.view.resolution, {0, 0}, {}});
        plat::Clear(VS.borderR, VS.borderG, VS.borderB);
    }
    // The platform fits the view again whenever the output changes size.
    plat::SetFittedView({w, h}, VS.mode);
}

void SetGraphicsMode(int windowW, int windowH, float designW, float designH, bool fullScreen, int mode) {
    OpenedGraphics.WindowWidth = windowW;
    OpenedGraphics.WindowHeight = windowH;
    OpenedGraphics.VirtualWidth = static_cast<int>(designW);
    OpenedGraphics.VirtualHeight = static_cast<int>(designH);
    Settings.FullScreen = fullScreen ? 1 : 0;
    // The window comes first because SetupVirtualScreen reads the output size.
    plat::OpenWindow(windowW, windowH, fullScreen);
    SetupVirtualScreen(designW, designH, mode);
}

void SetVirtualScreenOrigin(float x, float y) {
    VS.origin = {x, y};
    plat::ViewSetup view = plat::View();
    // The layout offset is added so that 0, 0 stays the corner of the design area: an offset of
    // 171 and x of 10 give 181.
    view.origin = {VS.layout.offsetX + x, VS.layout.offsetY + y};
    plat::SetView(view);
}

plat::Vec2 GetVirtualScreenOrigin() {
    return VS.origin;
}

void SetVirtualScreenViewport(float x, float y, float w, float h) {
    // Both corners are clamped, not the size: x -50 with w 200 becomes 0 to 150, a width of 150.
    const float x1 = std::clamp(x, 0.0f, VS.designW), y1 = std::clamp(y, 0.0f, VS.designH);
    const float x2 = std::clamp(x + w, 0.0f, VS.designW), y2 = std::clamp(y + h, 0.0f, VS.designH);
    VS.clip = {x1, y1, x2 - x1, y2 - y1};
    const float s = VS.layout.scale;
    plat::ViewSetup view = plat::View();
    // The viewport is in pixels, hence the scale: offset 171, x1 100 and scale 2 give 542. The
    // origin set by SetVirtualScreenOrigin does not shift it.
    view.viewport = {(VS.layout.offsetX + x1) * s, (VS.layout.offsetY + y1) * s, (x2 - x1) * s,
                     (y2 - y1) * s};
    plat::SetView(view);
}

plat::Rect GetVirtualScreenViewport() {
    return VS.clip;
}

void ClearVirtualScreen() {
    if (VS.mode != 0 && (VS.mode & 1)) {
        // The current view is kept and put back, so clearing the border leaves the caller's origin
        // and viewport in force.
        const plat::ViewSetup view = plat::View();
        plat::SetView({view.resolution, view.origin, {}});
        plat::Clear(VS.borderR, VS.borderG, VS.borderB);
        plat::SetView(view);
    }
    plat::Clear();
}

// Keeps the design size, but the setup also resets origin and clip.
void SetVirtualScreenMode(int mode) {
    SetupVirtualScreen(VS.designW, VS.designH, mode);
}

// Only stores the colour; it shows at the next border clear.
void SetVirtualBorderColor(int r, int g, int b) {
    VS.borderR = r;
    VS.borderG = g;
    VS.borderB = b;
}

float VirtualScreenWidth() {
    return VS.designW;
}
float VirtualScreenHeight() {
    return VS.designH;
}
float GetVirtualScreenWidth() {
    return VS.layout.view.resolution.x;
}
float GetVirtualScreenHeight() {
    return VS.layout.view.resolution.y;
}
int VirtualScreenMode() {
    return VS.mode;
}
float VirtualScreenOffsetX() {
    return VS.layout.offsetX;
}
float VirtualScreenOffsetY() {
    return VS.layout.offsetY;
}

// The platform already takes the origin (the offsets) off the pointer.
float VirtualScreenMouseX() {
    return plat::MousePosition().x;
}
float VirtualScreenMouseY() {
    return plat::MousePosition().y;
}
void MoveVirtualScreenMouse(float x, float y) {
    plat::MoveMouse(x, y);
}

void ApplyGraphicsMode() {
    // Any value but 0 is full screen, so a stray value in the settings still opens a mode.
    if (Settings.FullScreen != 0)
        OpenFullScreen();
    else
        OpenWindowed();
}

// Reuses the recorded window size, but sets the design area to 1024 by 768 in mode 2 whatever
// SetGraphicsMode was given.
void OpenFullScreen() {
    plat::OpenWindow(OpenedGraphics.WindowWidth, OpenedGraphics.WindowHeight, true);
    SetupVirtualScreen(1024, 768, 2);
}

void OpenWindowed() {
    plat::OpenWindow(OpenedGraphics.WindowWidth, OpenedGraphics.WindowHeight, false);
    SetupVirtualScreen(1024, 768, 2);
}

void ToggleFullScreen() {
    // Any value other than 0 turns into 0, so a stray 5 switches to the window.
    Settings.FullScreen = Settings.FullScreen != 0 ? 0 : 1;
    ApplyGraphicsMode();
}

void ResetDrawState() {
    plat::Pen& pen = plat::CurrentPen();
    pen.scale = {1, 1};
    pen.rotation = 0;
    pen.alpha = 1;
    pen.blend = plat::Blend::Alpha;
    pen.r = pen.g = pen.b = 255;
}
