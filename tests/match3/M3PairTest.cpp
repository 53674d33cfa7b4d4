// The swap pair: its slide, the check at both cells (lines, power-ups made and fired, the slide
// back), cancelling it, and the straight-line and group finders.
#include "match3/M3Finders.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3Cues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::CueLog;
using m3test::Rows;

using m3test::Cells;
using m3test::RC;

// Swaps two cells and runs frames until the pair is gone; the frames it took.
int RunSwap(Board& b, int r1, int c1, int r2, int c2) {
    b.game().SwapTiles(b.at(r1, c1), b.at(r2, c2));
    int n = 0;
    while (!b.game().pairsList.empty() && n < 200) {
        b.Frame();
        ++n;
    }
    return n;
}

// Every chip on the board once, on the cell it names, with a kind and no pair.
void ExpectBoardConsistent(Board& b) {
    std::set<const TM3Chip*> seen;
    for (const auto& t : b.level->tile) {
        const TM3Chip* const chip = t->chip.get();
        if (!chip) continue;
        SCOPED_TRACE(std::to_string(t->r) + "," + std::to_string(t->c));
        EXPECT_TRUE(seen.insert(chip).second);
        EXPECT_EQ(chip->myTile, t.get());
        EXPECT_NE(chip->cd, nullptr);
        EXPECT_EQ(chip->_pair, nullptr);
    }
}

TEST(M3Pair, SwapWithoutALineSlidesThereAndBackAndMatchesNothing) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"3 1", "3 2"}, {"3 3", "3 4"}}), 2, 2), fd);
        const std::shared_ptr<TM3Chip> left = b.at(0, 0)->chip;
        const std::shared_ptr<TM3Chip> right = b.at(0, 1)->chip;
        b.game().SwapTiles(b.at(0, 0), b.at(0, 1));
        const std::shared_ptr<TM3Pair> pair = b.game().pairsList.at(0);
        EXPECT_EQ(left->_pair, pair.get());
        const int slide = static_cast<int>(20 / fd); // frames until per reaches 1
        int frames = 0;
        bool reversedAt = false;
        while (!b.game().pairsList.empty() && frames < 200) {
            b.Frame();
            ++frames;
            if (pair->state == M3PAIR_START) {
                // Until the check both chips stay in their own cells.
                EXPECT_EQ(b.at(0, 0)->chip, left);
                EXPECT_NEAR(pair->actDim[0].x,
                            56.0f * std::sin(std::min(1.0f, 0.05f * fd * frames) * 1.5707963f), 1e-3f);
                EXPECT_EQ(pair->actDim[0].y, 0.0f);
            }
            if (frames == slide + 2) reversedAt = pair->state == M3PAIR_BACK;
        }
        EXPECT_TRUE(reversedAt); // a whole frame at rest on the targets, then the check
        EXPECT_EQ(frames, 2 * (slide + 1) + 1);
        EXPECT_NEAR(pair->actDim[0].x, 0.0f, 1e-3f); // back where it started
        EXPECT_EQ(b.at(0, 0)->chip, left);
        EXPECT_EQ(b.at(0, 1)->chip, right);
        EXPECT_EQ(left->_pair, nullptr);
        EXPECT_EQ(right->_pair, nullptr);
        EXPECT_EQ(b.floorId(0, 0), 3);
        EXPECT_TRUE(b.host.scores.empty());
    }
}

