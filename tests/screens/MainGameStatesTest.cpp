// The states of a level frame by frame, at frame delta 1 and 2: the build-up, play, the win or
// the loss and the time their flights take; the panels each mode shows; the rating and the clock.
#include "tests/screens/MainGameWorld.h"

#include "App/config/Tunables.h"
#include "match3/M3Data.h"
#include "screens/PowerUpObj.h"

#include <array>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

using mgtest::LevelText;

// Two rows, three columns, still to clear, one move.
const std::vector<std::vector<std::string>> kSmall = {{"2 1", "2 2", "2 1"}, {"1 3", "1 1", "1 4"}};

// Runs levels through the real frame loop and keeps their states as run lengths, so a test can
// check both the order of the phases and how many frames each one took.
class MainGameStates : public mgtest::World {
protected:
    // The states of every frame as runs of (state, frames), up to the frame the end opened.
    std::vector<std::pair<int, int>> Record(const std::function<void(int frame)>& atFrame) {
        std::vector<std::pair<int, int>> runs;
        // Ended() is asked before each step, so the frame that opens the popup is the last one
        // counted. The cap of 2000 stops a level that never ends; the longest case here needs
        // under 300 frames.
        for (int frame = 0; frame < 2000 && !Ended(); ++frame) {
            // The callback runs before the frame, so a state it sets is recorded by that same
            // frame and adds nothing to the previous run.
            atFrame(frame);
            Frame();
            // A state that comes back later starts a new run instead of adding to its earlier one,
            // so an unexpected return to play shows up as an extra run.
            if (runs.empty() || runs.back().first != mg().State) runs.emplace_back(mg().State, 0);
            ++runs.back().second;
        }
        return runs;
    }
};

// One build-up and one ending with the timing expected of each; the parameterized test runs each
// row at both frame deltas.
struct SequenceCase {
    const char* name;
    void (TMainGame::*begin)();
    int beginDelay, beginFly; // ms: the last cell's delay and its flight
    bool win;
    int endDelay, endFly;
};
// 2 x 3 cells. Delays run on the game clock, flights by frame units of 1/60 s.
const SequenceCase kSequences[] = {
    {"OneWon", &TMainGame::Begin_One, 15 * 5, 1000, true, 1100 + 10 * 5, 2000},
    {"TwoLost", &TMainGame::Begin_Two, 10 * 5, 750, false, 100 + 5, 2000},
    {"FourWon", &TMainGame::Begin_Four, 75 * 1, 1500, true, 1100 + 10 * 5, 2000},
    {"FiveLost", &TMainGame::Begin_Five, 75 * 2, 1500, false, 100 + 5, 2000},
};

// A level from its build-up to the popup its end opens, as runs of states in frames, at a
// frame delta of 1 or 2.
class MainGameSequence : public MainGameStates, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Starts one build-up by hand, plays ten frames, ends the level and compares each run with the
// computed length. For OneWon at delta 1 the build-up is 75 / 16 + 60 = 64 frames and the end 1150
// / 16 + 120 = 191; at delta 2 they are 32 and 95.
TEST_P(MainGameSequence, EachPhaseTakesItsTimeInFrames) {
    const SequenceCase& c = kSequences[std::get<0>(GetParam())];
    const int d = std::get<1>(GetParam());
    constexpr int kPlayFrames = 10;
    WriteLevel(3, 2, LevelText(kSmall));
    // Set before the level is entered, since SetUp leaves it at 2 and each frame advances the
    // clock by 16 ms times this value.
    delta = d;
    EnterAtOnce(3, 2);
    ASSERT_EQ(mg().State, MG_BEGIN);
    // Drops any flights the entry itself has started, so that the six counted below, one per cell,
    // belong to the chosen build-up alone.
    ClearFlyObjects();
    (mg().*c.begin)();
    EXPECT_EQ(FlyObjectsList.size(), 6u);
    int normal = 0;
    const auto runs = Record([&](int) {
        // The frame that turned the state to normal is already recorded when this first counts 1.
        // At the count of 10 there are ten normal frames on record, and the next one shows the
        // end, so the play run can be checked exactly.
        if (mg().State == MG_NORMAL && ++normal == kPlayFrames) {
            if (c.win) {
                mg().WIN();
            } else {
                mg().LOSE();
            }
        }
    });
    // Must hold before the runs are indexed: build-up, play and end, with no state between them.
    ASSERT_EQ(runs.size(), 3u);
    // Both parts are whole-number divisions that drop their remainders, hence the few frames of
    // slack in the checks below. A flight of 750 ms is 45 frames at delta 1 and 22 at delta 2.
    const auto frames = [d](int delay, int fly) { return delay / (16 * d) + fly * 60 / 1000 / d; };
    EXPECT_EQ(runs[0].first, MG_BEGIN);
    EXPECT_GE(runs[0].second, frames(c.beginDelay, c.beginFly) - 1);
    EXPECT_LE(runs[0].second, frames(c.beginDelay, c.beginFly) + 2);
    EXPECT_EQ(runs[1], std::make_pair(int{MG_NORMAL}, kPlayFrames));
    EXPECT_EQ(runs[2].first, c.win ? MG_WIN : MG_LOSE);
    EXPECT_GE(runs[2].second, frames(c.endDelay, c.endFly) - 1);
    EXPECT_LE(runs[2].second, frames(c.endDelay, c.endFly) + 3);
    EXPECT_EQ(SummaryShown(), c.win);
    EXPECT_EQ(LoseShown(), !c.win);
}

