// The frame loop of the booted game, driven by pushed window events and a hand-driven clock.
#include "App/base/FrameTime.h"
#include "App/config/RegVars.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/StandIns.h"
#include "App/sound/Sound.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Window.h"

#include "tests/App/KeepDrivers.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace qvtest;

// Tests compare the saved settings file with this text byte for byte, so its order, spacing and
// last newline count. 0.699999988 is the float nearest to 0.7, written with nine digits.
const char* const WindowedSettings = "SoundVolume = 0.699999988\n"
                                     "MusicVolume = 0.699999988\n"
                                     "FullScreen = 0\n"
                                     "MusicOn = 1\n"
                                     "SoundOn = 1\n"
                                     "TutorialOn = 1\n";

// Counts the calls the loop makes in place of showing anything. onUpdate runs inside Update, so a
// test can look at the state in the middle of a frame; an empty one is skipped.
class CountingScreen : public TScreen {
public:
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void Draw() override { ++draws; }
    int updates = 0, draws = 0;
    std::function<void()> onUpdate;
};

// The text, white on black, centred on the design area of the 1366x768 window.
void ExpectCentredText(const plat::Pixmap& shown, const std::string& text) {
    // A failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_EQ(shown.width, 1366);
    ASSERT_FALSE(text.empty());
    // The font is set before measuring, so the width and height are those of the pause font.
    plat::CurrentPen().font = PauseFont;
    const float w = plat::TextWidth(text), h = plat::TextHeight(text);
    // The design area is 1024x768, so the spare width splits into margins of (1366 - 1024) / 2 =
    // 171. The centre is at x = 171 + 512 = 683 and y = 384.
    const int left = 171 + 512 - static_cast<int>(w / 2), top = 384 - static_cast<int>(h / 2);
    // The box starts inside out, so maxX stays -1 when no pixel is bright enough. The low byte
    // must exceed 128, which leaves out faint glyph edges.
    int minX = shown.width, maxX = -1, minY = shown.height, maxY = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if ((shown.at(x, y) & 0xFF) > 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no text drawn";
    EXPECT_GE(minX, left - 1);
    EXPECT_LE(maxX, left + static_cast<int>(w) + 1);
    EXPECT_GE(minY, top - 1);
    EXPECT_LE(maxY, top + static_cast<int>(h) + 1);
    // The bounds above would also accept a short text at one end of the box; the midpoint has to
    // be near the centre as well.
    EXPECT_NEAR((minX + maxX) / 2.0, 683, 4);
}

// The game booted in a 1366x768 window on a copy of its data, up to its loop.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = fs::current_path();
        // The game runs on a copy, so whatever it writes under its data stays out of the source
        // tree.
        fs::copy(QV_GAME_DIR, dir / "Game", fs::copy_options::recursive);
        dir.write("share/Quorvane II/Data/Settings.txt", WindowedSettings);
        fs::current_path(dir.path());
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        // These globals outlive a test in the same process, so they are reset before the boot
        // fills them again.
        RegisteredVars.clear();
        GlobalSnd = TGlobalSnd{};
    }
    void TearDown() override {
        // Test clocks capture locals of the test body by reference, and those are gone by now. The
        // clock is replaced first, before Shutdown could read it.
        plat::SetClockForTests({});
        plat::Shutdown();
        RegisteredVars.clear();
        fs::current_path(saved);
    }
    // Leaves the loading screen current. A test that wants the counters calls
    // SetCurrScreenInstantly(&screen) afterwards.
    void Boot() {
        BootGlobals({"", "software", false});
        PrepareApplication();
        Control.Setup();
        screen.Init(2, "MainMenu", true);
    }
    // With the file gone, finding it again later proves that the game saved it.
    void RemoveSettings() const { std::remove(settingsFile().c_str()); }
    std::string settingsFile() const { return dir / "share/Quorvane II/Data/Settings.txt"; }

    TempDir dir;
    fs::path saved;
    CountingScreen screen;
};

TEST_F(LoopTest, EachFrameUpdatesThenDrawsTheCurrentScreen) {
    Boot();
    Control.SetCurrScreenInstantly(&screen);
    for (int i = 0; i < 3; ++i)
        Control.Frame();
    EXPECT_EQ(screen.updates, 3);
    EXPECT_EQ(screen.draws, 3);
}

