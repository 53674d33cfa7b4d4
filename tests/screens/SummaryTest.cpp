// The level summary over a won level: its stars, figures and payout, paid once and saved with
// the advance, the window's timing, and the way on to the town or, after the last level, the
// outro.
#include "tests/screens/MainGameWorld.h"

#include "effects/SummaryStars.h"

namespace {

using mgtest::kOneMoveWin;
using mgtest::kUnclearedStuck;
using mgtest::LevelText;

class SummaryPopUp : public mgtest::World {
protected:
    // The level won with these figures, up to the frame the summary opened.
    void WinWith(int stage, int level, int cash, int score) {
        WriteLevel(stage, level, LevelText(kOneMoveWin));
        Play(stage, level, 0, 1, true);
        mg().Level->Cash = cash;
        mg().Level->Score = score;
        mg().WIN();
        ASSERT_TRUE(RunUntil(SummaryShown));
        opened = AppClock;
    }
    int opened = 0;
};

TEST_F(SummaryPopUp, ShowsTheLevelsFiguresAndPaysThemOnceSavedWithTheAdvance) {
    CurrProfile->Cash = 120;
    CurrProfile->Score = 1000;
    WinWith(1, 3, 30, 4500);
    EXPECT_EQ(Summary->TimedScore->Value->Text, "4500");
    EXPECT_EQ(Summary->TimedTime->Value->Text, mg().GetTotalTimeString());
    EXPECT_EQ(Summary->TimedGold->Value->Text, "30");
    EXPECT_EQ(Summary->TimedTotal->Value->Text, "150");
    EXPECT_EQ(CurrProfile->Cash, 150);
    EXPECT_EQ(CurrProfile->Score, 5500);
    // Saved at once, as the advance it leads to: a quit now neither loses the pay nor plays
    // the level again to be paid twice. The exit's save writes the same.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save ? "the exit's save" : "the summary's save");
        const std::string file = SavedProfile();
        EXPECT_NE(file.find("\tMoney = 150\n"), std::string::npos) << file;
        EXPECT_NE(file.find("\tScore = 5500\n"), std::string::npos);
        EXPECT_NE(file.find("\tLevel = 4\n"), std::string::npos);
        EXPECT_NE(file.find("\tCurrScreen = \"TownScreen\"\n"), std::string::npos);
        Profiles->Save();
    }
    // Opened once more over the same level, it shows the money as it stands and pays nothing.
    Summary->Show();
    EXPECT_EQ(CurrProfile->Cash, 150);
    EXPECT_EQ(CurrProfile->Score, 5500);
    EXPECT_EQ(Summary->TimedTotal->Value->Text, "150");
    ContinueFromSummary();
    EXPECT_EQ(CurrProfile->CurrLevelId, 4);
    EXPECT_EQ(CurrProfile->Cash, 150);
    EXPECT_EQ(mg().LevelText->Text, "1 - 4 ");
}

TEST_F(SummaryPopUp, TheStarsAndSparksFollowTheRating) {
    for (int stars = 1; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        WriteLevel(2, stars, LevelText(kOneMoveWin));
        Play(2, stars, 0, 1, true);
        // The rating comes from the seconds used against the level's time.
        mg().Level->MaxSeconds = 100;
        mg().Level->Seconds = stars == 3 ? 40 : stars == 2 ? 60 : 66;
        ASSERT_EQ(mg().GetStars(), stars);
        mg().WIN();
        ASSERT_TRUE(RunUntil(SummaryShown));
        ASSERT_EQ(SummaryStarsList.size(), static_cast<std::size_t>(stars));
        int n = 0;
        for (const SummaryStarRef& star : SummaryStarsList)
            EXPECT_EQ(star->StartTime, AppClock + 500 * ++n);
        // Sparks rise from the bottom edge a second or more after the opening.
        Frame(100);
        EXPECT_GT(Summary->Package->Counter, 0);
    }
}