TEST(M3Pair, LineLengthDecidesBetweenPlainDestroyAndPowerUp) {
    struct Case {
        int n;
        int powerUp; // 0: every cell of the line is destroyed plainly
    };
    for (const Case c :
         {Case{3, 0}, Case{4, 0}, Case{5, 101}, Case{6, 102}, Case{7, 103}, Case{8, 101}, Case{9, 0}}) {
        SCOPED_TRACE(c.n);
        // Row 0 holds n chips of kind 1 with a 2 at column 1; the 1 below moves up into the gap.
        std::vector<std::string> top, bottom;
        for (int col = 0; col < 10; ++col) {
            top.push_back(col == 1 ? "3 2" : col < c.n ? "3 1" : col % 2 ? "3 3" : "3 4");
            bottom.push_back(col == 1 ? "3 1" : col % 2 ? "3 5" : "3 6");
        }
        Board b(BoardText(Rows({top, bottom}), 2, 10));
        CueLog cues;
        RunSwap(b, 0, 1, 1, 1);
        EXPECT_EQ(b.chipId(1, 1), 2);
        EXPECT_EQ(cues.Count(m3test::CUE_PAIR_MATCH), 1);
        EXPECT_EQ(cues.Count(m3test::CUE_POWER_UP), c.powerUp ? 1 : 0);
        if (c.powerUp) {
            ASSERT_NE(b.chip(0, 1), nullptr);
            ASSERT_NE(b.chip(0, 1)->NextCD, nullptr);
            EXPECT_EQ(b.chip(0, 1)->NextCD->id, c.powerUp);
            EXPECT_EQ(static_cast<int>(FantomsList.size()), c.n - 1);
        } else {
            EXPECT_TRUE(FantomsList.empty());
        }
        for (int col = 0; col < c.n; ++col) {
            if (col == 1 && c.powerUp) continue;
            const TM3Chip* const ch = b.chip(0, col);
            EXPECT_TRUE(c.powerUp ? ch == nullptr : ch && ch->state == M3CHIP_WAIT_DESTROY) << col;
        }
        EXPECT_GT(b.Settle(), 0);
        EXPECT_EQ(static_cast<int>(b.host.scores.size()), c.powerUp ? 0 : c.n);
        for (int col = 0; col < c.n; ++col)
            EXPECT_EQ(b.floorId(0, col), 2) << col; // each matched cell steps once
        EXPECT_EQ(b.floorId(0, c.n), 3);
    }
}

TEST(M3Pair, CornerOfFiveMakesACrossAndBothCellsCanMatch) {
    // (2,2) gets the 1 from (2,3): two up and two to the left make five.
    Board l(BoardText(
        Rows({{"3 3", "3 4", "3 1", "3 5"}, {"3 5", "3 6", "3 1", "3 3"}, {"3 1", "3 1", "3 2", "3 1"}}), 3,
        4));
    RunSwap(l, 2, 2, 2, 3);
    ASSERT_NE(l.chip(2, 2)->NextCD, nullptr);
    EXPECT_EQ(l.chip(2, 2)->NextCD->id, 101);
    EXPECT_EQ(FantomsList.size(), 4u);
    EXPECT_EQ(l.chipId(2, 3), 2);

    // Both swapped chips complete a row: all six go, and nothing slides back.
    Board b(BoardText(Rows({{"3 1", "3 1", "3 2"}, {"3 2", "3 2", "3 1"}}), 2, 3));
    RunSwap(b, 0, 2, 1, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(b.chip(r, c)->state, M3CHIP_WAIT_DESTROY) << r << "," << c;
    EXPECT_EQ(b.chipId(0, 2), 1);
    EXPECT_EQ(b.chipId(1, 2), 2);
}

TEST(M3Pair, SwappedPowerUpFiresAfterTheSlideAndNeverSlidesBack) {
    // A cross swapped with a 1 to its right or left; with a 1 above and below the cross's cell the
    // 1 moved there would make a column, which is never checked.
    struct Case {
        const char* name;
        bool crossFirst;
        const char* aboveBelow;
    };
    const Case cases[] = {{"cross dragged", true, "3 4"},
                          {"cross as the target", false, "3 4"},
                          {"partner would make a line", true, "3 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(
            Rows({{"3 3", c.aboveBelow, "3 5"}, {"3 2", "3 101", "3 1"}, {"3 5", c.aboveBelow, "3 3"}}), 3,
            3));
        CueLog cues;
        const std::shared_ptr<TM3Chip> partner = b.at(1, 2)->chip;
        if (c.crossFirst) {
            RunSwap(b, 1, 1, 1, 2);
        } else {
            RunSwap(b, 1, 2, 1, 1);
        }
        EXPECT_EQ(b.chip(1, 2), nullptr); // the cross fired from its new cell and left
        EXPECT_EQ(b.chip(1, 1), partner.get());
        EXPECT_EQ(cues.Count(m3test::CUE_CROSS), 1);
        EXPECT_EQ(cues.Count(m3test::CUE_PAIR_MATCH), 0);
        // The cross's four neighbours: the partner, above, below; nothing right of the edge.
        EXPECT_EQ(partner->state, M3CHIP_WAIT_DESTROY);
        EXPECT_EQ(b.chip(0, 2)->state, M3CHIP_WAIT_DESTROY);
        EXPECT_EQ(b.chip(2, 2)->state, M3CHIP_WAIT_DESTROY);
        EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_IDLE);
        EXPECT_EQ(b.chip(2, 1)->state, M3CHIP_IDLE);
        EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
    }
}

