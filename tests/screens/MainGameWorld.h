#pragma once
// The game booted once per test program, headless in a small wide window on a copy of its data,
// with a hand-driven clock: tests write their own small levels into that copy, put the profile
// on them and enter the main game through the real screen change.
#include "App/base/FrameTime.h"
#include "App/config/RegVars.h"
#include "App/config/Switches.h"
#include "App/image/Mouse.h"
#include "App/image/VirtualScreen.h"
#include "App/shell/Boot.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/LoadingScreen.h"
#include "App/shell/MenuHooks.h"
#include "effects/CaptionsLoader.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Tile.h"
#include "platform/Clock.h"
#include "platform/Draw.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "screens/Credits.h"
#include "screens/EnterName.h"
#include "screens/GameBoot.h"
#include "screens/InGameMenu.h"
#include "screens/LosePopUp.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/Monster.h"
#include "screens/MonstersLoader.h"
#include "screens/Options.h"
#include "screens/PickMode.h"
#include "screens/Profile.h"
#include "screens/Profiles.h"
#include "screens/Scores.h"
#include "screens/ScreenStandIns.h"
#include "screens/Summary.h"
#include "screens/YesOrNo.h"

#include "tests/App/KeepDrivers.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mgtest {

namespace fs = std::filesystem;

// A level of the given rows ("floor chip" cells) with the kinds 1-6.
inline std::string LevelText(const std::vector<std::vector<std::string>>& rows, int seconds = 100,
                             const std::string& chips = "1 2 3 4 5 6") {
    std::string tiles;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        tiles += "row" + std::to_string(r) + " = ";
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            tiles += (c ? ", \"" : "\"") + rows[r][c] + "\"";
        tiles += "\n";
    }
    return "level {\ndata {\navailableChips = \"" + chips + "\"\nsize = " + std::to_string(rows.size()) +
           ", " + std::to_string(rows.front().size()) + "\ntime = " + std::to_string(seconds) +
           "\n}\ntile {\n" + tiles + "}\n}\n";
}

// Swapping (1, 2) with (2, 2) lines up three 1s on the two uncleared floors of row 1: one move wins.
inline const std::vector<std::vector<std::string>> kOneMoveWin = {
    {"1 3", "1 4", "1 5"},
    {"2 1", "2 1", "1 2"},
    {"1 5", "1 6", "1 1"},
};
// Cleared from the start and without a move: won as soon as it stands still.
inline const std::vector<std::vector<std::string>> kClearedStuck = {{"1 1", "1 2", "1 3"}};
// Still to clear and without a move: stuck.
inline const std::vector<std::vector<std::string>> kUnclearedStuck = {{"2 1", "2 2", "2 3"}};

