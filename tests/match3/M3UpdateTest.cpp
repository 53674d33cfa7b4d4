// The frame step: straight and side falls, refill, matches after falls, the hovered cell, the
// uncleared floors, the one-frame events and when the board counts as at rest.
#include "tests/match3/M3BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// Frames a fall step takes: tile 56 at speed 7.5 per frame unit, the step ending once past 0.
int FramesPerCell(float fd) {
    return static_cast<int>(56.0f / (7.5f * fd)) + 1;
}

TEST(M3Update, FallOnGoesStraightIntoTheNextCellAndLandsOnlyAtTheBottom) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"1 1"}, {"1"}, {"1"}}), 3, 1), fd);
        const std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        const int k = FramesPerCell(fd);
        for (int frame = 1; frame <= 2 * k; ++frame) {
            SCOPED_TRACE(frame);
            b.Frame();
            const int row = chip->myTile->r;
            EXPECT_EQ(row, frame < k ? 1 : 2);
            EXPECT_EQ(chip->state, frame < 2 * k ? M3CHIP_FALL : M3CHIP_LAND);
            // Moving in every frame of the fall, the hand-over into the bottom cell included.
            EXPECT_EQ(b.game().ChipsAreMoving, frame < 2 * k ? 1 : 0);
            if (frame == k) {
                EXPECT_EQ(chip->ady, -56.0f); // the next cell starts a whole cell up, no remainder
            }
        }
        EXPECT_GT(b.Settle(), 0);
        EXPECT_EQ(chip->myTile, b.at(2, 0));
        EXPECT_EQ(chip->state, M3CHIP_IDLE);
        EXPECT_EQ(chip->ady, 0.0f);
    }
}

TEST(M3Update, StacksStartOneChipAFrameLowestFirst) {
    Board b(BoardText(Rows({{"1 1"}, {"1 2"}, {"1 3"}, {"1"}}), 4, 1));
    b.Frame();
    EXPECT_EQ(b.chipId(3, 0), 3);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
    b.Frame();
    EXPECT_EQ(b.chipId(2, 0), 2);
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_IDLE);
    EXPECT_GT(b.Settle(), 0);
    EXPECT_EQ(b.chipId(0, 0), 0);
    EXPECT_EQ((std::vector<int>{b.chipId(1, 0), b.chipId(2, 0), b.chipId(3, 0)}),
              (std::vector<int>{1, 2, 3}));
}

TEST(M3Update, ObstacleCellTakesAFallingChipAndNeverLetsItGo) {
    Board b(BoardText(Rows({{"1 1"}, {"1 0 1"}, {"1"}}), 3, 1));
    bool landed = false;
    for (int n = 0; n < 60; ++n) {
        b.Frame();
        landed = landed || (b.chip(1, 0) && b.chip(1, 0)->state == M3CHIP_LAND);
    }
    ASSERT_NE(b.chip(1, 0), nullptr);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
    EXPECT_FALSE(landed); // it reached a cell with a free cell below: no landing
    EXPECT_EQ(b.chip(2, 0), nullptr);
}

TEST(M3Update, SideFalls) {
    // X (kind 1) at the top left, held up by kind 2 below; the diagonal target (1,1) is empty.
    struct Case {
        const char* name;
        const char* topRight;
        int sideFalls;
        std::vector<int> row0, row1;
    };
    const Case cases[] = {
        {"hole under an obstacle is filled from the side", "1 0 1", 1, {0, 0}, {2, 1}},
        {"without side falls it stays empty", "1 0 1", 0, {1, 0}, {2, 0}},
        {"a chip above the target falls into it instead", "1 3", 1, {1, 0}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(Rows({{"1 1", c.topRight}, {"1 2", "1"}}), 2, 2));
        b.game().SetSideFallAvailable(c.sideFalls);
        const std::shared_ptr<TM3Chip> x = b.at(0, 0)->chip;
        bool wentRight = false;
        for (int n = 0; n < 200 && !b.game().isBoardSettled(); ++n) {
            b.Frame();
            wentRight = wentRight || x->state == M3CHIP_FALL_RIGHT;
        }
        EXPECT_TRUE(b.game().isBoardSettled());
        EXPECT_EQ(b.RowIds(0), c.row0);
        EXPECT_EQ(b.RowIds(1), c.row1);
        EXPECT_EQ(wentRight, c.row1[1] == 1);
    }
}

