/*
 * Runs the game around one current screen. StartControl loads the pause font and texts, then
 * repeats Frame until the process ends. Each frame brings timing, sound and mouse up to date,
 * updates and draws the current screen, and hands out input last. While the window is inactive the
 * update step stays inside SuspendedLoop, unless the loading screen is current. The pen is shared
 * by all drawing, so the debug helpers put its colour back when they are done.
 */
#include "App/shell/Control.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/image/Mouse.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Boot.h"
#include "App/sound/Sound.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <cstdio>

TControl Control;

plat::FontRef PauseFont;
std::string PauseText;
std::string LoadingText;
int DebugLogOn = 0;
TScreen* LoadingScreen = nullptr;

namespace {
// A close request, or Alt held while F4 is hit. F4 hits are read only with Alt held, so the
// keys' other users still see them.
bool ExitAsked() {
    if (plat::CloseRequested()) return true;
    return (plat::KeyDown(plat::VkLMenu) || plat::KeyDown(plat::VkRMenu)) && plat::KeyHits(plat::VkF4) > 0;
}

// Saving comes first because ExitProgram ends the process and nothing after it would run.
[[noreturn]] void SaveAndExit() {
    SaveAllOnExit();
    ExitProgram(0);
}

void SetTextPen() {
    plat::ResetPen();
    plat::CurrentPen().font = PauseFont;
}

// Centred on the design area, both halves truncated.
void DrawCentredText(const std::string& text) {
    // A text 301 wide and 41 high has halves of 150 and 20, so it is drawn at (362, 364).
    const int halfW = static_cast<int>(plat::TextWidth(text) / 2);
    const int halfH = static_cast<int>(plat::TextHeight(text) / 2);
    plat::DrawText(text, static_cast<float>(512 - halfW), static_cast<float>(384 - halfH));
}
} // namespace

// Needs LANG, which BootGlobals reads, since it names the folder of both texts.
void TControl::Setup() {
    const std::string base = GetBaseDir();
    PauseFont = plat::LoadFont(base + "Gfx/font.ttf", 32);
    PauseText = Trim(plat::ReadText(base + "Local/" + LANG + "/Txt/Pause.txt"));
    LoadingText = Trim(plat::ReadText(base + "Local/" + LANG + "/Txt/LoadingText.txt"));
}

void TControl::Draw() {
    plat::Clear();
    ResetDrawState();
    if (CurrScreen)
        CurrScreen->Draw();
    else
        DrawDebugText("NO CURR SCREEN SET!", 10, 10, 0);
    FlipScreen();
}

// The application step comes first and may hold the frame while the window is inactive, or end the
// program before the screen is updated.
void TControl::Update() {
    UpdateApplication();
    if (CurrScreen) CurrScreen->Update();
}

void TControl::Interface() {
    if (!CurrScreen) return;
    if (!CurrScreen->ShowedPopUps.empty()) {
        TPopUp* const top = CurrScreen->ShowedPopUps.back();
        // A locked top popup swallows the frame's input: neither it nor the screen beneath handles
        // any, as while a popup slides in.
        if (!top->isLocked) top->Interface();
        return;
    }
    CurrScreen->Interface();
}

void TControl::FlipScreen() {
    plat::Present();
}

void TControl::Frame() {
    Update();
    Draw();
    if (plat::WindowInactive()) OnAppSuspended();
    // Input comes after drawing, so what a click changes is first seen in the next frame.
    Interface();
}

void TControl::MainLoop() {
    for (;;)
        Frame();
}

void TControl::PrepareScreen(TScreen* screen) {
    plat::FlushKeys();
    plat::FlushMouse();
    if (screen) screen->ClearButtons();
    // The screen still current is left before the new one is prepared. In a change through the
    // crosser that is the crosser itself, as Switch has already left the old screen. A null screen
    // only does the leaving.
    if (CurrScreen) CurrScreen->Leave();
    if (screen) {
        screen->Prepare();
        screen->Calculate();
    }
}

// With duplicate names the screen added first wins; an unknown name gives null.
TScreen* TControl::GetScreenByName(std::string_view name) const {
    const std::string key = UpperCase(name);
    for (TScreen* const screen : Screens)
        if (UpperCase(screen->Name) == key) return screen;
    return nullptr;
}

void TControl::SetCurrScreen(TScreen* screen) {
    plat::FlushKeys();
    plat::FlushMouse();
    // Preparation must come before the assignment: it calls Leave on CurrScreen, which would
    // otherwise already be the new screen.
    PrepareScreen(screen);
    SetCurrScreenInstantly(screen);
}

