/*
 * Checks the rules of a single cell: how matches, blows and obstacles wear down its layers, how
 * creators fill it, how it lights up and what it allows its chip to do. Each test builds a board
 * of a few cells from text, calls the tile's methods directly and reads back floors, covers, chip
 * states, coin flights and debris. The text of a cell lists floor, chip and obstacles, with "|"
 * between things stacked on each other, the topmost last. Time passes only where a test ticks the
 * clock, so waits can be compared exactly.
 */
#include "tests/match3/M3BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Effects;
using m3test::Rows;

// Two pictures the shards can be told apart by.
struct ShardPictures {
    ShardPictures() {
        // The pixels are alike, but the two images are separate objects, and the tests compare
        // pointers. The global list is emptied again at the end, so no later test sees them.
        const std::uint32_t px[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
        CrashedTileImages = {plat::CreateImage(px, 2, 2), plat::CreateImage(px, 2, 2)};
    }
    ~ShardPictures() { CrashedTileImages = {}; }
};

// One cell struck once. A floor 3 becomes 2, pays one coin and throws shards of kind 3; a floor 1
// has nowhere to go, so it stays, pays nothing and throws nothing.
struct LayerCase {
    const char* cell;
    int floorAfter;
    int coverAfter;
    int coins;
    int shardsOfId; // 0 for none
};

TEST(M3Tile, MatchAtMeStepsOneLayerIntoItsYoungerForm) {
    const LayerCase cases[] = {
        {"3", 2, 0, 1, 3},
        {"2", 1, 0, 1, 2},
        {"1", 1, 0, 0, 0},
        {"3|4", 3, 0, 0, 0}, // a cover without younger form goes, the floor stays shielded
    };
    const ShardPictures pictures;
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.cell);
        Board b(BoardText(Rows({{c.cell}}), 1, 1));
        b.at(0, 0)->MatchAtMe();
        EXPECT_EQ(b.floorId(0, 0), c.floorAfter);
        EXPECT_EQ(b.coverId(0, 0), c.coverAfter);
        // All flights are counted as well as the coins, so a flight of another sort would be
        // noticed.
        EXPECT_EQ(static_cast<int>(b.FlightNames().size()), c.coins);
        EXPECT_EQ(b.Flights("coin"), c.coins);
        EXPECT_EQ(BoardEffectsList.size(), c.shardsOfId ? 16u : 0u);
        const std::vector<TCrashedTilePart*> shards = Effects<TCrashedTilePart>();
        EXPECT_EQ(shards.size(), BoardEffectsList.size());
        // Kind 2 uses picture 0 and kind 3 picture 1. With no shards expected, the list is empty
        // and the loop does nothing.
        for (const TCrashedTilePart* s : shards) // shards of the old kind
            EXPECT_EQ(s->myImg, CrashedTileImages[c.shardsOfId == 2 ? 0 : 1]);
    }
}

TEST(M3Tile, CoverWithYoungerFormStepsAndPays) {
    Board b(BoardText(Rows({{"3|4"}}), 1, 1));
    TM3TileData* const cover = b.game().GetTileDataById(4);
    // Gives cover 4 a form to step into. Without one it vanishes unpaid, as the last case above
    // shows; with one it steps and pays a coin, and the floor below is still spared.
    cover->younger = b.game().GetTileDataById(1);
    b.at(0, 0)->MatchAtMe();
    EXPECT_EQ(b.coverId(0, 0), 1);
    EXPECT_EQ(b.floorId(0, 0), 3);
    EXPECT_EQ(b.Flights("coin"), 1);
}

// The states of row r: 'w' waiting to be destroyed, '-' idle, '.' no chip.
std::string States(Board& b, int r, int cols) {
    std::string out;
    for (int c = 0; c < cols; ++c) {
        const TM3Chip* const ch = b.chip(r, c);
        // Any other state prints "?", so a chip in an unexpected state fails the comparison
        // instead of passing for idle.
        out += !ch ? '.' : ch->state == M3CHIP_WAIT_DESTROY ? 'w' : ch->state == M3CHIP_IDLE ? '-' : '?';
    }
    return out;
}

TEST(M3Tile, ChestBesideAMatchOpensAndItsCellIsChecked) {
    // (0,1) holds a chest over chip 2, which lines up with (0,2) and (0,3) once the chest is gone;
    // matches happen at (0,0) and (1,1), both beside it.
    Board b(BoardText(Rows({{"1 1", "1 2 3", "1 2", "1 2"}, {"1 4", "1 5", "1 6", "1 4"}}), 2, 4));
    TM3Tile* const chest = b.at(0, 1);
    // Only the cell is matched, not its chip, so chip 1 at (0, 0) stays idle. The chest next to it
    // opens, and the three 2s in a row are set waiting.
    b.at(0, 0)->MatchAtMe();
    EXPECT_TRUE(chest->obstacles.empty());
    EXPECT_EQ(Effects<TChestEffect>().size(), 3u);
    EXPECT_EQ(BoardEffectsList.size(), 3u);
    EXPECT_EQ(b.game().M3EVENT_ObstacleRemove, 2);
    EXPECT_EQ(States(b, 0, 4), "-www");
    EXPECT_EQ(States(b, 1, 4), "----");
    for (int c = 1; c < 4; ++c)
        b.chip(0, c)->state = M3CHIP_IDLE;
    b.at(1, 1)->MatchAtMe(); // the chest is gone: nothing opens twice, nothing is checked again
    EXPECT_EQ(BoardEffectsList.size(), 3u);
    EXPECT_EQ(States(b, 0, 4), "----");
}

