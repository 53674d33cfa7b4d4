/*
 * Checks the match-three engine's board rules and drawing on small boards written as row texts.
 * Each case but the last builds a Board, whose constructor resets the clock, the random generator
 * and the board lists, then calls the engine and compares cells, chip states or frame pixels with
 * fixed values. Most drawing cases use plain coloured squares as pictures and read the frame back,
 * so a pixel's colour tells which layer is on top. The last case loads the game's own data
 * instead, so it has to unhook the level and the shared images itself.
 */
#include "App/base/Paths.h"
#include "match3/M3Images.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// 4 x 4 with holes at (0,3) and (1,1), an empty cell at (2,1) and a chain over (2,2).
std::string HolesBoard() {
    // A cell text gives floor, chip and obstacle in that order: "1 2 1" is chip 2 on floor 1 under
    // obstacle 1, "1" is bare floor and "0" a hole. Sixteen cells less two holes and one empty
    // cell leave 13 chips.
    return BoardText(Rows({{"1 1", "1 2", "1 3", "0"},
                           {"1 4", "0", "1 5", "1 6"},
                           {"1 1", "1", "1 2 1", "1 3"},
                           {"1 4", "1 5", "1 6", "1 1"}}),
                     4, 4);
}

using m3test::Cells;
using m3test::RC;

TEST(M3Board, CrossTilesTakeTheCentreThenNeighboursWithChipsDownRightUpLeft) {
    Board b(HolesBoard());
    EXPECT_EQ(Cells(b.game().GetCrossTiles(0, 0, 1)), (RC{{0, 0}, {1, 0}, {0, 1}}));
    // The centre is listed although it has no chip, while the hole above it at (1,1) is left out.
    EXPECT_EQ(Cells(b.game().GetCrossTiles(2, 1, 1)), (RC{{2, 1}, {3, 1}, {2, 2}, {2, 0}}));
    // Distance 2 goes ring by ring: the four direct neighbours first, then the cells two away. The
    // hole at (1,1) is skipped but does not stop the arm, so (1,0) behind it is still taken.
    EXPECT_EQ(Cells(b.game().GetCrossTiles(1, 2, 2)), (RC{{1, 2}, {2, 2}, {1, 3}, {0, 2}, {3, 2}, {1, 0}}));
    EXPECT_EQ(Cells(b.game().GetCrossTiles(9, 9, 1)), RC{});
}

// The queries return a reference to one shared list, so the next query overwrites the last result.
// A caller that needs two results at once must copy the first, as Cells does.
TEST(M3Board, QueriesShareOneList) {
    Board b(HolesBoard());
    const std::vector<TM3Tile*>& cross = b.game().GetCrossTiles(0, 0, 1);
    const std::vector<TM3Tile*>& box = b.game().GetBoxTiles(1, 1, 1);
    EXPECT_EQ(&cross, &box);
    // Read through the first reference, the list now holds the box: the nine cells around (1,1)
    // row by row, less the hole in the middle and the empty cell (2,1).
    EXPECT_EQ(Cells(cross), (RC{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 2}}));
    TM3ChipData* const one = b.game().GetChipDataById(1);
    TM3ChipData* const two = b.game().GetChipDataById(2);
    EXPECT_EQ(Cells(b.game().GetAllChipsOfType(one, 0)), (RC{{0, 0}, {2, 0}, {3, 3}}));
    // With 0 as the second argument the chained chip 2 at (2,2) is left out; with 1 it is
    // included.
    EXPECT_EQ(Cells(b.game().GetAllChipsOfType(two, 0)), (RC{{0, 1}}));
    EXPECT_EQ(Cells(b.game().GetAllChipsOfType(two, 1)), (RC{{0, 1}, {2, 2}}));
}