// Four rows at two deltas make eight tests, named like OneWonAtDelta1. The names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, MainGameSequence,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSequences))),
                                            ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kSequences[std::get<0>(info.param)].name) + "AtDelta" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(MainGameStates, EachModeShowsItsPanels) {
    struct Case {
        const char* name;
        // The level is only a marker here: 14 selects the boss level 22 of stage 4, anything else
        // its level 1.
        int level, mode, fightPowerUps;
        bool left, time, life;
    };
    const Case cases[] = {
        {"relaxed", 1, 0, 0, true, false, false},
        {"timed", 1, 1, 0, true, true, false},
        {"boss", 14, 1, 0, false, false, true},
        {"boss with power-ups", 14, 0, 1, true, false, true},
    };
    WriteLevel(4, 1, LevelText(kSmall));
    WriteLevel(4, 22, LevelText(kSmall));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is a global that SetUp does not reset, so it is put back to 0 after the loop to
        // keep later tests unaffected.
        PowerUpsAvailableDuringFight = c.fightPowerUps;
        Play(4, c.level == 14 ? 22 : 1, c.mode, 1, true);
        EXPECT_TRUE(mg().UpperPanel->isEnabled);
        EXPECT_TRUE(mg().LowerPanel->isEnabled);
        EXPECT_EQ(mg().LeftPanel->isEnabled != 0, c.left);
        EXPECT_EQ(mg().TimePanel->isEnabled != 0, c.time);
        EXPECT_EQ(mg().LifePanel->isEnabled != 0, c.life);
    }
    PowerUpsAvailableDuringFight = 0;
}

// A boss depends on stage and level together: level 22 has one in stage 4 but none in stage 5.
// With a boss the board is centred at 240 instead of 410.
TEST_F(MainGameStates, BossLevelsHaveTheirBossAndBoardPlace) {
    const struct {
        int stage, level, boss, centreY;
    } cases[] = {{1, 13, 0, 410}, {1, 14, 5, 240}, {2, 20, 4, 240}, {3, 21, 3, 240},
                 {4, 22, 1, 240}, {5, 23, 2, 240}, {5, 22, 0, 410}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.level));
        WriteLevel(c.stage, c.level, LevelText(kSmall));
        EnterAtOnce(c.stage, c.level);
        EXPECT_EQ(mg().Boss ? mg().Boss->id : 0, c.boss);
        // The centre is the mean of the first and last rows' positions, which works for any number
        // of rows.
        const float top = mg().Level->GetTileByPosition(0, 0)->actDrawY;
        const float bottom = mg().Level->GetTileByPosition(mg().Level->rows - 1, 0)->actDrawY;
        EXPECT_NEAR((top + bottom) / 2, c.centreY, 1);
        if (c.boss) {
            EXPECT_EQ(CurrProfile->HitPoints, CurrProfile->MaxHitPoints);
        }
    }
}

