// The lose popup, the in-game menu and the mode choice, clicked through the booted game: replay
// and the main menu after a loss; pause, resume, restart, options and leaving from a level; the
// mode of a new game and its way into the first level.
#include "tests/screens/MainGameWorld.h"

namespace {

using mgtest::kOneMoveWin;
using mgtest::kUnclearedStuck;
using mgtest::LevelText;

class LevelPopUps : public mgtest::World {
protected:
    // Frames until the popup has slid out.
    void UntilHidden(const TPopUp& popup) {
        ASSERT_TRUE(RunUntil([&] { return !IsShown(popup); }, 200));
    }
    // The question's answer: its OK or its Cancel, then the slide out.
    void Answer(bool yes) {
        UntilShown(*YesOrNo);
        ClickOn(yes ? *YesOrNo->ButtonOk : *YesOrNo->ButtonCancel);
        UntilHidden(*YesOrNo);
    }
    void OpenMenu() {
        ClickOn(*mg().MenuButton);
        ASSERT_TRUE(IsShown(*InGameMenu));
        UntilShown(*InGameMenu);
    }
};

TEST_F(LevelPopUps, ALostLevelShowsWhyThenReplaysFromItsFile) {
    // The file's start score comes back with the replay; coins and seconds start at 0.
    const std::string text = LevelText(kUnclearedStuck);
    WriteLevel(1, 5, text.substr(0, text.find("time")) + "score = 250\n" + text.substr(text.find("time")));
    Play(1, 5);
    ASSERT_EQ(mg().Level->Score, 250);
    ASSERT_TRUE(RunUntil(LoseShown));
    EXPECT_EQ(LoseReason(), LOSE_REASON_MOVES);
    EXPECT_EQ(LosePopUp->Info->Text, "No moves left");
    // Shown in place at once, taking input.
    EXPECT_FALSE(LosePopUp->isLocked);
    EXPECT_FLOAT_EQ(LosePopUp->CenterPoint->Dim.y, 0);
    mg().Level->Score = 900;
    mg().Level->Cash = 7;
    ClickOn(*LosePopUp->ButtonReplay);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_FALSE(LoseShown());
    EXPECT_EQ(mg().State, MG_BEGIN);
    EXPECT_EQ(mg().Level->Score, 250);
    EXPECT_EQ(mg().Level->Cash, 0);
    EXPECT_EQ(mg().Level->Seconds, 0);
    EXPECT_EQ(CurrProfile->CurrLevelId, 5);

    // Lost again, then the main menu; Play there replays the same level.
    ASSERT_TRUE(RunUntil(LoseShown));
    ClickOn(*LosePopUp->ButtonMenu);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == MainMenu; }));
    EXPECT_EQ(CurrProfile->CurrScreen, TheMainGame);
    ClickOn(*MainMenuScreen->ButtonPlay);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_EQ(mg().LevelText->Text, "1 - 5 ");
    EXPECT_EQ(mg().State, MG_BEGIN);
}

TEST_F(LevelPopUps, EachReasonHasItsLine) {
    const struct {
        int reason;
        const char* line;
    } cases[] = {{LOSE_REASON_MONSTER, "The boss won!"},
                 {LOSE_REASON_TIME, "Time is up!"},
                 {LOSE_REASON_MOVES, "No moves left"},
                 {7, "No moves left"}}; // an unknown reason leaves the text
    for (const auto& c : cases) {
        LosePopUp->SetNormal(c.reason);
        EXPECT_EQ(LosePopUp->Info->Text, c.line) << c.reason;
    }
}

TEST_F(LevelPopUps, TheInGameMenuPausesTheLevelAndResumesIt) {
    WriteLevel(1, 6, LevelText(kOneMoveWin, 100));
    Play(1, 6, 1);
    Frame(70);
    OpenMenu();
    const int seconds = mg().Level->Seconds;
    const int state = mg().State;
    Frame(200);
    EXPECT_EQ(mg().Level->Seconds, seconds);
    EXPECT_EQ(mg().State, state);
    ClickOn(*InGameMenu->ButtonResume);
    UntilHidden(*InGameMenu);
    EXPECT_EQ(mg().State, MG_NORMAL);
    Frame(70);
    EXPECT_GT(mg().Level->Seconds, seconds);
}

