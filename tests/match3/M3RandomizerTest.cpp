/*
 * Checks the random generators by property instead of by fixed output: seeds are set first so that
 * a failing grid can be reproduced, then each result is scanned for the rule it must keep. Chip
 * grids go through a line scan and a look for zeros, and level grids through a cell-by-cell
 * recomputation of where creators belong. The seed, the clock and the height limits are global
 * state, so each must be set before the generator call that depends on it.
 */
#include "match3/M3Randomizer.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Looks only right and down, because the left or top end of any line is itself visited. Zeros are
// skipped, so an all-zero grid has no line.
bool HasLine(const TM3IntGrid& g) {
    const int rows = static_cast<int>(g.size());
    for (int r = 0; r < rows; ++r) {
        const int cols = static_cast<int>(g[static_cast<std::size_t>(r)].size());
        for (int c = 0; c < cols; ++c) {
            const int id = g[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (id == 0) continue;
            if (c + 2 < cols && g[r][c + 1] == id && g[r][c + 2] == id) return true;
            if (r + 2 < rows && g[r + 1][c] == id && g[r + 2][c] == id) return true;
        }
    }
    return false;
}

TEST(M3ChipRandomizer, NoLineOfThreeOverManySeeds) {
    struct Case {
        int rows, cols;
        const char* ids;
    };
    const Case cases[] = {{9, 9, "1 2 3"}, {9, 9, "4 7 9 12"}, {5, 7, "1 2 3"}, {5, 7, "1 2 3 4 5 6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        // Pooled over all 300 seeds of a case. The zero check below is needed because HasLine
        // would pass a grid of unfilled cells.
        std::set<int> used;
        for (int seed = 1; seed <= 300; ++seed) {
            plat::SeedRandom(static_cast<std::uint64_t>(seed));
            const TM3IntGrid g = RandomizeChipsArray(c.rows, c.cols, c.ids);
            ASSERT_EQ(static_cast<int>(g.size()), c.rows);
            ASSERT_EQ(static_cast<int>(g[0].size()), c.cols);
            ASSERT_FALSE(HasLine(g)) << "seed " << seed;
            for (const auto& row : g)
                used.insert(row.begin(), row.end());
        }
        EXPECT_EQ(used.count(0), 0u);
    }
}

TEST(M3ChipRandomizer, SingleIdSpendsTheBudgetAndKeepsIt) {
    int now = 5000;
    int reads = 0;
    // Each read jumps 1001, so the first look after a cell's start already finds the budget spent.
    plat::SetClockForTests([&] {
        ++reads;
        return now += 1001;
    });
    plat::SeedRandom(3);
    const TM3IntGrid g = RandomizeChipsArray(3, 3, "5");
    // The lambda holds references to now and reads, so it has to be removed before they go out of
    // scope.
    plat::SetClockForTests({});
    for (const auto& row : g)
        for (const int id : row)
            EXPECT_EQ(id, 5);
    // A start per cell, and one look past the budget for each of the five cells that close a line.
    EXPECT_EQ(reads, 9 + 5);
}

TEST(M3ChipRandomizer, EmptyTextGivesZeros) {
    const TM3IntGrid g = RandomizeChipsArray(2, 3, "");
    EXPECT_EQ(g, (TM3IntGrid{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_TRUE(RandomizeChipsArray(0, 4, "1 2 3").empty());
}

TEST(M3Randomizer, RandomLevelIsCellsWithCreatorsOnTop) {
    for (int seed = 1; seed <= 50; ++seed) {
        plat::SeedRandom(static_cast<std::uint64_t>(seed));
        const TRandGrid g = CreateRandomLevel(8, 7);
        ASSERT_EQ(g.size(), 8u);
        int cells = 0;
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 7; ++c) {
                const TRandTile& t = g[r][c];
                cells += t.id;
                EXPECT_TRUE(t.id || !t.creator);
                // At the side columns c - 1 or c + 1 lies outside the grid, and TileIsEmpty is
                // asked about it all the same. Row 0 has nothing above and is open by definition.
                const bool open = r == 0 || (M3Randomizer::TileIsEmpty(g, r - 1, c - 1) &&
                                             M3Randomizer::TileIsEmpty(g, r - 1, c) &&
                                             M3Randomizer::TileIsEmpty(g, r - 1, c + 1));
                EXPECT_EQ(t.creator, t.id && open ? 1 : 0);
                EXPECT_EQ(t.toString(), t.id ? "#" : "_");
            }
        EXPECT_GE(cells, 9);
    }
}

TEST(M3Randomizer, VerticalsStayInsideTheGrid) {
    plat::SeedRandom(11);
    TRandGrid g = M3Randomizer::CreateM3Random_EmptyArray(2, 6);
    // The limits are static members, not arguments, so they must be set before the call that draws
    // into g.
    M3Randomizer::minHeight = 1;
    M3Randomizer::maxHeight = 2;
    M3Randomizer::CreateM3Random_Verticals(g);
    int cells = 0;
    for (const auto& row : g)
        for (const TRandTile& t : row)
            cells += t.id;
    EXPECT_GT(cells, 0);
}

TEST(M3Randomizer, PowerUpChipIsAChip) {
    const TPowerUpChip chip;
    EXPECT_EQ(chip.state, M3CHIP_IDLE);
    EXPECT_TRUE(chip.isFree());
}

} // namespace