TEST(M3Tile, ChestOpeningLooksForLinesOnlyInSwapModeAndOnlyWhenUncovered) {
    struct Case {
        const char* stack;
        int matchType;
        const char* after;
    };
    // With match type 1 the chest opens but no line is looked for. In "1|3" a chain remains under
    // the chest and still covers the chip. The last case, open and uncovered in swap mode, is the
    // one where the 2s go.
    for (const Case c : {Case{"3", 1, "----"}, Case{"1|3", 0, "----"}, Case{"3", 0, "-www"}}) {
        SCOPED_TRACE(c.stack);
        Board b(BoardText(Rows({{"1 1", std::string("1 2 ") + c.stack, "1 2", "1 2"}}), 1, 4));
        b.game().MatchType = c.matchType;
        b.at(0, 0)->MatchAtMe();
        EXPECT_EQ(Effects<TChestEffect>().size(), 3u);
        EXPECT_EQ(States(b, 0, 4), c.after);
    }
}

TEST(M3Tile, ObstacleWithLowerFormIsReplacedFirst) {
    Board b(BoardText(Rows({{"1 1 2"}}), 1, 1));
    TM3Obstacle* const chain2 = b.game().GetObstacleById(2);
    // The first removal now puts obstacle 1 in place of 2, and only the second leaves the cell
    // bare. Each throws four links, eight in all.
    chain2->LowerObstacle = b.game().GetObstacleById(1);
    TM3Tile* const t = b.at(0, 0);
    t->RemoveObstacle();
    ASSERT_EQ(t->obstacles.size(), 1u);
    EXPECT_EQ(t->obstacles[0]->id, 1);
    t->RemoveObstacle();
    EXPECT_TRUE(t->obstacles.empty());
    // Debris follows the id: the double chain's links mirrored, then the chain's.
    ASSERT_EQ(BoardEffectsList.size(), 8u);
    const std::vector<TChainEffect*> links = Effects<TChainEffect>();
    ASSERT_EQ(links.size(), 8u);
    for (std::size_t k = 0; k < links.size(); ++k)
        EXPECT_EQ(links[k]->FlipScaleX, k < 4 ? -1.0f : 1.0f) << k;
}

TEST(M3Tile, MatchWithDestroyStepsTheFloorTwiceThroughTheChip) {
    Board b(BoardText(Rows({{"3 1"}}), 1, 1));
    // The blow steps the floor from 3 to 2 at once and marks the chip. The chip's own update then
    // destroys it and steps the floor again, to 1, which makes two coins.
    b.at(0, 0)->MatchWithDestroy();
    EXPECT_EQ(b.floorId(0, 0), 2);
    b.chip(0, 0)->update();
    EXPECT_EQ(b.floorId(0, 0), 1);
    EXPECT_EQ(b.Flights("coin"), 2);
    EXPECT_EQ(b.chip(0, 0), nullptr);
}

TEST(M3Tile, MatchWithDestroyOnAnObstacleOnlyRemovesIt) {
    Board b(BoardText(Rows({{"3 1 1"}}), 1, 1));
    // The obstacle takes the whole blow: the floor under it stays 3 and the chip stays idle.
    b.at(0, 0)->MatchWithDestroy();
    EXPECT_TRUE(b.at(0, 0)->obstacles.empty());
    EXPECT_EQ(b.floorId(0, 0), 3);
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_IDLE);
}

TEST(M3Tile, CreatorRefillsOnlyWhenEmpty) {
    // Both cells have a creator, but only the upper one is empty. All six entries of the kind list
    // are filled, so the first draw is sure to give a chip.
    Board b(BoardText(Rows({{"1"}, {"1 2"}}), 2, 1, "creators {\ni = 2\nc1 = 0, 0\nc2 = 1, 0\n}\n",
                      "4 4 4 4 4 4"));
    b.at(0, 0)->update();
    b.at(1, 0)->update();
    ASSERT_NE(b.chip(0, 0), nullptr);
    EXPECT_EQ(b.chipId(0, 0), 4);
    // A new chip starts invisible, 56 units above its cell and already falling, so it comes into
    // view from over the board.
    EXPECT_EQ(b.chip(0, 0)->alpha, 0.0f);
    EXPECT_EQ(b.chip(0, 0)->ady, -56.0f);
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_FALL);
    EXPECT_EQ(b.chipId(1, 0), 2);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_IDLE);
}