TEST_F(SummaryPopUp, TheWindowDropsTheNumbersFadeInAndOkSendsItBackUpOnce) {
    delta = 1; // frames of 1/60 s
    WinWith(1, 3, 30, 4500);
    const auto y = [] { return Summary->CenterPoint->Dim.y; };
    // Twenty frames down to the centre; the character starts to rise in the frame after.
    int frames = 0;
    while (Summary->state == SUMMARY_DROPPING && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 21);
    EXPECT_FLOAT_EQ(y(), 384);
    EXPECT_EQ(Summary->dCharPer, 1);
    // The numbers come 500 ms after the opening and fade in over 40 frames.
    ASSERT_LT(AppClock, opened + 500);
    EXPECT_EQ(Summary->ShowAlpha, 0);
    ASSERT_TRUE(RunUntil([&] { return AppClock > opened + 500; }));
    EXPECT_LT(Summary->ShowAlpha, 0.1f);
    Frame(41);
    EXPECT_FLOAT_EQ(Summary->ShowAlpha, 1);
    EXPECT_FLOAT_EQ(Summary->TimedMode->Alpha, 1);

    // OK while the window is still dropping: it jumps to the centre and goes back up; the flow
    // runs once, after the return.
    WinWith(1, 5, 30, 4500);
    Frame(5);
    ASSERT_EQ(Summary->state, SUMMARY_DROPPING);
    // A click on the falling button, as the frame reports it.
    Summary->ButtonOk->isPressed = 1;
    Summary->Interface();
    Frame();
    EXPECT_EQ(Summary->state, SUMMARY_LEAVING);
    EXPECT_LT(y(), 384);
    // A town that cannot be found leaves the flow where it is: the level still advances once.
    TScreen* const town = ScreenNamed("TownScreen");
    town->Name = "Elsewhere";
    ASSERT_TRUE(RunUntil([] { return Summary->state == SUMMARY_DONE; }, 40));
    Frame(30);
    // Nor does a second OK on the window that stayed, up out of sight.
    Summary->ButtonOk->isPressed = 1;
    Summary->Interface();
    Frame(30);
    town->Name = "TownScreen";
    EXPECT_EQ(CurrProfile->CurrLevelId, 6);
    EXPECT_EQ(CurrProfile->CurrStageID, 1);
}

TEST_F(SummaryPopUp, TheLastLevelLeadsToTheOutro) {
    WriteLevel(5, 23, LevelText(kUnclearedStuck));
    Play(5, 23, 0, 1, true);
    ASSERT_TRUE(mg().Boss);
    mg().Boss->Hit(10000);
    ASSERT_TRUE(RunUntil(SummaryShown));
    EXPECT_EQ(SummaryStarsList.size(), 3u);
    EXPECT_EQ(SavedProfile().find("CurrScreen"), std::string::npos) << "nothing is left to continue";
    ASSERT_TRUE(RunUntil([] { return Summary->state == SUMMARY_SHOWN; }));
    ClickOn(*Summary->ButtonOk);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == ScreenNamed("Outro"); }));
    EXPECT_EQ(CurrProfile->CurrStageID, 6);
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
}

TEST_F(SummaryPopUp, TheReplayKeyTakesThePayBackAndReplays) {
    CheatsOn = 1;
    CurrProfile->Cash = 120;
    WinWith(1, 3, 30, 4500);
    ASSERT_EQ(CurrProfile->Cash, 150);
    qvtest::PushPress(SDLK_r, SDL_SCANCODE_R);
    Frame();
    EXPECT_EQ(CurrProfile->Cash, 120);
    EXPECT_EQ(CurrProfile->Score, 0);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_FALSE(SummaryShown());
    EXPECT_EQ(CurrProfile->CurrLevelId, 3);
    EXPECT_EQ(mg().Level->Cash, 0);
    EXPECT_NE(SavedProfile().find("\tMoney = 120\n"), std::string::npos);
    EXPECT_NE(SavedProfile().find("\tLevel = 3\n"), std::string::npos);
}

} // namespace
