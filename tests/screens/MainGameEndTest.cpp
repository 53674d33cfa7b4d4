// The level's end: a met goal is never lost in the frame it is met, the popup or next level
// opens once and only when every flight has landed, and nothing of an old level outlives it.
#include "tests/screens/MainGameWorld.h"

#include "App/config/Tunables.h"

namespace {

using mgtest::kClearedStuck;
using mgtest::kOneMoveWin;
using mgtest::kUnclearedStuck;
using mgtest::LevelText;

class MainGameEnd : public mgtest::World {
protected:
    // The frames until the level's end opened something.
    void RunToTheEnd() {
        ASSERT_TRUE(RunUntil([] { return LevelEndLog.summaries + LevelEndLog.loses > 0; }));
        Frame(3);
    }
};

TEST_F(MainGameEnd, AClearedBoardWithoutAMoveIsWonNotStuck) {
    WriteLevel(1, 6, LevelText(kClearedStuck));
    Play(1, 6, 0, 1, true);
    std::vector<int> states;
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(LevelEndLog.loses, 0);
}

TEST_F(MainGameEnd, AWinAtTheTimedTickIsNotAlsoLost) {
    WriteLevel(1, 7, LevelText(kClearedStuck, 100));
    Play(1, 7, 1, 1, true);
    // The frame before the board counts as settled, then the last second runs out with it.
    ASSERT_TRUE(RunUntil([&] { return game().SettledFrames >= 1; }, 10));
    ASSERT_EQ(mg().State, MG_NORMAL);
    mg().Level->Seconds = mg().Level->MaxSeconds;
    mg().NextSecond = 0;
    const std::size_t before = FlyObjectsList.size();
    Frame();
    EXPECT_EQ(mg().State, MG_WIN);
    // One tear-down flight per cell, not two.
    EXPECT_EQ(FlyObjectsList.size() - before, 3u);
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(LevelEndLog.loses, 0);
}

TEST_F(MainGameEnd, ADyingBossOverAStuckBoardStillWins) {
    WriteLevel(1, 14, LevelText(kUnclearedStuck));
    Play(1, 14, 0, 1, true);
    ASSERT_TRUE(mg().Boss);
    mg().Boss->Hit(10000);
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(LevelEndLog.loses, 0);
    EXPECT_EQ(mg().GetStars(), 3);
}

TEST_F(MainGameEnd, AClearedBoardDoesNotWinABossLevel) {
    WriteLevel(1, 14, LevelText(kClearedStuck));
    Play(1, 14, 0, 1, true);
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.summaries, 0);
    EXPECT_EQ(LevelEndLog.lastLoseReason, LOSE_REASON_MOVES);
}

TEST_F(MainGameEnd, TheBossWinsWhenThePlayersHitPointsAreGone) {
    WriteLevel(1, 14, LevelText(kOneMoveWin));
    Play(1, 14, 0, 1, true);
    EXPECT_EQ(CurrProfile->HitPoints, CurrProfile->MaxHitPoints);
    mg().HitPlayer(30);
    EXPECT_EQ(CurrProfile->HitPoints, 70);
    mg().HitPlayer(500);
    EXPECT_EQ(CurrProfile->HitPoints, 0);
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.lastLoseReason, LOSE_REASON_MONSTER);
}

TEST_F(MainGameEnd, ALifeBarWithoutMaximumStaysEmptyAndFinite) {
    WriteLevel(1, 14, LevelText(kOneMoveWin));
    Play(1, 14, 0, 1, true);
    CurrProfile->MaxHitPoints = 0;
    Frame(5);
    EXPECT_TRUE(std::isfinite(mg().TimeLineCurrPer));
    EXPECT_GE(mg().TimeLineCurrPer, 0.0f);
}

TEST_F(MainGameEnd, TheEndWaitsForTheLastCoinInFlight) {
    WriteLevel(1, 8, LevelText(kOneMoveWin));
    Play(1, 8, 0, 1, true);
    mg().WIN();
    // A coin that leaves just as the board flies out, and lands after it.
    const auto coin = CreateFlyingCash(100, 600);
    coin->StartTime += 4000;
    const int flightEnds = coin->StartTime + coin->FlyTime;
    RunToTheEnd();
    EXPECT_GT(AppClock, flightEnds);
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(CurrProfile->Cash, 1);
}

TEST_F(MainGameEnd, ThePickedCellOfAWonLevelDoesNotReachTheNext) {
    CheatsOn = 1;
    WriteLevel(1, 9, LevelText(kOneMoveWin));
    WriteLevel(1, 10, LevelText(kOneMoveWin));
    Play(1, 9, 0, 1, true);
    Click(*cell(0, 0));
    ASSERT_EQ(game().pTile, cell(0, 0));
    qvtest::PushPress(SDLK_w, SDL_SCANCODE_W);
    Frame();
    ASSERT_EQ(mg().State, MG_WIN);
    ASSERT_TRUE(RunUntil([] { return LevelEndLog.summaries > 0; }));
    ASSERT_TRUE(
        RunUntil([] { return Control.CurrScreen == TheMainGame && TheMainGame->State == MG_NORMAL; }));
    EXPECT_EQ(game().pTile, nullptr);
    EXPECT_EQ(game().overTile, nullptr);
    EXPECT_EQ(game().lastOverTile, nullptr);
    // The first click of the new level picks its cell rather than swapping with the old one.
    Click(*cell(0, 1));
    EXPECT_EQ(game().pTile, cell(0, 1));
    EXPECT_TRUE(game().pairsList.empty());
}

TEST_F(MainGameEnd, ARestartMidSwapKeepsNoPair) {
    WriteLevel(1, 11, LevelText(kOneMoveWin));
    Play(1, 11, 0, 1, true);
    Click(*cell(1, 2));
    Click(*cell(2, 2));
    ASSERT_FALSE(game().pairsList.empty());
    ShowLoseStandIn(LOSE_REASON_TIME); // the restart's change to the same screen
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_TRUE(game().pairsList.empty());
    EXPECT_EQ(game().pTile, nullptr);
}

TEST_F(MainGameEnd, ALevelLoadedOverAnotherLandsItsFlightsFirst) {
    WriteLevel(1, 12, LevelText(kOneMoveWin));
    WriteLevel(1, 13, LevelText(kClearedStuck));
    EnterAtOnce(1, 12);
    // The profile loads its level without the screen being left, mid build-up.
    mg().Begin_Two();
    ASSERT_FALSE(FlyObjectsList.empty());
    CurrProfile->CurrLevelId = 13;
    CurrProfile->LoadCurrLevel();
    EXPECT_TRUE(FlyObjectsList.empty());
    EXPECT_EQ(mg().Level->cols, 3);
    EXPECT_EQ(mg().Level->rows, 1);
    Frame(3);
}

TEST_F(MainGameEnd, TheLastBossWonEndsTheGameInTheMenu) {
    WriteLevel(5, 23, LevelText(kOneMoveWin));
    Play(5, 23, 0, 1, true);
    ASSERT_TRUE(mg().Boss);
    mg().Boss->Hit(10000);
    RunToTheEnd();
    EXPECT_EQ(LevelEndLog.summaries, 1);
    EXPECT_EQ(CurrProfile->CurrStageID, 6);
    EXPECT_EQ(CurrProfile->CurrLevelId, 1);
    // Nothing is left to continue on: Play starts anew rather than entering a stage 6.
    EXPECT_EQ(CurrProfile->CurrScreen, nullptr);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == MainMenu; }));
}

} // namespace