void TControl::SetCurrPopUp(TPopUp* popup) {
    // Without a current screen the popup joins no list and so is not shown.
    if (CurrScreen) CurrScreen->ShowPopUpOnScreen(popup);
}

void StartControl() {
    Control.Setup();
    Control.MainLoop();
}

void ShowPopUp(TPopUp* popup) {
    Control.SetCurrPopUp(popup);
}
void SetScreenInstantly(TScreen* screen) {
    Control.SetCurrScreenInstantly(screen);
}
TScreen* GetScreen(std::string_view name) {
    return Control.GetScreenByName(name);
}
void OnAppSuspended() {}

void UpdateApplication() {
    UpdateFrameTime();
    GlobalSnd.Update();
    Mouse.update();
    AppMilliSecs();
    if (plat::WindowInactive()) SuspendedLoop();
    if (ExitAsked()) SaveAndExit();
}

// Holds the main loop until the window is active again, so no screen is updated meanwhile. The
// loading screen returns at once.
void SuspendedLoop() {
    if (Control.CurrScreen == LoadingScreen) return;
    GlobalSnd.PauseAllSounds();
    for (;;) {
        plat::Clear();
        SetTextPen();
        PauseAppClock();
        UpdateFrameTime();
        DrawCentredText(PauseText);
        Control.FlipScreen();
        // Tested after the frame is presented, so the pause text shows at least once. Sounds
        // resume only on this way out.
        if (!plat::WindowInactive()) {
            GlobalSnd.ResumeAllSounds();
            return;
        }
        // The exit test in UpdateApplication is out of reach while this loop holds, so closing
        // must be handled here too.
        if (ExitAsked()) SaveAndExit();
    }
}

// Presents the frame itself, so the text stays in view while the crosser prepares the next screen.
void DrawLoadingText() {
    plat::Clear();
    SetTextPen();
    DrawCentredText(LoadingText);
    Control.FlipScreen();
}

void DebugLog(std::string_view text) {
    if (!DebugLogOn) return;
    // The length is passed along because a string_view need not end in a zero byte.
    std::printf("> %.*s\n", static_cast<int>(text.size()), text.data());
    std::fflush(stdout); // a reader on a pipe sees each line at once
}

void SetDebugColor(int index) {
    static const unsigned char colors[][3] = {
        {255, 255, 255}, {255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {0, 255, 255},
        {255, 255, 0},   {255, 0, 255}, {255, 150, 0}, {0, 150, 255},
    };
    // Indexes 0 to 8 are valid: 7 sets (255, 150, 0), while 9 returns here.
    if (index < 0 || index >= static_cast<int>(std::size(colors))) return;
    plat::Pen& pen = plat::CurrentPen();
    pen.r = colors[index][0];
    pen.g = colors[index][1];
    pen.b = colors[index][2];
}

void DrawDebugText(std::string_view text, float x, float y, int colorIndex) {
    plat::Pen& pen = plat::CurrentPen();
    const auto r = pen.r, g = pen.g, b = pen.b;
    pen.r = pen.g = pen.b = 0;
    // Four black copies, one unit off along the diagonals, make an outline under the text. An
    // index outside the table leaves the pen black for the text as well.
    for (const float dy : {-1.0f, 1.0f})
        for (const float dx : {-1.0f, 1.0f})
            plat::DrawText(text, x + dx, y + dy);
    SetDebugColor(colorIndex);
    plat::DrawText(text, x, y);
    pen.r = r;
    pen.g = g;
    pen.b = b;
}

void DrawDebugMarker(float x, float y, int colorIndex) {
    plat::Pen& pen = plat::CurrentPen();
    const auto r = pen.r, g = pen.g, b = pen.b;
    pen.r = pen.g = pen.b = 0;
    // At (100, 50) the black square spans 95 to 105 across and the coloured one 96 to 104, leaving
    // a border one unit wide.
    plat::FillRect(x - 5, y - 5, 10, 10);
    SetDebugColor(colorIndex);
    plat::FillRect(x - 4, y - 4, 8, 8);
    pen.r = r;
    pen.g = g;
    pen.b = b;
}

void ReportException(std::string_view error) {
    // The pointer is turned on before the box opens, so it is there to answer it.
    plat::ShowPointer(true);
    plat::MessageBox(error);
}
