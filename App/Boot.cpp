#include "App/Boot.h"

#include "App/TextStyles.h"

#include "App/AppIcon.h"
#include "App/Control.h"
#include "App/Convert.h"
#include "App/Crosser.h"
#include "App/FrameTime.h"
#include "App/Loader.h"
#include "App/LoadingScreen.h"
#include "App/Mouse.h"
#include "App/Paths.h"
#include "App/ProcessList.h"
#include "App/ProfileHooks.h"
#include "App/RegVars.h"
#include "App/Settings.h"
#include "App/Sound.h"
#include "App/StandIns.h"
#include "App/Tunables.h"
#include "App/UserFolder.h"
#include "App/VirtualScreen.h"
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
int CheatsOn = 0;
int NoSound = 0;
int NoStory = 0;
int NoDialogs = 0;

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
    CreateMainMenuStandIn();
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