class World : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (booted) return;
        booted = true;
        static qvtest::TempDir dir;
        root = new std::string(dir.path());
        fs::copy(QV_GAME_DIR, dir / "Game", fs::copy_options::recursive);
        dir.write("share/Quorvane II/Data/Settings.txt",
                  "SoundVolume = 0.699999988\nMusicVolume = 0.699999988\n"
                  "FullScreen = 0\nMusicOn = 1\nSoundOn = 1\nTutorialOn = 1\n");
        fs::current_path(dir.path());
        ::setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        plat::SetClockForTests([] { return now; });
        // As the program's entry makes them.
        SetBootObjects(GameBootObjects());
        BootGlobals({"", "software", false});
        PrepareApplication();
        Control.Setup();
        // A small window of the wide shape keeps the frames cheap; the pictures' test opens
        // the real sizes.
        OpenedGraphics.WindowWidth = 683;
        OpenedGraphics.WindowHeight = 384;
        OpenWindowed();
        // A frame of exactly 16 ms makes FrameDelta exactly 1 (and 32 ms exactly 2).
        DeltaTime->SetFPS(62.5f);
        // Everything the loading screen sets up, without its frames; then the main menu.
        int steps = 0;
        while (LoadNextStep() != 1)
            ASSERT_LT(++steps, 20000) << "the loading never ended";
        Control.PrepareScreen(MainMenu);
        Control.SetCurrScreenInstantly(MainMenu);
        Step(1);
    }

    void SetUp() override {
        ASSERT_TRUE(TheMainGame);
        CheatsOn = 0;
        // Two frame units a frame halves the frames a level takes; the tables that time the
        // states run at 1 as well.
        delta = 2;
        auto profile = std::make_shared<TProfile>();
        profile->Name = "TESTER";
        profile->Town = CreateTown();
        Profiles->ProfilesList = {profile};
        CurrProfile = profile;
    }

    // One frame of `d` frame units on the clock.
    static void Step(int d) {
        now += 16 * d;
        Control.Frame();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            Step(delta);
    }
    // Frames until done() holds; false when it never did within the limit.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static void WriteLevel(int stage, int level, const std::string& text) {
        const fs::path path = fs::path(*root) / "Game/Data/levels" / ("stage-" + std::to_string(stage)) /
                              ("Level-" + std::to_string(level) + ".txt");
        fs::create_directories(path.parent_path());
        FILE* const f = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

    // The profile on that level, entered as Play enters it: through the screen change, up to
    // the first frame the main game is current (its build-up has begun).
    void Enter(int stage, int level, int mode = 0, std::uint64_t seed = 1) {
        SetProfile(stage, level, mode, seed);
        GoToScreen(TheMainGame, [] { CurrProfile->LoadCurrLevel(); });
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    }
    // The same switch without the iris's frames: the old screen leaves, the level is loaded,
    // the main game is prepared and becomes current.
    void EnterAtOnce(int stage, int level, int mode = 0, std::uint64_t seed = 1) {
        SetProfile(stage, level, mode, seed);
        if (Control.CurrScreen) Control.CurrScreen->Leave();
        CurrProfile->LoadCurrLevel();
        TheMainGame->Prepare();
        TheMainGame->Calculate();
        Control.SetCurrScreenInstantly(TheMainGame);
    }
    // The current profile's file as saved.
    static std::string SavedProfile() { return qvtest::ReadAll(CurrProfile->GetFilePath()); }
    static void SetProfile(int stage, int level, int mode, std::uint64_t seed) {
        CurrProfile->CurrStageID = stage;
        CurrProfile->CurrLevelId = level;
        CurrProfile->Mode = mode;
        plat::SeedRandom(seed);
    }
    // Entered and built up: the first frame of play.
    void Play(int stage, int level, int mode = 0, std::uint64_t seed = 1, bool atOnce = false) {
        if (atOnce) {
            EnterAtOnce(stage, level, mode, seed);
        } else {
            Enter(stage, level, mode, seed);
        }
        ASSERT_TRUE(RunUntil([] { return TheMainGame->State == MG_NORMAL; }));
    }

    static bool IsShown(const TPopUp& popup) {
        return popup.Screen && std::find(popup.Screen->ShowedPopUps.begin(), popup.Screen->ShowedPopUps.end(),
                                         &popup) != popup.Screen->ShowedPopUps.end();
    }
    static bool SummaryShown() { return IsShown(*Summary); }
    static bool LoseShown() { return IsShown(*LosePopUp); }
    // The level's end opened the summary or the lose popup.
    static bool Ended() { return SummaryShown() || LoseShown(); }
    // The reason the lose popup shows, LOSE_REASON_*; -1 when it is not shown.
    static int LoseReason() {
        if (!LoseShown()) return -1;
        const std::string& text = LosePopUp->Info->Text;
        if (text == LosePopUp->GetTxt(4)) return LOSE_REASON_MONSTER;
        if (text == LosePopUp->GetTxt(1)) return LOSE_REASON_TIME;
        if (text == LosePopUp->GetTxt(5)) return LOSE_REASON_MOVES;
        return -1;
    }
    static TScreen* ScreenNamed(std::string_view name) { return Control.GetScreenByName(name); }

    // The middle of a widget as it stands now.
    void ClickOn(const TGameUI& widget) { ClickAt(widget.x + widget.w / 2.0f, widget.y + widget.h / 2.0f); }
    // Frames until the sliding popup has come in and takes input.
    void UntilShown(TVarnPopUp& popup) {
        ASSERT_TRUE(RunUntil([&] { return popup.PopUpStatus == 2 && !popup.isLocked; }, 200));
    }
    // The summary's OK, then the town's click: the next level is current and built up.
    void ContinueFromSummary() {
        ASSERT_TRUE(RunUntil([] { return Summary->state == SUMMARY_SHOWN; }));
        ClickOn(*Summary->ButtonOk);
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == ScreenNamed("TownScreen"); }));
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    }

    TMainGame& mg() { return *TheMainGame; }
    TM3Game& game() { return *TheMainGame->Game(); }
    TM3Tile* cell(int r, int c) { return mg().Level->GetTileByPosition(r, c); }

    // A press and a release on the cell.
    void Click(const TM3Tile& t) { ClickAt(t.ActDrawX, t.actDrawY); }
    // A press and a release at the design point, pushed in window pixels.
    void ClickAt(float x, float y) {
        const plat::ViewSetup& view = plat::View();
        const plat::Vec2 out = plat::OutputPixels();
        const int px = static_cast<int>((view.origin.x + x) * out.x / view.resolution.x);
        const int py = static_cast<int>((view.origin.y + y) * out.y / view.resolution.y);
        qvtest::PushMotion(px, py);
        qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, px, py);
        Frame();
        qvtest::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, px, py);
        Frame();
    }

    inline static bool booted = false;
    inline static int now = 100000;
    inline static std::string* root = nullptr;
    int delta = 2;
};

} // namespace mgtest