TEST(M3Pair, ClearPairsMidSlideLeavesBothChipsUnswapped) {
    Board b(BoardText(Rows({{"3 1", "3 2"}, {"3 1", "3 3"}, {"3 4", "3 1"}}), 3, 2));
    const std::shared_ptr<TM3Chip> a = b.at(2, 0)->chip;
    const std::shared_ptr<TM3Chip> c = b.at(2, 1)->chip;
    b.game().SwapTiles(b.at(2, 0), b.at(2, 1)); // would line up three 1s in column 0
    for (int n = 0; n < 10; ++n)
        b.Frame();
    b.game().ClearPairs();
    EXPECT_TRUE(b.game().pairsList.empty());
    EXPECT_EQ(b.at(2, 0)->chip, a);
    EXPECT_EQ(b.at(2, 1)->chip, c);
    EXPECT_TRUE(a->isFree());
    EXPECT_TRUE(c->isFree());
    EXPECT_GT(b.Settle(), 0);
    EXPECT_EQ(b.chipId(2, 0), 4);
    EXPECT_EQ(b.chipId(1, 0), 1);
    EXPECT_TRUE(b.host.scores.empty());
}

// A chip of a swap in progress is still on its own cell and can be hit there. The hit ends the
// swap at once: at its check the pair would otherwise put the chip back on the board, beside
// the drop or flight that took it, or free of its kind.
TEST(M3Pair, HittingAChipOfASwapEndsTheSwap) {
    struct Case {
        const char* name;
        void (*hit)(Board&, TM3Chip&);
    };
    const Case cases[] = {
        {"blasted", [](Board&, TM3Chip& ch) { ch.Destroy(200, 2); }},
        {"matched", [](Board& b, TM3Chip&) { b.game().MatchTilesList({b.at(1, 1)}); }},
        {"heated by a bolt", [](Board&, TM3Chip& ch) { ch.HeatUp(); }},
        {"dropped", [](Board&, TM3Chip& ch) { ch.DestroyByFall(); }},
        {"taken by a phantom", [](Board& b, TM3Chip&) { CreateFantom(b.at(1, 1)->chip, 0, 0, 0, 0, 0.02f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(Rows({{"3 1", "3 2", "3 3"}, {"3 4", "3 5", "3 6"}, {"3 1", "3 2", "3 3"}}), 3, 3));
        const std::shared_ptr<TM3Chip> hitChip = b.at(1, 1)->chip;
        const std::shared_ptr<TM3Chip> partner = b.at(1, 2)->chip;
        b.game().SwapTiles(b.at(1, 1), b.at(1, 2));
        for (int n = 0; n < 5; ++n)
            b.Frame();
        c.hit(b, *hitChip);
        EXPECT_TRUE(b.game().pairsList.empty());
        EXPECT_EQ(partner->_pair, nullptr);
        EXPECT_EQ(b.at(1, 2)->chip, partner);
        EXPECT_GT(b.Settle(), 0);
        EXPECT_EQ(b.at(1, 2)->chip, partner);
        EXPECT_NE(b.at(1, 1)->chip, hitChip);
        EXPECT_EQ(b.game().CountAllChips(), 8); // only the hit chip left
        ExpectBoardConsistent(b);
    }
}

// A power-up chip that was just swapped can be pressed again while it slides; it fires at once.
TEST(M3Pair, PowerUpFiredWhileItsSwapSlidesEndsTheSwap) {
    Board b(BoardText(Rows({{"3 1", "3 102", "3 3"}, {"3 4", "3 5", "3 6"}}), 2, 3));
    const std::shared_ptr<TM3Chip> partner = b.at(1, 1)->chip;
    b.game().SwapTiles(b.at(0, 1), b.at(1, 1));
    b.Frame();
    b.Press(0, 1);
    b.Frame();
    b.Release();
    EXPECT_EQ(b.game().pTile, b.at(0, 1));
    b.Frame(); // the lightning burns row 0 from its own cell
    EXPECT_EQ(b.chip(0, 1), nullptr);
    EXPECT_TRUE(b.game().pairsList.empty());
    EXPECT_EQ(partner->_pair, nullptr);
    EXPECT_EQ(b.at(1, 1)->chip, partner);
    EXPECT_GT(b.Settle(), 0);
    EXPECT_EQ(b.at(1, 1)->chip, partner);
    EXPECT_EQ(b.game().CountAllChips(), 3);
    ExpectBoardConsistent(b);
}

// Both lines are read before anything is taken. A same-kind swap inside one line reads that line
// at both cells: it makes one power-up and steps each cell once; a cell the first line used is
// not matched again with the second.
TEST(M3Pair, SameKindSwapOverOneLineMatchesItOnce) {
    Board b(
        BoardText(Rows({{"3 1", "3 1", "3 1", "3 1", "3 1"}, {"3 2", "3 3", "3 2", "3 3", "3 2"}}), 2, 5));
    RunSwap(b, 0, 1, 0, 2);
    ASSERT_NE(b.chip(0, 1), nullptr);
    ASSERT_NE(b.chip(0, 1)->NextCD, nullptr);
    EXPECT_EQ(b.chip(0, 1)->NextCD->id, 101);
    EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_IDLE);
    EXPECT_EQ(FantomsList.size(), 4u);
    EXPECT_GT(b.Settle(), 0);
    EXPECT_EQ(b.RowIds(0), (std::vector<int>{0, 101, 0, 0, 0}));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(b.floorId(0, c), 2) << c;
    EXPECT_TRUE(b.host.scores.empty());

    // The second cell's line shares the first's cells: what is left of it goes plainly, and the
    // second cell, already destroyed with the first line, makes no power-up.
    Board t(BoardText(Rows({{"3 1", "3 1", "3 1"}, {"3 2", "3 1", "3 3"}, {"3 4", "3 1", "3 5"}}), 3, 3));
    RunSwap(t, 0, 0, 0, 1);
    EXPECT_TRUE(FantomsList.empty());
    for (const auto& [r, c] : RC{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}}) {
        ASSERT_NE(t.chip(r, c), nullptr);
        EXPECT_EQ(t.chip(r, c)->state, M3CHIP_WAIT_DESTROY) << r << "," << c;
        EXPECT_EQ(t.chip(r, c)->NextCD, nullptr);
        EXPECT_EQ(t.floorId(r, c), 3); // stepped when its chip goes
    }
    EXPECT_GT(t.Settle(), 0);
    EXPECT_EQ(t.host.scores.size(), 5u);
}