TEST(M3Update, SideFallWaitsWhileTheChipsAboveAndBelowAreBothBusy) {
    struct Case {
        bool aboveBusy, belowBusy, falls;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.aboveBusy) + std::to_string(c.belowBusy));
        Board b(BoardText(Rows({{"1 3", "0"}, {"1 1", "0"}, {"1 2", "1"}}), 3, 2));
        if (c.aboveBusy) b.chip(0, 0)->Destroy(100000, 0);
        if (c.belowBusy) b.chip(2, 0)->Destroy(100000, 0);
        b.Frame();
        EXPECT_EQ(b.chipId(2, 1), c.falls ? 1 : 0);
    }
}

TEST(M3Update, ChipThatMatchesWhereItFallsIsDestroyedInSwapModeOnly) {
    // The falling chip completes a row of five: a plain destroy, no power-up, no landing.
    for (const int matchType : {0, 1, 2}) {
        SCOPED_TRACE(matchType);
        Board b(BoardText(Rows({{"1", "1", "1 1", "1", "1"}, {"1 1", "1 1", "1", "1 1", "1 1"}}), 2, 5));
        b.game().MatchType = matchType;
        const std::shared_ptr<TM3Chip> chip = b.at(0, 2)->chip;
        bool landed = false, waited = false;
        for (int n = 0; n < 200 && !b.game().isBoardSettled(); ++n) {
            b.Frame();
            landed = landed || chip->state == M3CHIP_LAND;
            waited = waited || chip->state == M3CHIP_WAIT_DESTROY;
        }
        EXPECT_TRUE(b.game().isBoardSettled());
        EXPECT_EQ(landed, matchType != 0);
        EXPECT_EQ(waited, matchType == 0);
        EXPECT_EQ(b.RowIds(1), matchType == 0 ? std::vector<int>(5, 0) : std::vector<int>(5, 1));
        EXPECT_EQ(b.host.scores.size(), matchType == 0 ? 5u : 0u);
        EXPECT_TRUE(FantomsList.empty());
    }
}

TEST(M3Update, CreatorsRefillTheColumn) {
    Board b(
        BoardText(Rows({{"1"}, {"1"}, {"1 2 1"}}), 3, 1, "creators {\ni = 1\nc1 = 0, 0\n}\n", "4 4 4 4 4 4"));
    b.Frame();
    ASSERT_NE(b.chip(0, 0), nullptr);
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_FALL);
    EXPECT_EQ(b.game().M3EVENT_SomethingIshappening, 0); // a new chip starts no fall
    EXPECT_FALSE(b.game().isBoardSettled());
    EXPECT_GT(b.Settle(), 0);
    EXPECT_EQ(b.RowIds(0), (std::vector<int>{4}));
    EXPECT_EQ(b.RowIds(1), (std::vector<int>{4}));
    EXPECT_EQ(b.chipId(2, 0), 2);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
}