TEST_F(LevelPopUps, RestartAsksFirstAndRebuildsTheLevelOnYes) {
    WriteLevel(1, 7, LevelText(kOneMoveWin));
    Play(1, 7);
    const std::shared_ptr<TM3Level> level = mg().Level;
    mg().Level->Score = 500;
    OpenMenu();
    ClickOn(*InGameMenu->ButtonRestart);
    EXPECT_EQ(YesOrNo->Text->Text, "Restart this level?");
    Answer(false);
    // No: the menu is still there and the level untouched.
    EXPECT_TRUE(IsShown(*InGameMenu));
    EXPECT_EQ(mg().Level, level);
    EXPECT_EQ(mg().Level->Score, 500);
    ClickOn(*InGameMenu->ButtonRestart);
    Answer(true);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_NE(mg().Level, level);
    EXPECT_EQ(mg().Level->Score, 0);
    EXPECT_EQ(mg().State, MG_BEGIN);
    EXPECT_FALSE(IsShown(*InGameMenu));
}

TEST_F(LevelPopUps, OptionsOpenOverTheMenuAndComeBackToIt) {
    WriteLevel(1, 8, LevelText(kOneMoveWin));
    Play(1, 8);
    OpenMenu();
    ClickOn(*InGameMenu->ButtonOptions);
    ASSERT_TRUE(IsShown(*Options));
    UntilShown(*Options);
    EXPECT_EQ(TheMainGame->ShowedPopUps.back(), Options);
    ClickOn(*Options->ButtonOk);
    UntilHidden(*Options);
    EXPECT_EQ(TheMainGame->ShowedPopUps, std::vector<TPopUp*>{InGameMenu});
    // The menu takes input again: Resume closes it.
    ClickOn(*InGameMenu->ButtonResume);
    UntilHidden(*InGameMenu);
}

TEST_F(LevelPopUps, LeavingForTheMainMenuKeepsTheLevelToContinue) {
    WriteLevel(1, 9, LevelText(kOneMoveWin));
    Play(1, 9);
    OpenMenu();
    ClickOn(*InGameMenu->ButtonMenu);
    EXPECT_EQ(YesOrNo->Text->Text, "Leave for the main menu?");
    Answer(true);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == MainMenu; }));
    EXPECT_EQ(CurrProfile->CurrScreen, TheMainGame);
    EXPECT_NE(SavedProfile().find("\tCurrScreen = \"MainGame\"\n"), std::string::npos);
    ClickOn(*MainMenuScreen->ButtonPlay);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_EQ(mg().LevelText->Text, "1 - 9 ");
    EXPECT_EQ(mg().State, MG_BEGIN);
}

TEST_F(LevelPopUps, TheModeChoiceStartsANewGameInThatMode) {
    WriteLevel(1, 1, LevelText(kOneMoveWin));
    const struct {
        const char* name;
        std::function<TGameUI&()> button;
        int mode;
    } cases[] = {
        {"timed", []() -> TGameUI& { return *PickMode->ButtonTImed; }, 1},
        {"relaxed", []() -> TGameUI& { return *PickMode->ButtonRelaxed; }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile(3, 4, 1 - c.mode, 1);
        CurrProfile->CurrScreen = nullptr;
        CurrProfile->Cash = 55;
        SetScreenInstantly(MainMenu);
        Frame();
        ClickOn(*MainMenuScreen->ButtonPlay);
        ASSERT_TRUE(IsShown(*PickMode));
        UntilShown(*PickMode);
        // Closed with its own button: nothing chosen, nothing changed.
        ClickOn(*PickMode->ButtonOk);
        UntilHidden(*PickMode);
        EXPECT_EQ(CurrProfile->Mode, 1 - c.mode);
        EXPECT_EQ(CurrProfile->CurrStageID, 3);
        EXPECT_EQ(Control.CurrScreen, MainMenu);
        // Chosen: the mode is set, the intro starts the new game at its switch.
        ClickOn(*MainMenuScreen->ButtonPlay);
        UntilShown(*PickMode);
        ClickOn(c.button());
        EXPECT_FALSE(IsShown(*PickMode));
        EXPECT_EQ(CurrProfile->Mode, c.mode);
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == ScreenNamed("Intro"); }));
        EXPECT_EQ(CurrProfile->CurrStageID, 1);
        EXPECT_EQ(CurrProfile->CurrLevelId, 1);
        EXPECT_EQ(CurrProfile->Cash, 55);
        // The intro's stand-in leads to the map, the map's into the first level.
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == ScreenNamed("MapScreen"); }));
        ClickAt(512, 384);
        ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
        EXPECT_EQ(mg().LevelText->Text, "1 - 1 ");
        ASSERT_TRUE(RunUntil([] { return TheMainGame->State == MG_NORMAL; }));
        Frame(60);
        EXPECT_EQ(mg().TimePanel->isEnabled, c.mode == 1);
    }
}

} // namespace
