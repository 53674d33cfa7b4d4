// Levels played through the real boot and screen change with pushed mouse clicks: a won level to
// its payout and the next level, a level lost by time and replayed, a stuck board.
#include "tests/screens/MainGameWorld.h"

namespace {

using mgtest::kOneMoveWin;
using mgtest::kUnclearedStuck;
using mgtest::LevelText;

class MainGamePlay : public mgtest::World {};

TEST_F(MainGamePlay, AWonLevelPaysAdvancesAndStartsTheNext) {
    WriteLevel(1, 3, LevelText(kOneMoveWin));
    CurrProfile->Cash = 120;
    Play(1, 3, 0, 1, true);
    EXPECT_EQ(mg().LevelText->Text, "1 - 3 ");
    Frame();
    EXPECT_EQ(game().UnclearedTiles, 2);
    Click(*cell(1, 2));
    Click(*cell(2, 2));
    ASSERT_TRUE(RunUntil([&] { return mg().State != MG_NORMAL; }));
    EXPECT_EQ(mg().State, MG_WIN);
    const int score = mg().Level->Score;
    EXPECT_GT(score, 0);
    ASSERT_TRUE(RunUntil([] { return LevelEndLog.summaries > 0; }));
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(LevelEndLog.loses, 0);
    // Paid and advanced together, in the same save.
    EXPECT_EQ(CurrProfile->Score, score);
    EXPECT_EQ(CurrProfile->CurrLevelId, 4);
    EXPECT_EQ(CurrProfile->CurrStageID, 1);
    // The save holds the pay with the advance.
    EXPECT_NE(SavedProfile().find("\tLevel = 4\n"), std::string::npos) << SavedProfile();
    EXPECT_NE(SavedProfile().find("\tScore = " + std::to_string(score) + "\n"), std::string::npos);
    // The next level is prepared behind the screen change, at its switch.
    ASSERT_TRUE(RunUntil([&] { return mg().Level && mg().LevelText->Text == "1 - 4 "; }));
    EXPECT_EQ(mg().State, MG_BEGIN);
    EXPECT_EQ(mg().LevelText->Text, "1 - 4 ");
    EXPECT_EQ(mg().Level->Score, 0);
    EXPECT_NE(SavedProfile().find("\tCurrScreen = \"MainGame\"\n"), std::string::npos) << SavedProfile();
    EXPECT_EQ(LevelEndLog.summaries, 1);
}

TEST_F(MainGamePlay, ATimedLevelIsLostAtTheTickThatFindsItsTimeUsedAndReplayed) {
    // Without moves the board would be stuck: the level is still to be cleared and has a move.
    WriteLevel(2, 5, LevelText({{"2 1", "2 1", "2 2", "2 1"}, {"1 3", "1 4", "1 5", "1 6"}}, 3));
    Play(2, 5, 1, 1, true);
    EXPECT_TRUE(mg().TimePanel->isEnabled);
    std::vector<int> seconds;
    ASSERT_TRUE(RunUntil([&] {
        if (seconds.empty() || seconds.back() != mg().Level->Seconds) seconds.push_back(mg().Level->Seconds);
        return mg().State != MG_NORMAL;
    }));
    EXPECT_EQ(mg().State, MG_LOSE);
    // The loss comes at the tick that finds 3 seconds, which still counts its second.
    EXPECT_EQ(mg().Level->Seconds, 4);
    EXPECT_EQ(seconds, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(RunUntil([] { return LevelEndLog.loses > 0; }));
    EXPECT_EQ(LevelEndLog.lastLoseReason, LOSE_REASON_TIME);
    EXPECT_EQ(LevelEndLog.summaries, 0);
    ASSERT_TRUE(RunUntil([&] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_EQ(CurrProfile->CurrLevelId, 5);
    EXPECT_EQ(mg().Level->Seconds, 0);
    EXPECT_EQ(mg().State, MG_BEGIN);
}

TEST_F(MainGamePlay, TheRelaxedModeCountsPastItsTimeAndNeverLoses) {
    WriteLevel(2, 6, LevelText({{"2 1", "2 1", "2 2", "2 1"}, {"1 3", "1 4", "1 5", "1 6"}}, 2));
    Play(2, 6, 0, 1, true);
    EXPECT_FALSE(mg().TimePanel->isEnabled);
    Frame(6 * 1000 / 32 + 2);
    EXPECT_EQ(mg().State, MG_NORMAL);
    EXPECT_GE(mg().Level->Seconds, 6);
}

TEST_F(MainGamePlay, AStuckBoardShowsTheCaptionThenLosesAfterThePause) {
    WriteLevel(1, 5, LevelText(kUnclearedStuck));
    Play(1, 5, 0, 1, true);
    ASSERT_TRUE(RunUntil([&] { return mg().State != MG_NORMAL; }, 10));
    EXPECT_EQ(mg().State, MG_NO_MORE_MOVES);
    const int pauseEnds = mg().NoMoreMovesTime;
    ASSERT_TRUE(RunUntil([&] { return mg().State != MG_NO_MORE_MOVES; }));
    EXPECT_GT(AppClock, pauseEnds);
    EXPECT_LE(AppClock, pauseEnds + 16 * delta);
    EXPECT_EQ(mg().State, MG_NO_MORE_MOVES_LOSE);
    ASSERT_TRUE(RunUntil([] { return LevelEndLog.loses > 0; }));
    EXPECT_EQ(LevelEndLog.lastLoseReason, LOSE_REASON_MOVES);
}

TEST_F(MainGamePlay, TheMenuButtonLeavesForTheMainMenu) {
    WriteLevel(1, 2, LevelText(kOneMoveWin));
    Play(1, 2, 0, 1, true);
    Frame(30); // the upper panel slides in
    const TUILightButton& button = *mg().MenuButton;
    ASSERT_GT(button.w, 0);
    ClickAt(button.x + button.w / 2.0f, button.y + button.h / 2.0f);
    EXPECT_EQ(LevelEndLog.menus, 1);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == MainMenu; }));
    // The level is given up: nothing of it is kept.
    EXPECT_FALSE(mg().Level);
    EXPECT_TRUE(FlyObjectsList.empty());
}

TEST_F(MainGamePlay, AProfilePastTheLastStagePlaysNoLevelAndEndsInTheMenu) {
    EnterAtOnce(6, 1);
    EXPECT_FALSE(mg().Background);
    EXPECT_FALSE(mg().Boss);
    EXPECT_EQ(mg().Level->rows, 0);
    ASSERT_TRUE(RunUntil([] { return LevelEndLog.summaries > 0; }, 600));
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == MainMenu; }));
    EXPECT_EQ(CurrProfile->CurrScreen, nullptr);
}

} // namespace