TEST(M3SwapMatchFinder, LinesThroughTheCell) {
    // Kind 1 forms a T around (2,2): up two, down one, left two, right one; (2,5) is cut off by a
    // chest; the chip at (0,2) is falling, which does not matter.
    Board b(BoardText(Rows({{"3 2", "3 2", "3 1", "3 3", "3 2", "3 4"},
                            {"3 2", "3 2", "3 1", "3 2", "3 3", "3 4"},
                            {"3 1", "3 1", "3 1", "3 1", "3 2", "3 1 3"},
                            {"3 2", "3 3", "3 1", "3 5", "3 6", "3 4"}}),
                      4, 6));
    b.chip(0, 2)->state = M3CHIP_FALL;
    EXPECT_EQ(Cells(SwapMatchFinder::FindMatches(&b.game(), b.at(2, 2))),
              (RC{{2, 2}, {1, 2}, {0, 2}, {3, 2}, {2, 1}, {2, 0}, {2, 3}}));
    // A cell at the end of a line finds the same line; one with a single match on each axis, none.
    EXPECT_EQ(Cells(SwapMatchFinder::FindMatches(&b.game(), b.at(2, 0))),
              (RC{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_TRUE(SwapMatchFinder::FindMatches(&b.game(), b.at(1, 1)).empty());
    // The centre's own chest is not looked at.
    EXPECT_EQ(SwapMatchFinder::FindMatches(&b.game(), b.at(2, 5)).size(), 0u);
    b.at(2, 4)->chip->cd = b.game().GetChipDataById(1);
    EXPECT_EQ(Cells(SwapMatchFinder::FindMatches(&b.game(), b.at(2, 5))),
              (RC{{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}));
    // It still ends the walks of others.
    EXPECT_EQ(Cells(SwapMatchFinder::FindMatches(&b.game(), b.at(2, 2))),
              (RC{{2, 2}, {1, 2}, {0, 2}, {3, 2}, {2, 1}, {2, 0}, {2, 3}, {2, 4}}));
    EXPECT_TRUE(SwapMatchFinder::FindMatches(nullptr, b.at(2, 2)).empty());
    EXPECT_TRUE(SwapMatchFinder::FindMatches(&b.game(), nullptr).empty());
}

TEST(M3SwapMatchFinder, WalksStopTenCellsFromTheCentre) {
    std::vector<std::string> row(13, "3 1");
    Board b(BoardText(Rows({row}), 1, 13));
    EXPECT_EQ(SwapMatchFinder::FindMatches(&b.game(), b.at(0, 0)).size(), 11u);
    EXPECT_EQ(SwapMatchFinder::FindMatches(&b.game(), b.at(0, 6)).size(), 13u);
    // In chain and group modes the engine asks no finder.
    b.game().MatchType = 2;
    EXPECT_TRUE(b.game().GetMatchedTiles(*b.at(0, 6)).empty());
}

TEST(M3GroupMatchFinder, ConnectedIdleChipsOfOneKind) {
    // Kind 1: an L of four from (0,0); (1,2) joins only through the chest-free path; kind 2 splits.
    Board b(BoardText(
        Rows({{"3 1", "3 1", "3 2", "3 1"}, {"3 1", "3 2", "3 1", "3 1"}, {"3 1", "3 3", "3 1 3", "3 4"}}), 3,
        4));
    std::vector<TM3Chip*> group = GroupMatchFinder::FindMatches(&b.game(), b.at(0, 0));
    EXPECT_EQ(group.size(), 4u);
    EXPECT_EQ(group.front(), b.chip(0, 0));
    // Marks last until the cells' next update: a second look in the same frame finds nothing.
    EXPECT_TRUE(GroupMatchFinder::FindMatches(&b.game(), b.at(0, 0)).empty());
    b.Frame();
    // Exactly three, not crossing the chest at (2,2).
    group = GroupMatchFinder::FindMatches(&b.game(), b.at(1, 3));
    EXPECT_EQ(group.size(), 3u);
    for (TM3Chip* const ch : group)
        EXPECT_NE(ch, b.chip(2, 2));
    b.Frame();
    // A busy chip cuts the group there; a busy centre finds nothing.
    b.chip(2, 0)->state = M3CHIP_FALL;
    group = GroupMatchFinder::FindMatches(&b.game(), b.at(0, 0));
    EXPECT_EQ(group.size(), 3u);
    for (TM3Chip* const ch : group)
        EXPECT_NE(ch, b.chip(2, 0));
    b.chip(2, 0)->state = M3CHIP_IDLE;
    b.Frame();
    b.chip(0, 0)->state = M3CHIP_LAND;
    EXPECT_TRUE(GroupMatchFinder::FindMatches(&b.game(), b.at(0, 0)).empty());
}

} // namespace