TEST(M3Tile, CreatorDrawingAnEmptyEntryRetriesNextFrame) {
    // One kind padded with empty entries to six: most draws give nothing.
    Board b(BoardText(Rows({{"1"}}), 1, 1, "creators {\ni = 1\nc1 = 0, 0\n}\n", "4"));
    int empty = 0;
    // The limit only keeps the test from hanging if no chip ever comes.
    while (!b.chip(0, 0) && empty < 1000) {
        b.at(0, 0)->update();
        empty += b.chip(0, 0) == nullptr;
    }
    EXPECT_EQ(b.chipId(0, 0), 4);
    EXPECT_GT(empty, 0);
}

TEST(M3Tile, CreatorWithoutKindsStaysEmpty) {
    Board b(BoardText(Rows({{"1"}}), 1, 1, "creators {\ni = 1\nc1 = 0, 0\n}\n", "9 9"));
    b.at(0, 0)->update();
    EXPECT_EQ(b.chip(0, 0), nullptr);
}

TEST(M3Tile, LightUpRisesHoldsAndFalls) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"2"}}), 1, 1), fd);
        TM3Tile* const t = b.at(0, 0);
        const int start = b.Now();
        // Waits 100 ms, rises, holds for 500 ms and falls, so the light must not weaken before 600
        // ms have gone by.
        t->LightUp(100, 500);
        int litAt = -1, fallAt = -1;
        for (int frame = 0; frame < 120; ++frame) {
            b.Tick();
            t->update();
            if (litAt < 0 && t->Light == 1.0f) litAt = frame;
            if (litAt >= 0 && fallAt < 0 && t->Light < 1.0f) fallAt = b.Now() - start;
        }
        EXPECT_GT(litAt, 0);
        // At one frame unit the limit is 6 + 20 + 1 = 27 frames. At two the light climbs twice as
        // fast, and it is 6 + 10 + 1 = 17.
        EXPECT_LE(litAt, 6 + static_cast<int>(20 / fd) + 1); // 100 ms, then 20 frames at 0.05
        EXPECT_GT(fallAt, 600);
        EXPECT_EQ(t->Light, 0.0f);
        EXPECT_EQ(t->LightStartTime, 0);
    }
}

TEST(M3Tile, SmallBombSparesItsOwnChipAndDelaysTheNeighbours) {
    Board b(BoardText(Rows({{"1", "1 1", "1"}, {"1 2", "1 3", "1 4"}, {"1", "1 5", "1"}}), 3, 3));
    // The chip in the middle gains a power and stays idle. The four beside it are set waiting for
    // 500 ms, and as the clock is not ticked, the time can be compared exactly. The corners hold
    // no chips.
    b.at(1, 1)->FireSmallBombHere();
    EXPECT_EQ(b.chip(1, 1)->MyPower, 1);
    EXPECT_EQ(b.chip(1, 1)->state, M3CHIP_IDLE);
    for (const auto& rc : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 2}, std::pair{2, 1}}) {
        TM3Chip* const ch = b.chip(rc.first, rc.second);
        ASSERT_NE(ch, nullptr);
        EXPECT_EQ(ch->state, M3CHIP_WAIT_DESTROY);
        EXPECT_EQ(ch->waitTime, b.Now() + 500);
    }
}

TEST(M3Tile, ChecksFollowTheLayersAndTheStack) {
    // The four cells are a bare floor, a chip under a chest, an empty floor that is locked by its
    // last field, and no floor at all.
    Board b(BoardText(Rows({{"1", "1 1 3", "1 0 0 0 1", "0"}}), 1, 4));
    EXPECT_TRUE(b.at(0, 0)->isFreeToChipFall());
    EXPECT_TRUE(b.at(0, 0)->isFreeToMoveChip());
    EXPECT_FALSE(b.at(0, 1)->isAvailableForPick());
    EXPECT_TRUE(b.at(0, 1)->isChestObstacleTop());
    EXPECT_TRUE(b.at(0, 1)->isNonMatchObstacled());
    EXPECT_FALSE(b.at(0, 1)->isFreeToSwapChip());
    EXPECT_FALSE(b.at(0, 2)->isFreeToChipFall()); // locked
    EXPECT_FALSE(b.at(0, 3)->isFreeToChipFall()); // no floor
    EXPECT_EQ(b.at(0, 1)->isBlockedForWalk(), 1);
}

TEST(M3Tile, PrintStateNamesTheLandingStateAsTheBasicDestroy) {
    Board b(BoardText(Rows({{"1 3", "1"}}), 1, 2));
    b.chip(0, 0)->state = M3CHIP_LAND;
    qvtest::CaptureStdout out;
    b.at(0, 0)->PrintState();
    b.at(0, 1)->PrintState();
    // Pins the text to the letter: the offset has eight decimals, and the line of an empty cell
    // ends after "NO CHIP!" with neither offset nor id.
    EXPECT_EQ(out.finish(), "TILE: 0  - CHIP: DESTROY BASIC  ADY: 0.00000000  CHIP ID: 3\n"
                            "TILE: 1  - CHIP: NO CHIP!\n");
}

} // namespace
