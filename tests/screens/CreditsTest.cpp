// The credits screen on the shipped data: how a line's prefix picks its style, the scroll that
// starts again from below, and the keys and the click that leave without preparing.
#include "screens/Credits.h"

#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/image/Mouse.h"
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/MenuHooks.h"
#include "App/text/TextStyles.h"
#include "platform/Files.h"

#include "tests/App/GameWindow.h"
#include "tests/support/PushEvents.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The cases fix the rules of the split: only the very first character counts as a prefix, so "
// #not a title" keeps both its space and its sign, and a space or carriage return at the end is
// dropped. A lone prefix gives an empty line that still has the prefix's style.
TEST(CreditLine, APrefixPicksTheStyleAndLosesTheLinesEnds) {
    CreateTextStyles();
    const struct {
        const char* line;
        const char* shown;
        const TextClassRef& style;
    } cases[] = {
        {"#Title ", "Title", TCCredits34},
        {"$Big\r", "Big", TCCredits42},
        {"#", "", TCCredits34},
        {"$", "", TCCredits42},
        {"plain", "plain", TCCredits24},
        {"", "", TCCredits24},
        {" #not a title", " #not a title", TCCredits24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TCreditData data = MakeCreditData(c.line);
        EXPECT_EQ(data.txt, c.shown);
        EXPECT_EQ(data.cl, c.style);
    }
}

class CreditsScreen : public qvtest::GameWindow {
protected:
    // The working directory moves to the folder above the game's data first, because BDIR and the
    // path of Local.txt are relative to it.
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        GameWindow::SetUp();
        BDIR = "Game/";
        LANG = Trim(plat::ReadText("Game/Local.txt"));
        // A fresh control, so no screen or popup of an earlier test is carried over.
        Control = TControl{};
        CreateTextStyles();
        CreateCrosser();
        CreateCreditsScreen();
        menu.Init(2, "MainMenu", true);
        MainMenu = &menu;
        Credits->Setup();
    }
    // MainMenu points at a member of this fixture, so it is cleared before the fixture is
    // destroyed. The old directory comes back last.
    void TearDown() override {
        MainMenu = nullptr;
        GameWindow::TearDown();
        fs::current_path(saved);
    }
    // Input read as a frame reads it, then the screen's handling.
    void Input() {
        Tick();
        UpdateFrameTime();
        Mouse.update();
        Credits->Interface();
    }
    // Two targets: OnPrepare picks the menu by itself, while the leaving test sets the other one
    // to show that ScreenToGo is what counts.
    TScreen menu, other;
    fs::path saved;
};

TEST_F(CreditsScreen, TheShippedTextIsReadLineByLine) {
    ASSERT_FALSE(Credits->lista.empty());
    EXPECT_EQ(Credits->lista.front().cl, TCCredits42);
    EXPECT_EQ(Credits->lista.front().txt, "Quorvane II");
    ASSERT_NE(Credits->img, nullptr);
    EXPECT_EQ(Credits->img->hx, 171);
}

TEST_F(CreditsScreen, TheTextStartsBelowAndComesAgainFromBelowOnceItHasLeft) {
    Credits->OnPrepare();
    EXPECT_EQ(Credits->y, 768);
    EXPECT_EQ(Credits->ScreenToGo, &menu);
    // The text's full height, each line measured in its own style plus a gap of 2. The style has
    // to be set first, since TextHeightTC takes no argument and measures the current one.
    float height = 0;
    for (const TCreditData& line : Credits->lista) {
        SetTextClass(line.cl);
        height += TextHeightTC() + 2;
    }
    // The last line's bottom just inside the top, then just past it.
    Credits->y = -height + 0.5f;
    Credits->DrawCredits();
    EXPECT_EQ(Credits->y, -height + 0.5f);
    Credits->y = -height - 0.5f;
    Credits->DrawCredits();
    EXPECT_EQ(Credits->y, 800);
    // A frame moves it up by the frame delta.
    FrameDelta = 1.5f;
    // 800 from the restart above less the delta of 1.5 gives 798.5.
    Credits->UpdateMove();
    EXPECT_EQ(Credits->y, 798.5f);
}

TEST_F(CreditsScreen, EnterSpaceEscapeAndAClickLeaveForTheGivenScreenUnprepared) {
    const struct {
        const char* name;
        std::function<void()> push;
    } ways[] = {
        {"Enter", [] { qvtest::PushPress(SDLK_RETURN, SDL_SCANCODE_RETURN); }},
        {"Space", [] { qvtest::PushPress(SDLK_SPACE, SDL_SCANCODE_SPACE); }},
        {"Escape", [] { qvtest::PushPress(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE); }},
        {"click", [] { qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 500, 300); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Credits->ScreenToGo = &other;
        Crosser->NewScreen = nullptr;
        // The count runs on through the loop, so each way is compared with the value just before
        // it.
        const int asked = Crosser->Requests;
        Input(); // nothing pressed: the credits stay
        EXPECT_EQ(Crosser->Requests, asked);
        way.push();
        Input();
        EXPECT_EQ(Crosser->Requests, asked + 1);
        EXPECT_EQ(Crosser->NewScreen, &other);
        EXPECT_EQ(Crosser->NoPrepare, 1);
        // Back on the credits for the next way, with the mouse button released and that release
        // read, so no press carries over.
        Control.SetCurrScreenInstantly(Credits);
        qvtest::PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 500, 300);
        Input();
    }
}

} // namespace
