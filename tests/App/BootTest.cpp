// The boot in this process, on a copy of the game's data, headless.
#include "App/shell/Boot.h"
#include "App/base/Convert.h"
#include "App/base/FrameTime.h"
#include "App/base/Paths.h"
#include "App/config/RegVars.h"
#include "App/config/Settings.h"
#include "App/config/Switches.h"
#include "App/config/UserFolder.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "platform/Window.h"

#include "tests/App/DefaultSettings.h"
#include "tests/App/KeepDrivers.h"
#include "tests/support/TestSupport.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Each boot in these tests starts with these options, so pacing is off and the long frame run does
// not have to wait on real time.
const plat::StartOptions Unpaced{"", "", false};

// The working directory holds a copy of Game/; the per-user folder is a temporary one.
class BootTest : public ::testing::Test {
protected:
    // The game data is copied so that a test can overwrite Local.txt or the texts without touching
    // the source tree. The old working directory is noted before the change, and XDG_DATA_HOME is
    // set before any boot, since the boot takes the per-user folder from it.
    void SetUp() override {
        saved = fs::current_path();
        fs::copy(QV_GAME_DIR, dir / "Game", fs::copy_options::recursive);
        fs::current_path(dir.path());
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        // The registry is global and outlives a test. Entries left by an earlier one would add to
        // this boot's and upset the count checked below.
        RegisteredVars.clear();
    }
    // The working directory is put back here, while the temporary folder still exists: dir is a
    // member and is destroyed only after TearDown, so the process is not left standing in a
    // removed folder.
    void TearDown() override {
        plat::Shutdown();
        RegisteredVars.clear();
        fs::current_path(saved);
    }
    // Everything up to the screen manager's loop, unpaced.
    static void BootUpToTheLoop() {
        // The order matters: BootGlobals reads the caption and settings, PrepareApplication then
        // opens the window with them, and Control.Setup comes last.
        BootGlobals(Unpaced);
        PrepareApplication();
        Control.Setup();
    }
    std::string settingsFile() const { return dir / "share/Quorvane II/Data/Settings.txt"; }

    qvtest::TempDir dir;
    fs::path saved;
};

// The loop index doubles as the expected value: 0 for no such entry, 1 for an empty file, 2 for a
// folder. With Cheats.txt as a folder, CheatsOn must be 2 while the other three stay 0.
TEST_F(BootTest, SwitchFilesCountAsFilesOrFolders) {
    const struct {
        const char* name;
        int* value;
    } switches[] = {{"Cheats.txt", &CheatsOn},
                    {"NoSound.txt", &NoSound},
                    {"Nostory.txt", &NoStory},
                    {"NoDialogs.txt", &NoDialogs}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        for (const int kind : {0, 1, 2}) {
            // Switch files lie beside Game/ in the working directory, not inside it.
            if (kind == 1) dir.write(s.name, "");
            if (kind == 2) fs::create_directory(dir / s.name);
            BootGlobals(Unpaced);
            EXPECT_EQ(*s.value, kind);
            for (const auto& other : switches) {
                if (other.value == s.value) continue;
                EXPECT_EQ(*other.value, 0) << other.name;
            }
            // remove_all accepts a missing entry, a file or a folder alike, so the same cleanup
            // serves all three kinds. The registry and platform are reset too, because every pass
            // is a whole boot.
            fs::remove_all(dir / s.name);
            RegisteredVars.clear();
            plat::Shutdown();
        }
    }
}

