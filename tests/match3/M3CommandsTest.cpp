// Board commands: the three power-up blasts (patterns, waits, cues, particles, bolts, layers),
// the light-ups, the one-frame events and the smaller commands.
#include "effects/ParticlePackage.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3Cues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::CueLog;
using m3test::Rows;

// A board of rows x cols chips on floor 3, kinds in a pattern without lines, `centre` at (r, c).
std::string FullBoard(int rows, int cols, int r, int c, const std::string& centre) {
    // The kind moves by 2 to the next column and by 1 to the next row, modulo 5, so neighbours
    // differ both ways: row 0 starts 1, 3, 5, 2 and row 1 starts with 2. No line forms that could
    // add hits of its own to those of the blast.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            cells[static_cast<std::size_t>(row)].push_back(
                row == r && col == c ? "3 " + centre : "3 " + std::to_string(1 + (row + 2 * col) % 5));
    return BoardText(Rows(cells), rows, cols);
}

// Each row of the board: the hit chips' waits in units of 50 ms, '.' for a chip spared or a
// cell without one; every hit chip must be of destroy kind `kind`.
std::vector<std::string> Waits(Board& b, int kind) {
    // Must be called before the clock moves on, as waits are measured from the current time. 200
    // ms becomes '4'; a single character holds up to '9', or 450 ms.
    std::vector<std::string> out;
    const int now = b.Now();
    for (int r = 0; r < b.level->rows; ++r) {
        std::string row;
        for (int c = 0; c < b.level->cols; ++c) {
            const TM3Chip* const ch = b.chip(r, c);
            if (!ch || ch->state != M3CHIP_WAIT_DESTROY) {
                row += '.';
                continue;
            }
            EXPECT_EQ(ch->destroyType, kind) << r << "," << c;
            row += static_cast<char>('0' + (ch->waitTime - now) / 50);
        }
        out.push_back(row);
    }
    return out;
}

// A power-up, the cell it fires from, and what it should do: the destroy type given to the hit
// chips, the sound cue, and the waits as drawn by Waits().
struct BlastCase {
    const char* kind;
    int r, c;
    int destroyType;
    int cue;
    std::vector<std::string> waits;
};

TEST(M3Commands, BlastPatternsAndWaits) {
    // The bomb goes out in rings 100 ms apart: 2 for the eight neighbours, 4 for the next ring
    // without its corners, 6 for the four tips three cells away. Fired from the corner, it gives
    // the same picture cut off at the edges. The cross hits its four neighbours after 200 ms.
    // Lightning runs along the row at 50 ms a cell, so 321.123 is the distance itself.
    const BlastCase cases[] = {
        {"103",
         3,
         3,
         2,
         m3test::CUE_BOMB,
         {"...6...", "..444..", ".42224.", "642.246", ".42224.", "..444..", "...6..."}},
        {"103",
         0,
         0,
         2,
         m3test::CUE_BOMB,
         {".246...", "224....", "44.....", "6......", ".......", ".......", "......."}},
        {"101",
         3,
         3,
         2,
         m3test::CUE_CROSS,
         {".......", ".......", "...4...", "..4.4..", "...4...", ".......", "......."}},
        {"102",
         3,
         3,
         6,
         m3test::CUE_LIGHTNING,
         {".......", ".......", ".......", "321.123", ".......", ".......", "......."}},
    };
    for (const BlastCase& bc : cases) {
        SCOPED_TRACE(std::string(bc.kind) + " at " + std::to_string(bc.r) + "," + std::to_string(bc.c));
        // Seven by seven is just large enough for the bomb's reach of three cells each way from
        // the middle.
        Board b(FullBoard(7, 7, bc.r, bc.c, bc.kind));
        CueLog cues;
        // Fires at once: the power-up leaves its cell inside the call, while the chips it hits
        // still only wait.
        b.chip(bc.r, bc.c)->DestroyAsPowerUp();
        EXPECT_EQ(b.chip(bc.r, bc.c), nullptr);
        EXPECT_EQ(Waits(b, bc.destroyType), bc.waits);
        EXPECT_EQ(cues.Count(bc.cue), 1);
        EXPECT_EQ(b.floorId(bc.r, bc.c), 2); // the firing cell steps at once
    }
}

