#pragma once
// The program's start: the global objects in their fixed order, the per-user data, the window,
// the tunables, then the screen manager's loop. Also the orderly end.
#include "platform/Window.h"

#include <functional>
#include <string>
#include <string_view>

extern std::string SourceDir;  // the developer source tree beside the program
extern std::string AppCaption; // the window's title, as read

// The screens, popups and loaders of the other subsystems, made in the boot's creation order
// around the framework's own objects. The program's entry names them, since the framework
// stands below the subsystems that build them.
struct TBootObjects {
    std::function<void()> beforeTextStyles; // "MainGame" up to the captions and their lists
    std::function<void()> afterTextStyles;  // "Credits" up to the tutorial and its tips
};
void SetBootObjects(TBootObjects objects);

// The whole start, up to the screen manager's loop, which never returns.
[[noreturn]] void AppMain(const plat::StartOptions& options = {});
// The first half of the start: everything the main program makes before InitApplication.
void BootGlobals(const plat::StartOptions& options);
// InitApplication up to the screen manager: random seed, user data, window, icon, tunables.
void PrepareApplication();
[[noreturn]] void InitApplication();
void OnInitApplication();

// Saves the profiles, then the options.
void SaveAllOnExit();
// Flushes, stops the audio and ends the process.
[[noreturn]] void ExitProgram(int code);

void SetWindowIcon();
void SetSourceDir(std::string_view path);
