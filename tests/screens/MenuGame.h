#pragma once
// The real boot in this process on a copy of the shipped game folder, headless, in a 1366 x 768
// window, on a hand-driven clock, with the menus made where the program makes them; clicks are
// pushed as the window system sends them.
#include "App/config/RegVars.h"
#include "App/config/Settings.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "App/shell/ProfileHooks.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "screens/Credits.h"
#include "screens/EnterName.h"
#include "screens/GameBoot.h"
#include "screens/MainMenu.h"
#include "screens/Options.h"
#include "screens/PickMode.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/Splash.h"
#include "screens/YesOrNo.h"

#include "tests/App/KeepDrivers.h"
#include "tests/screens/FrameDriver.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace qvtest {

class MenuGame : public ::testing::Test, protected FrameDriver {
protected:
    void SetUp() override {
        saved = std::filesystem::current_path();
        std::filesystem::copy(QV_GAME_DIR, dir / "Game", std::filesystem::copy_options::recursive);
        // The splash would hold every boot for three seconds.
        std::filesystem::remove_all(dir / "Game/Splash");
        std::filesystem::current_path(dir.path());
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        RegisteredVars.clear();
        plat::SetClockForTests([this] { return now; });
        dir.write(user("Data/Settings.txt"), "FullScreen = 0\n");
    }
    void TearDown() override {
        plat::Shutdown();
        RegisteredVars.clear();
        SetBootObjects({});
        SetMenuHooks({});
        SetProfileHooks({});
        MainMenuUpdateProfileData = nullptr;
        CurrProfile = nullptr;
        plat::SetClockForTests({});
        std::filesystem::current_path(saved);
    }
    static std::string user(const std::string& relative) { return "share/Quorvane II/" + relative; }
    std::string userFile(const std::string& relative) const { return ReadAll(dir / user(relative)); }

    // The menus without the level screens and the story, with the program's own hooks, then
    // frames until the main menu is current and at rest.
    void Boot() {
        SetBootObjects({[] {
                            CreateMainMenuScreen();
                            CreateOptionsPopUp();
                            CreateProfilesPopUp();
                            CreateEnterNamePopUp();
                            CreateYesOrNoPopUp();
                            CreateScoresPopUp();
                            CreatePickModePopUp();
                        },
                        [] { CreateCreditsScreen(); }});
        SetGameHooks();
        // Our own renderer: the exit test forks, and a copy of the process keeps none of a GPU
        // driver's threads.
        BootGlobals({"", "software", false});
        PrepareApplication();
        Control.Setup();
        UntilCurrent(MainMenu);
    }
    void UntilCurrent(TScreen* screen) {
        for (int i = 0; i < 3000 && Control.CurrScreen != screen; ++i)
            Frame();
        ASSERT_EQ(Control.CurrScreen, screen);
    }
    // Frames until the popup has slid out.
    void UntilHidden(const TPopUp& popup) {
        for (int i = 0; i < 200 && IsShown(popup); ++i)
            Frame();
        ASSERT_FALSE(IsShown(popup));
    }
    static TPopUp* PopUpNamed(std::string_view name) {
        for (TPopUp* const popup : Control.PopUps)
            if (popup->Name == name) return popup;
        return nullptr;
    }
    static bool IsShown(const TPopUp& popup) {
        return popup.Screen && std::find(popup.Screen->ShowedPopUps.begin(), popup.Screen->ShowedPopUps.end(),
                                         &popup) != popup.Screen->ShowedPopUps.end();
    }
    // The middle of a widget as it stands now.
    void Click(const TGameUI& widget) { ClickAt(widget.x + widget.w / 2.0f, widget.y + widget.h / 2.0f); }

    TempDir dir;
    std::filesystem::path saved;
};

} // namespace qvtest
