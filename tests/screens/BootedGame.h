#pragma once
// The real boot in this process on a copy of the game's data, headless, in a 1366 x 768 window,
// on a hand-driven clock, with the profile popups made where the program makes them, and
// pictures of known sizes for the popups so clicks land where the layout puts them.
#include "App/config/RegVars.h"
#include "App/config/UserFolder.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/LoadingScreen.h"
#include "App/shell/ProfileHooks.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "screens/EnterName.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/YesOrNo.h"

#include "tests/App/KeepDrivers.h"
#include "tests/screens/FrameDriver.h"
#include "tests/support/PngBytes.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace qvtest {

class BootedGame : public ::testing::Test, protected FrameDriver {
protected:
    void SetUp() override {
        saved = std::filesystem::current_path();
        std::filesystem::copy(QV_GAME_DIR, dir / "Game", std::filesystem::copy_options::recursive);
        std::filesystem::current_path(dir.path());
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        RegisteredVars.clear();
        plat::SetClockForTests([this] { return now; });
        dir.write(user("Data/Settings.txt"), "FullScreen = 0\nMusicOn = 0\nSoundOn = 0\n");
        dir.write("Game/Local/en/Txt/Profiles.txt", "Delete this player?\nPlayer\n");
        const std::string local = "Game/local/en/gfx/";
        Picture(local + "Profiles/Window.png", 468, 382);
        for (const char* name : {"NewButton", "NewButton0", "DeleteButton", "DeleteButton0"})
            Picture(local + "Profiles/" + name + ".png", 109, 41);
        Picture(local + "Options/WindowOKButton.png", 182, 40);
        Picture(local + "EnterName/ButtonCancel.png", 182, 40);
        Picture(local + "EnterName/AddNameWindow.png", 466, 220);
        Picture("Game/gfx/GUI/YesOrNo/ConfirmWindow.png", 408, 182);
        Picture("Game/gfx/gui/Profiles/NameListSelection.png", 372, 68);
    }
    void TearDown() override {
        plat::Shutdown();
        RegisteredVars.clear();
        SetBootObjects({});
        SetProfileHooks({});
        MainMenuUpdateProfileData = nullptr;
        CurrProfile = nullptr;
        plat::SetClockForTests({});
        std::filesystem::current_path(saved);
    }
    // A plain opaque picture; the folder is found without regard to case, as the game finds it.
    void Picture(const std::string& path, int w, int h) const {
        dir.write(
            plat::ResolvePath(path),
            PngBytes(std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), 0xFF406080u), w, h, true));
    }
    static std::string user(const std::string& relative) { return "share/Quorvane II/" + relative; }
    std::string userFile(const std::string& relative) const { return ReadAll(dir / user(relative)); }

    // As the program's entry does, then frames until loading ends; the popups then show over a
    // plain screen of the test's own instead of the menu the loading screen crosses to.
    void Boot() {
        SetBootObjects({[] {
                            CreateProfilesPopUp();
                            CreateEnterNamePopUp();
                            CreateYesOrNoPopUp();
                            CreateScoresPopUp();
                        },
                        {}});
        SetProfileHooks({[] { Profiles->LoadProfiles(); }, [] { Profiles->Save(); }});
        BootGlobals({"", "", false});
        PrepareApplication();
        Control.Setup();
        for (int i = 0; i < 3000 && Control.CurrScreen != Crosser; ++i)
            Frame();
        ASSERT_EQ(Control.CurrScreen, Crosser);
        ASSERT_EQ(ProfilesLoaded, 1);
        stage.Init(99, "Stage", false);
        Control.SetStartScreen(&stage);
    }
    bool IsShown(const TPopUp& popup) const {
        return std::find(stage.ShowedPopUps.begin(), stage.ShowedPopUps.end(), &popup) !=
               stage.ShowedPopUps.end();
    }
    // The middle of a widget as it stands now.
    void Click(const TAppObj& widget, float w, float h) { ClickAt(widget.x + w / 2, widget.y + h / 2); }

    TempDir dir;
    std::filesystem::path saved;
    TScreen stage;
};

} // namespace qvtest