TEST_F(BootTest, TheLanguageIsTrimmedAndTheCaptionTakenAsRead) {
    // The blanks and the line end around "en" must go, or the language folder would not be found.
    // The caption in the next file keeps its blanks on purpose.
    dir.write("Game/Local.txt", "  en \r\n");
    dir.write("Game/Local/en/appname.txt", " Quorvane II ");
    BootGlobals(Unpaced);
    EXPECT_EQ(LANG, "en");
    EXPECT_EQ(BDIR, "Game/");
    EXPECT_EQ(AppCaption, " Quorvane II ");
    EXPECT_EQ(GameTitle, "Quorvane II");
    EXPECT_EQ(DebugLogOn, 1);
    EXPECT_EQ(Control.CurrScreen, LoadingScreen);
    EXPECT_EQ(LoadingScreen->Name, "LoadingScreen");
    EXPECT_EQ(LoadingScreen->Id, -1);
    // The loading screen is in no list; without the game's boot objects there is no other screen.
    EXPECT_TRUE(Control.Screens.empty());
    EXPECT_EQ(MainMenu, nullptr);
    EXPECT_TRUE(Control.PopUps.empty());
    ASSERT_NE(Crosser, nullptr);
    EXPECT_NE(Control.CurrScreen, Crosser);
    // This number changes whenever a variable is added to or taken from those the boot registers.
    EXPECT_EQ(RegisteredVars.size(), 25u);
    EXPECT_EQ(plat::Title(), ""); // no title before the window
    PrepareApplication();
    EXPECT_EQ(plat::Title(), " Quorvane II ");
}

// Any value other than zero means full screen, so 7 and -1 count as well as 1.
TEST_F(BootTest, TheSettingsChooseTheGraphicsMode) {
    const struct {
        const char* fullScreen;
        bool full;
    } cases[] = {{"0", false}, {"1", true}, {"7", true}, {"-1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullScreen);
        dir.write("share/Quorvane II/Data/Settings.txt", std::string("FullScreen = ") + c.fullScreen + "\n");
        BootGlobals(Unpaced);
        PrepareApplication();
        EXPECT_TRUE(plat::WindowOpen());
        EXPECT_EQ(plat::IsFullScreen(), c.full);
        if (!c.full) {
            // The headless window is 1366 wide and the virtual screen 1024, which leaves (1366 -
            // 1024) / 2 = 171 on each side.
            EXPECT_FLOAT_EQ(plat::OutputPixels().x, 1366);
            EXPECT_FLOAT_EQ(VirtualScreenOffsetX(), 171);
        }
        EXPECT_EQ(Settings.FullScreen, StrToInt(c.fullScreen)); // kept as read
        RegisteredVars.clear();
        plat::Shutdown();
    }
}

// The temporary user folder starts without a settings file, so what is read here was written
// during the boot itself.
TEST_F(BootTest, AFirstStartWritesTheDefaultSettings) {
    BootGlobals(Unpaced);
    PrepareApplication();
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), qvtest::kDefaultSettingsFile);
    EXPECT_EQ(UserDir, dir / "share/Quorvane II/");
}

// Both texts are replaced in the copy before the boot, because the boot is what loads them.
TEST_F(BootTest, ThePauseAndLoadingTextsAreTrimmed) {
    dir.write("Game/Local/en/Txt/Pause.txt", "\t Resting \r\n");
    dir.write("Game/Local/en/Txt/LoadingText.txt", "  Wait\n\n");
    BootUpToTheLoop();
    EXPECT_EQ(PauseText, "Resting");
    EXPECT_EQ(LoadingText, "Wait");
    EXPECT_NE(PauseFont, nullptr);
}

TEST_F(BootTest, SixHundredFramesRunAndACloseRequestEndsCleanly) {
    // The block runs in a child process, so the exit ends only the child, and the files it wrote
    // stay on disk for the check below. The settings file is deleted after the frames, so finding
    // it again proves that closing saved it. Reaching _Exit(3) would fail the expected code 0.
    EXPECT_EXIT(
        {
            BootUpToTheLoop();
            for (int i = 0; i < 600; ++i)
                Control.Frame();
            std::remove(settingsFile().c_str());
            std::raise(SIGTERM); // SDL makes it a close request
            Control.Frame();
            std::_Exit(3); // not reached
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(qvtest::ReadAll(settingsFile()), qvtest::kDefaultSettingsFile); // saved on the way out
}

} // namespace