TEST(M3Update, HoveredCellFollowsTheMouseOverDrawnCells) {
    Board b(BoardText(Rows({{"1 1", "1", "0"}}), 1, 3));
    struct Step {
        int r, c; // -1: off the board
        TM3Tile* over;
        TM3Tile* withChip;
        int changed;
    };
    const Step steps[] = {
        {0, 0, b.at(0, 0), b.at(0, 0), 1}, {0, 0, b.at(0, 0), b.at(0, 0), 0},
        {0, 1, b.at(0, 1), nullptr, 1},    {0, 2, nullptr, nullptr, 1},
        {-1, 0, nullptr, nullptr, 0},      {0, 0, b.at(0, 0), b.at(0, 0), 1},
        {-1, 0, nullptr, nullptr, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(n++);
        if (s.r < 0) {
            Mouse.x = Mouse.y = -1000;
        } else {
            b.Point(s.r, s.c, 27, -27); // the cell's edges count
        }
        b.Frame();
        EXPECT_EQ(b.game().overTile, s.over);
        EXPECT_EQ(b.game().oTile, s.withChip);
        EXPECT_EQ(b.game().M3EVENT_ChangedOverTile, s.changed);
    }
}

TEST(M3Update, UnclearedTilesSumsTheFloorsYoungerIdsBeforeTheFramesMatches) {
    // Floors 3 and 2 step down twice and once; floor 1 under a cover that can step, and 4, never.
    Board b(BoardText(Rows({{"3 1", "2", "1|3", "4"}}), 1, 4));
    b.Frame();
    EXPECT_EQ(b.game().UnclearedTiles, 3);
    b.chip(0, 0)->Destroy(0, 0);
    b.Frame();
    EXPECT_EQ(b.floorId(0, 0), 2);
    EXPECT_EQ(b.game().UnclearedTiles, 3);
    b.Frame();
    EXPECT_EQ(b.game().UnclearedTiles, 2);
    b.at(0, 0)->MatchAtMe();
    b.at(0, 1)->MatchAtMe();
    b.Frame();
    EXPECT_EQ(b.game().UnclearedTiles, 0);
}

TEST(M3Update, NothingHappeningStartsInTheFrameAfterTheLastActivity) {
    Board b(BoardText(Rows({{"1 1", "1 2"}, {"1 3", "1 4"}}), 2, 2));
    b.game().SwapTiles(b.at(0, 0), b.at(0, 1)); // no line: the pair slides there and back
    int starts = 0, lastPairFrame = 0, startFrame = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        const bool hadPair = !b.game().pairsList.empty();
        b.Frame();
        if (hadPair) lastPairFrame = frame;
        if (b.game().M3EVENT_NothingHappeningStarts) {
            ++starts;
            startFrame = frame;
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startFrame, lastPairFrame + 1);

    // Only fall starts count: a chip still on its way raises it too.
    Board f(BoardText(Rows({{"1 1"}, {"1"}, {"1"}}), 3, 1));
    f.Frame();
    EXPECT_EQ(f.game().M3EVENT_SomethingIshappening, 1);
    f.Frame();
    EXPECT_EQ(f.game().M3EVENT_NothingHappeningStarts, 1);
    EXPECT_TRUE(f.chip(1, 0)->isFalling());
}

// The no-moves and win tests wait for isBoardSettled: a board is at rest only after two quiet
// frames, because the frame in which destroyed chips leave starts no fall and moves nothing.
TEST(M3Update, BoardCountsAsSettledOnlyAfterTwoQuietFrames) {
    Board b(BoardText(Rows({{"1 1"}, {"1 2"}}), 2, 1));
    b.Frame();
    b.Frame();
    EXPECT_TRUE(b.game().isBoardSettled());
    b.chip(1, 0)->Destroy(0, 0);
    b.Frame();
    EXPECT_EQ(b.chip(1, 0), nullptr); // gone in this frame's chip pass
    EXPECT_EQ(b.game().ChipsAreMoving, 0);
    EXPECT_EQ(b.game().M3EVENT_SomethingIshappening, 0);
    EXPECT_TRUE(b.game().pairsList.empty());
    EXPECT_FALSE(b.game().isBoardSettled());
    b.Frame();
    EXPECT_TRUE(b.chip(1, 0)->isFalling()); // the chip above starts only now
    EXPECT_EQ(b.game().SettledFrames, 0);
    const int n = b.Settle();
    EXPECT_GT(n, 0);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
    EXPECT_EQ(b.game().SettledFrames, 2);
}

TEST(M3Update, WaitsPairsFlightsHeatAndKindChangesKeepTheBoardUnsettled) {
    struct Case {
        const char* name;
        void (*start)(Board&);
        int frames; // at least this long unsettled
    };
    const Case cases[] = {
        {"waiting destroy", [](Board& b) { b.chip(0, 0)->Destroy(1000, 0); }, 55},
        {"swap pair", [](Board& b) { b.game().SwapTiles(b.at(0, 0), b.at(0, 1)); }, 40},
        {"shuffle flight", [](Board& b) { b.chip(0, 0)->FlyOutAndFlyIn(b.game().GetChipDataById(3), 0); },
         230},
        {"heating", [](Board& b) { b.chip(0, 0)->HeatUp(); }, 45},
        {"changing kind", [](Board& b) { b.chip(0, 0)->ChangeInto(b.game().GetChipDataById(101)); }, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(Rows({{"1 1", "1 2"}}), 1, 2));
        c.start(b);
        for (int n = 0; n < c.frames; ++n) {
            b.Frame();
            ASSERT_FALSE(b.game().isBoardSettled()) << n;
        }
        EXPECT_GT(b.Settle(), 0);
    }
}

} // namespace