TEST(M3Board, PositionChecks) {
    Board b(HolesBoard());
    // The level text leaves this cell unlocked, so the lock is set by hand to tell its effect
    // apart from that of a hole or an obstacle.
    b.at(3, 0)->locked = 1;
    const TM3Game& g = b.game();
    EXPECT_TRUE(g.isPositionProper(3, 3));
    EXPECT_FALSE(g.isPositionProper(4, 0));
    EXPECT_TRUE(g.isTileWithChip(2, 2));
    EXPECT_FALSE(g.isTileWithChip(2, 1));
    // A chip can fall only into a cell that has floor and no chip, so the bare floor passes and
    // the hole does not.
    EXPECT_TRUE(g.isTileFreeForFall(2, 1));
    EXPECT_FALSE(g.isTileFreeForFall(1, 1));
    EXPECT_TRUE(g.isTileUnavailable(1, 1));
    EXPECT_TRUE(g.isTileUnavailable(3, 0));
    EXPECT_TRUE(g.isTileUnavailable(-1, 0));
    EXPECT_FALSE(g.isTileUnavailable(0, 0));
    // Existing means inside and not pickable: an obstacle, a lock or no floor.
    EXPECT_TRUE(g.isTileExisting(2, 2));
    EXPECT_TRUE(g.isTileExisting(1, 1));
    EXPECT_TRUE(g.isTileExisting(3, 0));
    EXPECT_FALSE(g.isTileExisting(0, 0));
    EXPECT_FALSE(g.isTileExisting(5, 5));
    EXPECT_TRUE(g.isTileObstacledByPosition(2, 2));
    EXPECT_TRUE(g.isTileANeighbor(*b.at(0, 0), *b.at(1, 0)));
    EXPECT_FALSE(g.isTileANeighbor(*b.at(0, 0), *b.at(1, 1)));
    EXPECT_TRUE(g.isChipMatch(b.chip(0, 0), b.chip(2, 0)));
    EXPECT_FALSE(g.isChipMatch(b.chip(0, 0), b.chip(2, 1)));
    // Kind 6 lies at (1,3) and (3,2); the cell in the upper row is the one returned.
    EXPECT_EQ(g.isChipOnBoard(6), b.at(1, 3));
    EXPECT_EQ(g.isChipOnBoard(9), nullptr);
    EXPECT_EQ(g.CountAllChips(), 13);
    EXPECT_TRUE(g.GetAllFreeChips().empty());
}

TEST(M3Board, CountDistanceIsStrictAndTiesGiveNone) {
    Board b(HolesBoard());
    b.game().SetMinMoves(10, 10);
    struct Case {
        float dx, dy;
        int dir;
    };
    // With a minimum of 10 on both axes, a move of 10 is still too short and 11 is enough. When
    // both axes pass, as in (30, 29), the longer one decides. Positive dy is down.
    const Case cases[] = {{10, -10, M3DIR_NONE}, {10, 0, M3DIR_NONE},   {11, 0, M3DIR_RIGHT},
                          {-11, 0, M3DIR_LEFT},  {0, 11, M3DIR_DOWN},   {0, -11, M3DIR_UP},
                          {0, 0, M3DIR_NONE},    {30, 29, M3DIR_RIGHT}, {0, 10, M3DIR_NONE}};
    for (const Case& c : cases)
        EXPECT_EQ(b.game().CountDistance(100, 100, 100 + c.dx, 100 + c.dy), c.dir) << c.dx << "," << c.dy;
}

TEST(M3Board, BoardPowerUpKindFollowsTheMatchedCount) {
    struct Case {
        int cells;
        bool swappedInList;
        int kind;
    };
    // Eight cells go back to kind 101 instead of continuing after 103. The last case leaves the
    // swapped cell out of the matched list.
    for (const Case c : {Case{5, true, 101}, Case{6, true, 102}, Case{7, true, 103}, Case{8, true, 101},
                         Case{5, false, 101}}) {
        SCOPED_TRACE(c.cells);
        Board b(BoardText(Rows({{"1 1", "1 2", "1 3", "1 4", "1 5", "1 1", "1 2", "1 3", "1 4"}}), 1, 9));
        TM3Tile* const swapped = b.at(0, 0);
        std::vector<TM3Tile*> cells;
        // Starts at column 1 when the swapped cell is to stay out, so five cells are then columns
        // 1 to 5.
        for (int n = c.swappedInList ? 0 : 1; static_cast<int>(cells.size()) < c.cells; ++n)
            cells.push_back(b.at(0, n));
        b.game().CreateBoardPowerUp(*swapped, cells);
        ASSERT_NE(b.chip(0, 0)->NextCD, nullptr);
        EXPECT_EQ(b.chip(0, 0)->NextCD->id, c.kind);
        // The swapped cell's chip stays on the board to become the power-up, and the other listed
        // chips turn into phantoms. Five cells with the swapped one give 4 phantoms and leave 5 of
        // 9 chips; without it, 5 phantoms and 4 chips.
        const int phantoms = c.swappedInList ? c.cells - 1 : c.cells;
        EXPECT_EQ(static_cast<int>(FantomsList.size()), phantoms);
        EXPECT_EQ(b.game().CountAllChips(), 9 - phantoms);
        EXPECT_TRUE(b.host.scores.empty());
        EXPECT_EQ(b.floorId(0, 1), 1);
    }
}