TEST_F(LoopTest, EveryWayToEndSavesAndExitsWithZero) {
    const struct {
        const char* name;
        std::function<void()> push;
    } cases[] = {
        {"close request", [] { PushQuit(); }},
        {"window closed", [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }},
        {"left Alt + F4",
         [] {
             HoldLeftAlt();
             HitF4();
         }},
        {"right Alt + F4",
         [] {
             HoldRightAlt();
             HitF4();
         }},
        {"Alt + F4 on the loading screen while inactive",
         [] {
             // Boot leaves the loading screen current, and that screen goes on without focus, so
             // the keys are handled by the ordinary frame and not by the pause loop.
             PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
             HoldLeftAlt();
             HitF4();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ending the game ends the process, so each case boots in a child process. Code 3 means
        // Frame returned and the request was missed.
        EXPECT_EXIT(
            {
                Boot();
                RemoveSettings();
                c.push();
                Control.Frame();
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "");
        // The child shares the disk with this process, so the file it saved can be read here.
        EXPECT_EQ(ReadAll(settingsFile()), WindowedSettings);
        RemoveSettings();
        // The next child boots from this file, so it is put back whatever the last one left.
        dir.write("share/Quorvane II/Data/Settings.txt", WindowedSettings);
    }
}

TEST_F(LoopTest, ThePauseLoopEndsTheGameToo) {
    for (const bool altF4 : {false, true}) {
        SCOPED_TRACE(altF4 ? "Alt + F4" : "close request");
        EXPECT_EXIT(
            {
                Boot();
                Control.SetCurrScreenInstantly(&screen);
                GlobalSnd.PlayMusicById(108);
                Control.Frame();
                RemoveSettings();
                int now = 100000;
                int passes = 0;
                plat::SetClockForTests([&] {
                    // The clock is the way into the pause loop, which does not return to the test.
                    // Paused music shows that the loop is running, and the request is pushed on
                    // the first such reading.
                    if (plat::Paused(GlobalSnd.CurrMusicChannel) && ++passes == 1) {
                        // EXPECT_EXIT looks for this line, so an exit before the pause loop would
                        // fail the test.
                        std::fputs("in the pause loop\n", stderr);
                        if (altF4) {
                            HoldRightAlt();
                            HitF4();
                        } else {
                            PushQuit();
                        }
                    }
                    if (passes > 1000) std::_Exit(4); // the loop missed the request
                    // Time moves 10 ms per reading, so a wait measured on this clock can end.
                    return now += 10;
                });
                PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                Control.Frame();
                std::_Exit(3);
            },
            ::testing::ExitedWithCode(0), "in the pause loop");
        EXPECT_EQ(ReadAll(settingsFile()), WindowedSettings);
    }
}

TEST_F(LoopTest, F4WithoutAltOrAltWithoutF4GoesOn) {
    Boot();
    Control.SetCurrScreenInstantly(&screen);
    HitF4();
    Control.Frame();
    EXPECT_EQ(plat::KeyHits(plat::VkF4), 1); // left for the screen's own keys
    HoldLeftAlt();
    Control.Frame();
    Control.Frame();
    // One frame with F4 alone and two with Alt alone all reached the screen.
    EXPECT_EQ(screen.updates, 3);
}

TEST_F(LoopTest, WhileInactiveOnlyThePauseTextShowsAndTheGameClockStops) {
    Boot();
    int now = 50000;
    plat::SetClockForTests([&] { return now; });
    Control.SetCurrScreenInstantly(&screen);
    GlobalSnd.PlayMusicById(108);
    Control.Frame();
    // The second frame gives the loop a 16 ms step before the clock value is noted.
    now += 16;
    Control.Frame();
    const int clockBefore = AppClock;

    int passes = 0;
    plat::SetClockForTests([&] {
        if (plat::Paused(GlobalSnd.CurrMusicChannel)) {
            // Time passes just while the music is paused: five readings of 1000 ms, with the focus
            // given back on the fifth.
            now += 1000;
            if (++passes == 5) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            if (passes > 1000) std::abort(); // the loop missed the focus
        }
        return now;
    });
    plat::Pixmap shown;
    // Update runs before the screen draws, so the frame read here is still the last one of the
    // pause loop.
    screen.onUpdate = [&] { shown = plat::ReadFrame(); };
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Control.Frame();
    // Later frames would overwrite the picture kept in shown.
    screen.onUpdate = nullptr;

    EXPECT_EQ(passes, 5);
    EXPECT_TRUE(plat::Playing(GlobalSnd.CurrMusicChannel)); // resumed on the way out
    // Two frames before the pause and the interrupted one make three.
    EXPECT_EQ(screen.updates, 3); // the interrupted frame goes on, nothing ran in between
    EXPECT_EQ(screen.draws, 3);

    now += 16;
    Control.Frame();
    EXPECT_EQ(AppClock, clockBefore); // five seconds inactive never reach the game clock
    // 16 ms at 60 frames a second is 16 * 60 / 1000 = 0.96 of a frame, so the pause is not in the
    // step either.
    EXPECT_NEAR(FrameDelta, 0.96f, 1e-4);
    now += 16;
    Control.Frame();
    EXPECT_EQ(AppClock, clockBefore + 16);

    // The last pause frame.
    ExpectCentredText(shown, PauseText);
}

TEST_F(LoopTest, TheLoadingTextIsAFrameOfItsOwn) {
    Boot();
    DrawLoadingText();
    ExpectCentredText(plat::ReadFrame(), LoadingText);
    EXPECT_EQ(plat::CurrentPen().font, PauseFont);
}

TEST_F(LoopTest, TheLoadingScreenGoesOnWhileInactive) {
    Boot();
    ASSERT_EQ(Control.CurrScreen, LoadingScreen);
    GlobalSnd.PlayMusicById(108);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Control.Frame();
    // The frame returned with the focus still lost; on another screen it would have stayed in the
    // pause loop with the music paused.
    EXPECT_TRUE(plat::WindowInactive());
    EXPECT_TRUE(plat::Playing(GlobalSnd.CurrMusicChannel));
}

TEST_F(LoopTest, AFrameWithoutACurrentScreenSaysSo) {
    Boot();
    Control.SetCurrScreenInstantly(nullptr);
    // Draw is called by itself, so the check covers drawing without a screen and no update.
    Control.Draw();
    const plat::Pixmap shown = plat::ReadFrame();
    ASSERT_EQ(shown.width, 1366);
    int white = 0, elsewhere = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            if ((shown.at(x, y) & 0xFFFFFF) != 0xFFFFFF) continue;
            // The box starts one pixel before design (10, 10), which is window (181, 10), and
            // covers x 180 to 570 and y 9 to 59. White outside it counts as a stray.
            const bool nearText = x >= 171 + 9 && x < 171 + 400 && y >= 9 && y < 60;
            (nearText ? white : elsewhere) += 1;
        }
    EXPECT_GT(white, 20); // at design (10, 10)
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