// Bomb and cross throw the same ring of streaks at different sizes: the factor k is 1 for the bomb
// and 0.75 for the cross, so sy1 is 0.25 or 0.1875.
TEST(M3Commands, BlastParticlesRingTheCell) {
    struct Case {
        const char* kind;
        int lifetime;
        float radius, k;
    };
    for (const Case c : {Case{"103", 750, 1.0f, 1.0f}, Case{"101", 700, 0.25f, 0.75f}}) {
        SCOPED_TRACE(c.kind);
        Board b(FullBoard(3, 3, 1, 1, c.kind));
        TParticlePackage package(200);
        b.host.package = &package;
        // Broken offsets on purpose. Cell (1,1) is drawn at 100.6 + 56 = 156.6 and 50.2 + 56 =
        // 106.2, and the particles must start at 156 and 106, cut down and not rounded.
        b.level->mx = 100.6f;
        b.level->my = 50.2f;
        // The blast takes its place from the cell's drawn position, which has to be worked out
        // before firing.
        b.DrawPositions();
        b.chip(1, 1)->DestroyAsPowerUp();
        int live = 0;
        std::vector<const TParticle*> all;
        // The package has a pool for each blend mode. Both are searched, so the count of 36 covers
        // every streak whichever pool it was put into.
        for (const auto* pool : {&package.lightBlend_particles, &package.alphaBlend_particles})
            for (const TParticle& p : *pool)
                if (p.isOnUse) all.push_back(&p);
        for (const TParticle* const q : all) {
            const TParticle& p = *q;
            ++live;
            EXPECT_EQ(p.ox, 156.0f); // the cell's drawn centre, whole units
            EXPECT_EQ(p.oy, 106.0f);
            EXPECT_EQ(p.lifeTime, c.lifetime);
            EXPECT_FLOAT_EQ(p.w2, c.radius);
            EXPECT_FLOAT_EQ(p.sy1, 0.25f * c.k);
            EXPECT_EQ(p.r1, 255);
            EXPECT_EQ(p.g1, 150);
            EXPECT_EQ(p.b1, 50);
        }
        EXPECT_EQ(live, 36); // one streak every 10 degrees
    }
}

TEST(M3Commands, LightningBurnsTheRowAcrossHolesWithTwoBoltsToItsEnds) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        int at, leftEnd, rightEnd;
        std::vector<std::string> waits;
    };
    // In the first case the row has a hole at column 1 and cells without chips at 2, 4 and 6. The
    // chips at 0 and 5 are still hit after 150 and 100 ms, and the right bolt ends at column 5,
    // the last chip, not at the board's edge. With nothing to hit, both bolts end where they
    // began.
    const Case cases[] = {
        {"holes and empty cells do not stop it",
         {{"3 1", "0", "3", "3 102", "3", "3 2", "3"}, {"3 4", "3 5", "3 4", "3 5", "3 4", "3 5", "3 4"}},
         3,
         0,
         5,
         {"3....2.", "......."}},
        {"alone in its row", {{"3", "3 102", "3"}, {"3 4", "3 5", "3 4"}}, 1, 1, 1, {"...", "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(Rows(c.rows), 2, static_cast<int>(c.rows[0].size())));
        b.level->mx = 10;
        b.DrawPositions();
        b.chip(0, c.at)->DestroyAsPowerUp();
        EXPECT_EQ(Waits(b, 6), c.waits);
        ASSERT_EQ(b.host.bolts.size(), 2u);
        const TM3Tile* const from = b.at(0, c.at);
        for (std::size_t n = 0; n < 2; ++n) {
            const TLightningBolt& bolt = *b.host.bolts[n];
            // The bolt to the left comes first, then the one to the right.
            const TM3Tile* const to = b.at(0, n == 0 ? c.leftEnd : c.rightEnd);
            EXPECT_EQ(bolt.x1, from->ActDrawX);
            EXPECT_EQ(bolt.y1, from->actDrawY);
            EXPECT_EQ(bolt.x2, to->ActDrawX);
            EXPECT_EQ(bolt.y2, to->actDrawY);
            EXPECT_TRUE(bolt.chip.expired()); // it heats nothing
        }
    }
}

// The blast reaches further than the chips do: cells such as (0,1) are in its pattern but empty. A
// floor steps when its chip goes, so being in reach is not enough.
TEST(M3Commands, BlastedCellsStepAsTheirChipsGoAndScoreNothing) {
    // A bomb at (2,2) of a 5 x 5 board whose chips lie only in its pattern: (1,2) holds no chip
    // and (2,1) a chip under a chain.
    std::vector<std::vector<std::string>> cells(5, std::vector<std::string>(5, "3"));
    // The ten cells with a loose chip. (1,2) is missing since it is left empty, and (2,1) since
    // its chip is chained; the floors of both have to stay at 3.
    const int pattern[][2] = {{0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 3}, {2, 4}, {3, 1}, {3, 2}, {3, 3}, {4, 2}};
    for (const auto& p : pattern)
        cells[static_cast<std::size_t>(p[0])][static_cast<std::size_t>(p[1])] = "3 1";
    cells[2][1] = "3 2 1";
    cells[2][2] = "3 103";
    Board b(BoardText(Rows(cells), 5, 5));
    b.chip(2, 2)->DestroyAsPowerUp();
    // Runs the board until nothing moves any more, so that all waits and destroy effects are over
    // before the floors are read.
    EXPECT_GT(b.Settle(), 0);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            const bool hit =
                (r == 2 && c == 2) || std::any_of(std::begin(pattern), std::end(pattern),
                                                  [&](const auto& p) { return p[0] == r && p[1] == c; });
            EXPECT_EQ(b.floorId(r, c), hit ? 2 : 3);
        }
    }
    EXPECT_TRUE(b.at(2, 1)->obstacles.empty());
    EXPECT_EQ(b.game().CountAllChips(), 1); // the chained chip took its hit on the chain
    EXPECT_TRUE(b.host.scores.empty());
    EXPECT_TRUE(b.host.drops.empty());
}