TEST(M3Board, RandomChipIdCountsFilledEntriesOnly) {
    Board b(HolesBoard());
    b.level->availableChips = {b.game().GetChipDataById(1), nullptr, b.game().GetChipDataById(3)};
    std::set<int> seen;
    for (int n = 0; n < 300; ++n)
        seen.insert(b.game().GetRandomChipId());
    // The gap yields 0, never a stale kind. Exact equality also demands that all three values turn
    // up, which the fixed seed makes repeatable.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 3}));
    b.level->availableChips.clear();
    EXPECT_EQ(b.game().GetRandomChipId(), 0);
}

TEST(M3Board, RandomChipsListDrawsEachCandidateOnce) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 3 1", "1"}, {"1 4", "0", "1 5", "1 6 3"}}), 2, 4));
    // The cells with a chip and no obstacle; (0,2) and (1,3) are covered, (0,3) is empty and (1,1)
    // is a hole.
    const RC candidates{{0, 0}, {0, 1}, {1, 0}, {1, 2}};
    // Asking for more than the four candidates and asking for 0 both give all of them. The order
    // is random, hence the sort.
    for (const int n : {12, 0}) {
        RC got = Cells(b.game().GetRandomChipsList(n));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, candidates);
    }
    EXPECT_EQ(b.game().GetRandomChipsList(2).size(), 2u);
}

TEST(M3Board, MatchAfterFallDestroysWithoutPowerUp) {
    Board b(
        BoardText(Rows({{"1 1", "1 1", "1 1", "1 1", "1 1"}, {"1 2", "1 3", "1 2", "1 3", "1 2"}}), 2, 5));
    EXPECT_EQ(b.game().isChipMatchedAfterFall(*b.at(1, 0)), 0);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(b.chip(1, c)->state, M3CHIP_IDLE);
    EXPECT_EQ(b.game().isChipMatchedAfterFall(*b.at(0, 0)), 1);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(b.chip(0, c)->state, M3CHIP_WAIT_DESTROY);
        EXPECT_EQ(b.chip(1, c)->state, M3CHIP_IDLE);
    }
    // A row of five matched by a fall makes neither phantoms nor a power-up, whereas
    // CreateBoardPowerUp makes kind 101 from five cells.
    EXPECT_TRUE(FantomsList.empty());
    EXPECT_EQ(b.chip(0, 0)->NextCD, nullptr);
    b.game().MatchType = 1;
    EXPECT_EQ(b.game().isChipMatchedAfterFall(*b.at(0, 0)), 0);
}

// Opens a window for each test and closes it afterwards. Boards are locals of the test body, so
// they are gone before TearDown shuts the platform down.
class M3BoardDraw : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;
    // A fatal failure inside the helper would only leave the helper; the wrapper passes it on, and
    // the test body is then not run.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(kW, kH)); }
    void TearDown() override {
        plat::ResetPen();
        plat::Shutdown();
    }
};