// Sets the level's seconds directly and runs no frames, so the clock cannot move them. Of 60
// seconds, 24 still earns three stars and 38 two, while 39 gets one; with a limit of 0, only 0
// seconds earns three.
TEST_F(MainGameStates, TheRatingAndTheTimeText) {
    WriteLevel(3, 3, LevelText(kSmall));
    EnterAtOnce(3, 3);
    TM3Level& level = *mg().Level;
    // The factors are the single-precision 0.4 and 0.65: 40 of 100 is within 40.0000006, 65 is
    // beyond 64.9999976.
    const struct {
        int max, seconds, stars;
    } ratings[] = {{60, 24, 3},  {60, 25, 2},  {60, 38, 2},  {60, 39, 1}, {100, 40, 3},
                   {100, 41, 2}, {100, 64, 2}, {100, 65, 1}, {0, 0, 3},   {0, 1, 1}};
    for (const auto& r : ratings) {
        level.MaxSeconds = r.max;
        level.Seconds = r.seconds;
        EXPECT_EQ(mg().GetStars(), r.stars) << r.seconds << " of " << r.max;
    }
    const std::pair<int, const char*> times[] = {
        {0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {600, "10:00"}, {3599, "59:59"}};
    for (const auto& [seconds, text] : times) {
        level.Seconds = seconds;
        EXPECT_EQ(mg().GetTotalTimeString(), text);
    }
}

// The score shown is the profile's 1000 plus the level's 250. The gold text counts coins, not
// their worth: one AddCash of 5 reads as 1.
TEST_F(MainGameStates, TheHudTextsFollowTheLevel) {
    WriteLevel(3, 12, LevelText(kSmall));
    CurrProfile->Score = 1000;
    Play(3, 12, 0, 1, true);
    EXPECT_EQ(mg().LevelText->Text, "3 - 12 ");
    mg().AddScore(0, 0, 250);
    mg().AddCash(5);
    Frame();
    EXPECT_EQ(mg().ScoreText->Text, "1250");
    EXPECT_EQ(mg().GoldText->Text, "1/" + std::to_string(mg().Level->TotalCoins));
}

// A kind that cannot be bound leaves its own button empty and the later ones keep their places, so
// 3 and 4 still land on the last two buttons. A seventh kind is ignored.
TEST_F(MainGameStates, ButtonsBindOnlyKnownKindsOfShortOrStrangeLists) {
    const struct {
        const char* chips;
        std::array<int, 6> bound; // the kind id each button takes, 0 for none
    } cases[] = {
        {"1 2 99", {1, 2, 0, 0, 0, 0}},
        {"1 2 101 19 3 4", {1, 2, 0, 0, 3, 4}},
        {"1 2 3 4 5 6 7", {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        WriteLevel(3, 4, LevelText({{"1 1", "1 2", "1 1"}, {"1 2", "1 1", "1 2"}}, 100, c.chips));
        EnterAtOnce(3, 4);
        for (std::size_t i = 0; i < 6; ++i) {
            const TM3ChipData* const kind = mg().PowerUp[i]->Chip;
            EXPECT_EQ(kind ? kind->id : 0, c.bound[i]) << "button " << i;
        }
        // Runs the level with its empty buttons too, so that code using a missing kind would show
        // here.
        Frame(3);
    }
}

// SetUp has switched the cheats off, so the first L must do nothing; the same key loses the level
// once they are on.
TEST_F(MainGameStates, TheDeveloperKeysNeedTheCheatsSwitch) {
    WriteLevel(3, 5, LevelText(kSmall));
    WriteLevel(3, 6, LevelText(kSmall));
    Play(3, 5, 0, 1, true);
    qvtest::PushPress(SDLK_l, SDL_SCANCODE_L);
    Frame();
    EXPECT_EQ(mg().State, MG_NORMAL);
    CheatsOn = 1;
    // U: the next level, through the town.
    qvtest::PushPress(SDLK_u, SDL_SCANCODE_U);
    Frame();
    EXPECT_EQ(CurrProfile->CurrLevelId, 6);
    ASSERT_EQ(Control.CurrScreen, ScreenNamed("TownScreen"));
    ClickAt(512, 384);
    ASSERT_TRUE(RunUntil([] { return Control.CurrScreen == TheMainGame; }));
    EXPECT_EQ(mg().LevelText->Text, "3 - 6 ");
    EXPECT_EQ(mg().State, MG_BEGIN);
    // The new level is still building up, so L waits until play has begun.
    ASSERT_TRUE(RunUntil([&] { return mg().State == MG_NORMAL; }));
    qvtest::PushPress(SDLK_l, SDL_SCANCODE_L);
    Frame();
    EXPECT_EQ(mg().State, MG_LOSE);
    // W does not win a lost level.
    qvtest::PushPress(SDLK_w, SDL_SCANCODE_W);
    Frame();
    EXPECT_EQ(mg().State, MG_LOSE);
}

TEST_F(MainGameStates, TheBackdropIsKeptWithinAStageAndBuiltAnewForTheNext) {
    for (const auto& [stage, level] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        WriteLevel(stage, level, LevelText(kSmall));
    EnterAtOnce(1, 1);
    // Kept only to compare identity: the same address in level 2 means the backdrop was not
    // rebuilt.
    const TBackground* const first = mg().Background.get();
    ASSERT_TRUE(first);
    EnterAtOnce(1, 2);
    EXPECT_EQ(mg().Background.get(), first);
    EnterAtOnce(2, 1);
    EXPECT_NE(mg().Background.get(), first);
    EXPECT_EQ(mg().LastLoadedStage, 2);
}

} // namespace