TEST(M3Commands, LightUps) {
    // Floors 1, 2, 3 under a cover; a hole; floors 2 and 1.
    const std::string text = BoardText(Rows({{"1", "2", "3|4"}, {"0", "2", "1"}}), 2, 3);
    Board tiles(text);
    const int now = tiles.Now();
    // Floors 2 and 3 light up, with or without a cover; floor 1 and the hole do not. All lit cells
    // start together and last the 3000 ms asked for.
    tiles.game().LightUpTiles(3000);
    const bool lit[6] = {false, true, true, false, true, false};
    for (int n = 0; n < 6; ++n) {
        const TM3Tile* const t = tiles.at(n / 3, n % 3);
        EXPECT_EQ(t->LightStartTime, lit[n] ? now : 0) << n;
        EXPECT_EQ(t->LightTime, lit[n] ? 3000 : 0) << n;
    }
    // A fresh board, so no light of the first call is left over. Here floor 1 is lit too, and the
    // light runs as a wave: each cell starts 50 ms times row plus column later, so (1,2) starts at
    // 150, and lasts 500 ms. The hole keeps its zeros.
    Board wave(text);
    wave.game().LightUpBoard();
    const int start[6] = {now, now + 50, now + 100, 0, now + 100, now + 150};
    for (int n = 0; n < 6; ++n) {
        const TM3Tile* const t = wave.at(n / 3, n % 3);
        EXPECT_EQ(t->LightStartTime, start[n]) << n;
        EXPECT_EQ(t->LightTime, start[n] ? 500 : 0) << n;
    }
}

TEST(M3Commands, EventsRaisedAfterTheUpdateLastUntilTheNext) {
    Board b(BoardText(Rows({{"1 1 1", "1 2"}, {"1 3", "1 4"}}), 2, 2));
    // One whole frame first, so that the two events below are raised after an update, as they
    // would be by code that runs later in a frame.
    b.Frame();
    b.game().SwapTiles(b.at(1, 0), b.at(1, 1));
    b.at(0, 0)->RemoveObstacle();
    EXPECT_EQ(b.game().M3EVENT_SwapPerformed, 1);
    EXPECT_EQ(b.game().M3EVENT_ObstacleRemove, 1);
    // The update clears the old events at its start and then looks at the board anew, which is how
    // the swapping pair shows up as something happening.
    b.game().update();
    EXPECT_EQ(b.game().M3EVENT_SwapPerformed, 0);
    EXPECT_EQ(b.game().M3EVENT_ObstacleRemove, 0);
    EXPECT_EQ(b.game().M3EVENT_SomethingIshappening, 1); // the pair
}