TEST_F(M3BoardDraw, LayersDrawInOrderWhereTheLevelPutsThem) {
    Board b(BoardText(Rows({{"2 1 1", "2 2"}, {"0", "2"}}), 2, 2));
    qvtest::TempDir pics;
    b.game().GetTileDataById(2)->gfx.path = m3test::Square(pics, "floor.png", 56, 0xFFFF0000u);
    b.game().GetChipDataById(1)->gfx[0].path = m3test::Square(pics, "c1.png", 30, 0xFF00FF00u);
    b.game().GetChipDataById(2)->gfx[0].path = m3test::Square(pics, "c2.png", 30, 0xFFFFFF00u);
    b.game().GetObstacleById(1)->gfx.path = m3test::Square(pics, "chain.png", 10, 0xFF0000FFu);
    // mx and my are the centre of cell (0,0), and cells are 56 apart. The 56-pixel floor thus
    // spans about 72 to 128, the chip 85 to 115 and the chain 95 to 105, which fixes the sample
    // points below.
    b.level->mx = 100;
    b.level->my = 100;
    b.game().draw();
    const plat::Pixmap frame = plat::ReadFrame();
    ASSERT_EQ(frame.width, kW);
    const auto rgb = [&](int x, int y) { return frame.at(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(100, 100), 0x0000FFu); // the chain over chip 1
    EXPECT_EQ(rgb(110, 100), 0x00FF00u); // chip 1 over its floor
    EXPECT_EQ(rgb(125, 100), 0xFF0000u); // the floor around it
    EXPECT_EQ(rgb(156, 100), 0xFFFF00u); // chip 2 one cell right
    EXPECT_EQ(rgb(100, 156), 0x000000u); // a hole
    EXPECT_EQ(rgb(156, 156), 0xFF0000u); // a floor without chip
}

TEST_F(M3BoardDraw, SwapPairDrawsItsChipsAlongTheSlideTheMovingBackOneOnTop) {
    Board b(BoardText(Rows({{"0 1", "0 2"}}), 1, 2));
    qvtest::TempDir pics;
    b.game().GetChipDataById(1)->gfx[0].path = m3test::Square(pics, "c1.png", 30, 0xFF00FF00u);
    b.game().GetChipDataById(2)->gfx[0].path = m3test::Square(pics, "c2.png", 30, 0xFFFFFF00u);
    b.level->mx = 100;
    b.level->my = 100;
    b.game().SwapTiles(b.at(0, 0), b.at(0, 1)); // no line: there and back
    // Runs the frames first, then clears and draws once, so that the picture read back holds only
    // the final positions.
    const auto drawn = [&](int frames) {
        for (int n = 0; n < frames; ++n)
            b.Frame();
        plat::Clear(0, 0, 0);
        b.game().draw();
        return plat::ReadFrame();
    };
    // A quarter of the way: chip 1 at 100 + 56 sin(22.5 deg), chip 2 as far from 156.
    const plat::Pixmap there = drawn(5);
    const auto rgb = [](const plat::Pixmap& f, int x) { return f.at(x, 100) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(there, 100), 0x000000u); // neither chip is drawn on its own cell
    // 56 sin(22.5 deg) is about 21.4, so chip 1 covers about 106 to 136 and chip 2 about 120 to
    // 150. They overlap at 127, while 108 and 147 each lie on one chip only.
    EXPECT_EQ(rgb(there, 108), 0x00FF00u);
    EXPECT_EQ(rgb(there, 127), 0xFFFF00u); // the second over the first
    EXPECT_EQ(rgb(there, 147), 0xFFFF00u);
    EXPECT_EQ(rgb(there, 156), 0x000000u);
    const plat::Pixmap back = drawn(22); // 16 more to the targets, the rest, the check, 5 back
    ASSERT_EQ(b.game().pairsList.size(), 1u);
    EXPECT_EQ(b.game().pairsList[0]->state, M3PAIR_BACK);
    // On the way back the chips start from each other's cells, so chip 2 is now the left one and
    // the colours at the two ends are exchanged.
    EXPECT_EQ(rgb(back, 108), 0xFFFF00u);
    EXPECT_EQ(rgb(back, 127), 0x00FF00u); // the first over the second on the way back
    EXPECT_EQ(rgb(back, 147), 0x00FF00u);
}

TEST_F(M3BoardDraw, BorderLiesOverTheFloorAndUnderTheChips) {
    Board b(BoardText(Rows({{"2 1"}}), 1, 1));
    qvtest::TempDir pics;
    b.game().GetTileDataById(2)->gfx.path = m3test::Square(pics, "floor.png", 56, 0xFFFF0000u);
    b.game().GetChipDataById(1)->gfx[0].path = m3test::Square(pics, "c1.png", 30, 0xFF00FF00u);
    plat::Pixmap strip;
    strip.width = M3_BORDER_FRAME_SIZE * M3_BORDER_FRAMES;
    strip.height = M3_BORDER_FRAME_SIZE;
    // All frames get the same colour, so the result does not depend on which border frame the
    // engine picks for a cell.
    strip.argb.assign(static_cast<std::size_t>(strip.width * strip.height), 0xFFFF00FFu);
    const std::string stripPath = pics.path() + "/border.png";
    ASSERT_TRUE(plat::SavePixmapPng(stripPath, strip));
    BoardBorderImage =
        plat::LoadFrames(stripPath, M3_BORDER_FRAME_SIZE, M3_BORDER_FRAME_SIZE, 0, M3_BORDER_FRAMES);
    ASSERT_NE(BoardBorderImage, nullptr);
    plat::MidHandle(*BoardBorderImage);
    b.level->mx = 100;
    b.level->my = 100;
    b.game().draw();
    // The image is shared by all boards; it is released while the window is still open and must
    // not show up in later tests.
    BoardBorderImage = nullptr;
    const plat::Pixmap frame = plat::ReadFrame();
    const auto rgb = [&](int x, int y) { return frame.at(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(100, 100), 0x00FF00u); // the chip over the border
    EXPECT_EQ(rgb(120, 100), 0xFF00FFu); // the border over the floor
    // 72 units wide about the cell centre moved one unit right.
    EXPECT_EQ(rgb(64, 100), 0x000000u);
    EXPECT_EQ(rgb(65, 100), 0xFF00FFu);
    EXPECT_EQ(rgb(136, 100), 0xFF00FFu);
    EXPECT_EQ(rgb(137, 100), 0x000000u);
}

TEST_F(M3BoardDraw, EngineFromTheGameDataDrawsTheGemsWhereTheLevelPutsThem) {
    ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
    if (plat::GetFileType(GetBaseDir() + "gfx/Match3") != plat::FileFolder)
        GTEST_SKIP() << "no pictures of the board yet";
    qvtest::CaptureStdout out;
    std::unique_ptr<TM3Game> game = CreateM3GameFromData();
    std::unique_ptr<TM3Level> level = CreateM3Level(M3LevelPath(1, 1), game.get(), 0);
    game->SetLevel(level.get());
    LoadM3BoardImages();
    // Moves mx and my, which the loop below adds to each cell's own offset to find its pixel.
    level->CenterLevelCenterAt(512, 410);
    game->draw();
    out.finish();
    const plat::Pixmap frame = plat::ReadFrame();
    int checked = 0;
    for (const auto& t : level->tile) {
        // An obstacle would cover the gem's centre, so only uncovered chips are compared.
        if (!t->chip || !t->obstacles.empty()) continue;
        plat::Pixmap gem;
        ASSERT_TRUE(plat::LoadPixmap(t->chip->cd->gfx[0].path, gem)) << t->chip->cd->gfx[0].path;
        const std::uint32_t want = gem.at(gem.width / 2, gem.height / 2);
        if ((want >> 24) != 255) continue; // only opaque centres show the gem's own colour
        const int x = static_cast<int>(level->mx + t->drawX);
        const int y = static_cast<int>(level->my + t->drawY);
        const std::uint32_t got = frame.at(x, y);
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((got >> shift) & 255), static_cast<int>((want >> shift) & 255), 2)
                << "cell " << t->r << "," << t->c;
        ++checked;
    }
    // Guards against a pass in which nearly every cell was skipped.
    EXPECT_GT(checked, 20);
    // The level is declared after the game and so destroyed before it; the game must let go of it
    // first.
    game->SetLevel(nullptr);
    ChipLightImage = nullptr;
    BoardBorderImage = nullptr;
}

} // namespace
