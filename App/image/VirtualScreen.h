#pragma once
// The graphics mode and the virtual screen: a 1024x768 design area scaled uniformly to the
// window and centred, with nothing clipped at its edges.
#include "platform/Window.h"

struct TOpenedGraphics {
    int WindowWidth = 1366;
    int WindowHeight = 768;
    int VirtualWidth = 1024;
    int VirtualHeight = 768;
    int GetScreenWidth() const { return VirtualWidth; }
    int GetScreenHeight() const { return VirtualHeight; }
};
extern TOpenedGraphics OpenedGraphics;

// What a virtual-screen mode makes of an output of a given pixel size.
struct TVirtualScreenLayout {
    plat::ViewSetup view;
    float scale = 1;   // pixels per design unit (mode 0: along x)
    float offsetX = 0; // the design area's place in virtual units
    float offsetY = 0;
};
// Mode 0 stretches; bit 1 limits the viewport to the design area; bit 4 uses whole-pixel
// scales and offsets. The game's mode 2 shows everything drawn beside the design area. The
// offsets are only as fresh as the last setup; the platform refits its view on resizes.
TVirtualScreenLayout LayoutVirtualScreen(plat::Vec2 outputPixels, float w, float h, int mode);

void SetupVirtualScreen(float w, float h, int mode); // mode 1 keeps the stored mode
// Stores the window and design sizes, the full-screen flag and the mode, then opens the mode.
void SetGraphicsMode(int windowW, int windowH, float designW, float designH, bool fullScreen, int mode);
// The drawing origin relative to the design area.
void SetVirtualScreenOrigin(float x, float y);
plat::Vec2 GetVirtualScreenOrigin();
// A clip rectangle in design units, cut to the design area.
void SetVirtualScreenViewport(float x, float y, float w, float h);
plat::Rect GetVirtualScreenViewport();
// With mode bit 1 the border is cleared too.
void ClearVirtualScreen();
void SetVirtualScreenMode(int mode);
void SetVirtualBorderColor(int r, int g, int b);
float VirtualScreenWidth(); // the stored design size
float VirtualScreenHeight();
float GetVirtualScreenWidth(); // the virtual resolution across the output
float GetVirtualScreenHeight();
int VirtualScreenMode();
float VirtualScreenOffsetX();
float VirtualScreenOffsetY();

// The pointer in design units.
float VirtualScreenMouseX();
float VirtualScreenMouseY();
void MoveVirtualScreenMouse(float x, float y);

// Full screen when Settings.FullScreen is not 0, else the 1366x768 window.
void ApplyGraphicsMode();
void OpenFullScreen();
void OpenWindowed();
void ToggleFullScreen();

// Scale 1, rotation 0, alpha 1, alpha blending, white.
void ResetDrawState();