TEST(M3Commands, MovingAndCentringTheLevel) {
    Board b(BoardText(Rows({{"1 1", "1 2"}, {"1 3", "1 4"}}), 2, 2));
    TM3Game& g = b.game();
    g.MoveLevel(10, -4);
    // Moving the level changes its offset; the cells' drawn places follow here. Cell (1,1) comes
    // to 56 + 10 = 66 and 56 - 4 = 52.
    g.Calculate();
    EXPECT_EQ(b.at(1, 1)->ActDrawX, 66.0f);
    EXPECT_EQ(b.at(1, 1)->actDrawY, 52.0f);
    // Puts that cell on (512, 384), so the offset is this point less the cell's own 56.
    g.CenterLevelAtTile(1, 1);
    EXPECT_EQ(b.level->mx, 512.0f - 56.0f);
    EXPECT_EQ(b.level->my, 384.0f - 56.0f);
    g.CenterLevelAtTile(2, 0); // outside: nothing
    EXPECT_EQ(b.level->mx, 512.0f - 56.0f);
    g.MoveLevelCenterToPosition(512, 384);
    // The level's offset is the centre of its first column, not its left edge, hence the half cell
    // of 28 added back. With a width of 112 that is 484, and the two columns lie at 484 and 540,
    // evenly about 512.
    EXPECT_EQ(b.level->mx, 512.0f - b.level->GetLevelWidth() * 0.5f + 28.0f);
}

TEST(M3Commands, TemporarySwapReadsTheLineAndPutsTheChipsBack) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 1", "1 1"}, {"1 3", "1 1", "1 4", "1 5"}}), 2, 4));
    TM3Chip* const top = b.chip(0, 1);
    TM3Chip* const below = b.chip(1, 1);
    // With the two chips exchanged the top row reads 1 1 1 1, so four tiles come back. The swap is
    // a trial: chips and their own tile pointers have to be as before, or the board would be
    // changed by a mere question.
    const std::vector<TM3Tile*> got = b.game().SwapChipsTemp(1, 1, 0, 1);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(b.chip(0, 1), top);
    EXPECT_EQ(b.chip(1, 1), below);
    EXPECT_EQ(top->myTile, b.at(0, 1));
    // Exchanging kinds 4 and 5 makes no line, and a cell off the board cannot be swapped; both
    // give an empty list.
    EXPECT_TRUE(b.game().SwapChipsTemp(1, 2, 1, 3).empty());
    EXPECT_TRUE(b.game().SwapChipsTemp(0, 0, 5, 5).empty());
}

TEST(M3Commands, PushAwayOffsetsLastOneFrame) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 3"}, {"1 4", "1 5", "1 1"}, {"1 2", "1 3", "1 4"}}), 3, 3));
    // Each neighbour is moved 10 straight away from the middle: the upper one up, the right one
    // right. The chip in the middle has no direction to go and stays.
    b.game().MoveChipsCentricFromTile(*b.at(1, 1), 10.0f, 1.0f);
    EXPECT_NEAR(b.chip(0, 1)->dOady, -10.0f, 1e-4f);
    EXPECT_NEAR(b.chip(0, 1)->dOadx, 0.0f, 1e-4f);
    EXPECT_NEAR(b.chip(1, 2)->dOadx, 10.0f, 1e-4f);
    EXPECT_NEAR(b.chip(2, 1)->dOady, 10.0f, 1e-4f);
    EXPECT_NEAR(b.chip(1, 0)->dOadx, -10.0f, 1e-4f);
    EXPECT_EQ(b.chip(0, 0)->dOadx, 0.0f); // corners of the square are left out
    EXPECT_EQ(b.chip(1, 1)->dOadx, 0.0f);
    b.Frame();
    // Taken back before the chips move: only a push made inside the frame step would show.
    EXPECT_EQ(b.chip(1, 2)->dOadx, 0.0f);
    EXPECT_EQ(b.chip(1, 2)->oAdx, 0.0f);
    // With 0 as the last argument the same call moves nothing.
    b.game().MoveChipsCentricFromTile(*b.at(1, 1), 10.0f, 0.0f);
    EXPECT_EQ(b.chip(1, 2)->dOadx, 0.0f);
}

TEST(M3Commands, ClearingPicksAndMatchingLists) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 3"}}), 1, 3));
    // Pointing followed by a frame is what sets the tile under the pointer; the picked tile is set
    // by hand just after, so there is something to clear in both.
    b.Point(0, 0);
    b.Frame();
    b.game().pTile = b.at(0, 1);
    b.game().ClearTempData();
    EXPECT_EQ(b.game().oTile, nullptr);
    EXPECT_EQ(b.game().pTile, nullptr);
    // The list is taken as given: kinds 1 and 3 do not match and are not neighbours, yet both are
    // set to be destroyed, and the chip between them is left alone.
    b.game().MatchChipsList({b.chip(0, 0), b.chip(0, 2)});
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_WAIT_DESTROY);
    EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_IDLE);
    EXPECT_EQ(b.chip(0, 2)->state, M3CHIP_WAIT_DESTROY);
}

} // namespace
