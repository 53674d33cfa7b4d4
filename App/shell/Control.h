#pragma once
// The screen manager: the current screen, the lists of screens and popups, and the frame loop.
#include "App/shell/Screen.h"
#include "platform/Draw.h"

#include <string>
#include <string_view>
#include <vector>

struct TControl {
    TScreen* CurrScreen = nullptr;
    std::vector<TScreen*> Screens;
    std::vector<TPopUp*> PopUps;

    // The pause font and the pause and loading texts of the language folder.
    void Setup();
    void DrawDebugInfo() {}
    void Draw();
    void Update();
    // Input goes to exactly one object: the unlocked top popup, else the screen.
    void Interface();
    void FlipScreen();
    [[noreturn]] void MainLoop();
    // One pass of the main loop.
    void Frame();
    void PrepareScreen(TScreen* screen);
    // Compared upper-cased; popups and loaders are never found.
    TScreen* GetScreenByName(std::string_view name) const;
    void SetCurrScreen(TScreen* screen);
    void SetCurrScreenInstantly(TScreen* screen) { CurrScreen = screen; }
    void SetCurrPopUp(TPopUp* popup);
    void SetStartScreen(TScreen* screen) { CurrScreen = screen; }
    void AddScreen(TScreen* screen) { Screens.push_back(screen); }
    void AddPopUp(TPopUp* popup) { PopUps.push_back(popup); }
};
extern TControl Control;

extern plat::FontRef PauseFont;
extern std::string PauseText;
extern std::string LoadingText;
extern int DebugLogOn;
// The loading screen goes on while the window is inactive.
extern TScreen* LoadingScreen;

[[noreturn]] void StartControl();
void ShowPopUp(TPopUp* popup);
void SetScreenInstantly(TScreen* screen);
TScreen* GetScreen(std::string_view name);
void OnAppSuspended();

// Timing, sound, mouse, game clock, the inactive window and the two ways to end the program.
void UpdateApplication();
// Runs while the window is inactive: the pause text, sounds paused, the game clock stopped.
void SuspendedLoop();
// A whole frame showing only the loading text.
void DrawLoadingText();

void DebugLog(std::string_view text); // "> " + text on standard output
void DrawDebugText(std::string_view text, float x, float y, int colorIndex);
void SetDebugColor(int index); // other indexes leave the colour as it is
void DrawDebugMarker(float x, float y, int colorIndex);
void ReportException(std::string_view error);
