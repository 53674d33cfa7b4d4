#include "App/shell/Boot.h"

#include "App/text/TextStyles.h"

#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/RegVars.h"
#include "App/config/Settings.h"
#include "App/config/Switches.h"
#include "App/config/Tunables.h"
#include "App/config/UserFolder.h"
#include "App/image/AppIcon.h"
#include "App/image/Mouse.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/Loader.h"
#include "App/shell/LoadingScreen.h"
#include "App/shell/MenuHooks.h"
#include "App/shell/ProcessList.h"
#include "App/shell/ProfileHooks.h"
#include "App/shell/StandIns.h"
#include "App/sound/Sound.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

std::string SourceDir;
std::string AppCaption;

namespace {
std::unique_ptr<TLoadingScreen> TheLoadingScreen;

TBootObjects& BootObjects() {
    static TBootObjects objects;
    return objects;
}

void CreateScreens() {
    TheLoadingScreen = std::make_unique<TLoadingScreen>();
    TheLoadingScreen->Init(-1, "LoadingScreen", false);
    LoadingScreen = TheLoadingScreen.get();
    // The boot objects make the main menu.
    MainMenu = nullptr;
    NoStory = plat::GetFileType("Nostory.txt");
    if (BootObjects().beforeTextStyles) BootObjects().beforeTextStyles();
    // After the captions loader and before the credits.
    CreateTextStyles();
    CreateCrosser();
    if (BootObjects().afterTextStyles) BootObjects().afterTextStyles();
}
} // namespace

void SetBootObjects(TBootObjects objects) {
    BootObjects() = std::move(objects);
}

void BootGlobals(const plat::StartOptions& options) {
    // The platform first. Without video there is nothing to show.
    if (!plat::Start(options)) plat::Fail("The video system could not start", -1);
    plat::StartAudio();
    // The screen manager's lists exist before any screen.
    Control = TControl{};
    // The dialogs read their switch with the types' own initial values.
    NoDialogs = plat::GetFileType("NoDialogs.txt");
    BDIR = GetBaseDir();
    CheatsOn = plat::GetFileType("Cheats.txt");
    NoSound = plat::GetFileType("NoSound.txt");
    LoadQueue.clear();
    Loaders.clear();
    LoadingCount = 0;
    ProfilesLoaded = 0;
    DeltaTime = TDeltaTime::Create(60);
    SetSourceDir(plat::ProgramFolder() + "/Source/App/App/");
    Mouse = TMouse{};
    // The program may end here, before any window.
    CheckInstances();
    CreateScreens();
    DebugLogOn = 1;
    GameTitle = "Quorvane II";
    // The language is trimmed, the caption is taken as read.
    LANG = Trim(plat::ReadText(BDIR + "Local.txt"));
    AppCaption = plat::ReadText(Trim(BDIR + "local/" + LANG + "/appname.txt"));
    plat::SetMessageBoxTitle(AppCaption);
    RegisterTunables();
    Control.SetStartScreen(LoadingScreen);
}

void PrepareApplication() {
    plat::SeedRandom(static_cast<std::uint64_t>(plat::Millis()));
    PrepareUserData();
    OnInitApplication();
    GlobalSnd.Setup();
    ApplyGraphicsMode();
    plat::SetTitle(AppCaption);
    SetWindowIcon();
    LoadGlobalVars();
    RunSplash();
    PrepareLoading();
}

void InitApplication() {
    PrepareApplication();
    StartControl();
}

void AppMain(const plat::StartOptions& options) {
    BootGlobals(options);
    InitApplication();
}

void OnInitApplication() {}

void SaveAllOnExit() {
    SaveProfilesOnExit();
    Settings.Save(); // the options' save
}

void ExitProgram(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    // The audio thread stops before anything is torn down; the window goes with the process.
    plat::StopAudio();
    std::exit(code);
}

void SetWindowIcon() {
    const TAppIcon& icon = AppIcon();
    plat::SetIcon(icon.rgba.data(), icon.width, icon.height);
}

void SetSourceDir(std::string_view path) {
    SourceDir = path;
}
