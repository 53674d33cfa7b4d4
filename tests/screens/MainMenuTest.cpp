// The main menu over the real boot: the first player made and greeted, each button's popup
// opened by a pushed click and closed again, the exit question and the mode choice of Play.
#include "tests/screens/MenuGame.h"

#include "platform/Draw.h"

#include <gtest/gtest.h>

namespace {

using qvtest::MenuGame;

TEST_F(MenuGame, TheGameStartsIntoTheDressedMenuAndGreetsItsFirstPlayer) {
    Boot();
    ASSERT_NE(MainMenuScreen, nullptr);
    EXPECT_EQ(Control.Screens.front(), MainMenu);
    Frames(2);
    // No profile yet: the automatic one is made, saved and greeted.
    ASSERT_NE(CurrProfile, nullptr);
    EXPECT_EQ(CurrProfile->Name, "PLAYER");
    EXPECT_EQ(MainMenuScreen->ProfileText->Text, "Welcome, PLAYER!");
    EXPECT_NE(userFile("Profiles/Profiles.txt").find("\"PLAYER\""), std::string::npos);
    EXPECT_EQ(MainMenuScreen->CurrTown, CurrProfile->Town);
    // Every button has its picture, so each can be clicked.
    for (const TGameUI* button : {static_cast<TGameUI*>(MainMenuScreen->ButtonPlay.get()),
                                  static_cast<TGameUI*>(MainMenuScreen->ButtonOptions.get()),
                                  static_cast<TGameUI*>(MainMenuScreen->ButtonScores.get()),
                                  static_cast<TGameUI*>(MainMenuScreen->ButtonQuit.get())}) {
        EXPECT_GT(button->w, 0);
        EXPECT_GT(button->h, 0);
    }
    // The logo plays once, from a second after the first entry.
    Frames(600);
    EXPECT_EQ(MainMenuScreen->Logo.State, 5);
    // The town's picture fills the wide window behind the menu; the title stands over it.
    plat::Pixmap backdrop;
    ASSERT_TRUE(plat::LoadPixmap("Game/gfx/gui/MainMenu/TownBackdrop.jpg", backdrop));
    const plat::Pixmap frame = plat::ReadFrame();
    ASSERT_EQ(frame.width, 1366);
    for (const auto& [x, y] : {std::pair{5, 300}, std::pair{683, 260}, std::pair{1360, 420}}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        const std::uint32_t shown = frame.at(x, y), drawn = backdrop.at(x, y);
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFF), static_cast<int>((drawn >> shift) & 0xFF),
                        3);
    }
    int gold = 0; // of the title's box, over a sky that is blue
    for (int y = 60; y < 140; ++y)
        for (int x = 420; x < 950; ++x)
            gold += static_cast<int>((frame.at(x, y) >> 16) & 0xFF) >
                    static_cast<int>(frame.at(x, y) & 0xFF) + 60;
    EXPECT_GT(gold, 80 * 530 / 5);
}

TEST_F(MenuGame, EachButtonOpensItsPopUpAndTheMenuComesBack) {
    Boot();
    Frames(2);
    const struct {
        const char* name;
        std::function<TGameUI&()> button;
        std::function<TVarnPopUp&()> popup;
        std::function<TGameUI&()> close;
    } cases[] = {
        {"Options", []() -> TGameUI& { return *MainMenuScreen->ButtonOptions; },
         []() -> TVarnPopUp& { return *Options; }, []() -> TGameUI& { return *Options->ButtonOk; }},
        {"High Scores", []() -> TGameUI& { return *MainMenuScreen->ButtonScores; },
         []() -> TVarnPopUp& { return *Scores; }, []() -> TGameUI& { return *Scores->ButtonOk; }},
        {"Change", []() -> TGameUI& { return *MainMenuScreen->ButtonChange; },
         []() -> TVarnPopUp& { return *Profiles; }, []() -> TGameUI& { return *Profiles->ButtonOk; }},
        {"Exit", []() -> TGameUI& { return *MainMenuScreen->ButtonQuit; },
         []() -> TVarnPopUp& { return *YesOrNo; }, []() -> TGameUI& { return *YesOrNo->ButtonCancel; }},
        {"Play", []() -> TGameUI& { return *MainMenuScreen->ButtonPlay; },
         []() -> TVarnPopUp& { return *static_cast<TVarnPopUp*>(PopUpNamed("PickMode")); },
         []() -> TGameUI& { return *static_cast<TPickModeStandIn*>(PopUpNamed("PickMode"))->ButtonCancel; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.button());
        TVarnPopUp& popup = c.popup();
        ASSERT_TRUE(IsShown(popup));
        EXPECT_EQ(popup.Screen, MainMenu);
        UntilShown(popup);
        Click(c.close());
        UntilHidden(popup);
        EXPECT_TRUE(MainMenu->ShowedPopUps.empty());
        EXPECT_EQ(Control.CurrScreen, MainMenu);
        Frames(5);
    }
    EXPECT_EQ(CurrProfile->Name, "PLAYER"); // the no answer to Exit changed nothing
}

TEST_F(MenuGame, ExitAndYesSavesEverythingAndEndsWithZero) {
    Boot();
    Frames(2);
    std::remove(user("Data/Settings.txt").c_str());
    EXPECT_EXIT(
        {
            Click(*MainMenuScreen->ButtonQuit);
            UntilShown(*YesOrNo);
            Click(*YesOrNo->ButtonOk);
            Frames(100);
            std::exit(3); // not reached: the answer ends the program
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_NE(userFile("Data/Settings.txt").find("SoundVolume"), std::string::npos);
    EXPECT_NE(userFile("Profiles/Profiles.txt").find("PLAYER"), std::string::npos);
}

TEST_F(MenuGame, PlayWithoutAGameUnderWayAsksTheModeAndOkStartsANewGame) {
    Boot();
    Frames(2);
    ASSERT_NE(CurrProfile, nullptr);
    ASSERT_FALSE(CurrProfile->isAbleToContinue());
    CurrProfile->Mode = 1;
    Click(*MainMenuScreen->ButtonPlay);
    auto& pickMode = *static_cast<TPickModeStandIn*>(PopUpNamed("PickMode"));
    ASSERT_TRUE(IsShown(pickMode));
    UntilShown(pickMode);
    Click(*pickMode.ButtonOk);
    UntilHidden(pickMode);
    // A relaxed game from its first level; there is no intro to go to yet.
    EXPECT_EQ(CurrProfile->Mode, 0);
    EXPECT_EQ(CurrProfile->CurrStageID, 1);
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
    EXPECT_EQ(Control.CurrScreen, MainMenu);
}

} // namespace
