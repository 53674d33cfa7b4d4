/*
 * Writes level texts to disk, loads them with CreateM3Level and compares the resulting grid,
 * borders, route and data with expected values. Nearly every test goes through LoadLevel, which
 * returns the level together with what the loader printed, so that warnings can be checked beside
 * the result. LevelText wraps bare rows into a complete level for tests that care only about
 * cells. The level is handed a plain pointer to the game owned by the Engine, so each test
 * declares the Engine first and lets it outlive the level.
 */
#include "match3/M3Level.h"
#include "match3/M3Chip.h"
#include "match3/M3Data.h"
#include "tests/match3/M3Fixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using m3test::Engine;
using qvtest::CaptureStdout;

// The level and everything written to standard output while it was loaded; empty text means the
// loader had nothing to complain about.
struct LoadedLevel {
    std::unique_ptr<TM3Level> level;
    std::string printed;
};

// Writes the text as level.txt in the engine's directory and loads it from there. Tests that load
// several levels with one Engine reuse that name.
LoadedLevel LoadLevel(Engine& e, const std::string& text) {
    const std::string path = e.dir.write("level.txt", text);
    // Started only after the file is written and finished right after loading, so it holds the
    // loader's output alone.
    CaptureStdout out;
    LoadedLevel loaded;
    loaded.level = CreateM3Level(path, e.game.get(), 0);
    loaded.printed = out.finish();
    return loaded;
}

// A level of the given rows; every other key as given.
std::string LevelText(const std::string& rows, int r, int c, const std::string& extra = "") {
    // Six chip kinds are listed because the loader prints a warning for fewer, which would spoil
    // the tests that look at the printed text.
    return "level {\ndata {\navailableChips = \"1 2 3 4 5 6\"\nsize = " + std::to_string(r) + ", " +
           std::to_string(c) + "\ntime = 100\n" + extra + "}\ntile {\n" + rows + "}\n}\n";
}

// Gives 0 for a missing tile, a tile without a chip and a chip without data, so 0 in the tables
// means "no chip".
int ChipId(const TM3Tile* t) {
    return t && t->chip && t->chip->cd ? t->chip->cd->id : 0;
}

// Obstacle ids in the order the cell text lists them: "1|3" gives {1, 3}.
std::vector<int> StackIds(const TM3Tile* t) {
    std::vector<int> ids;
    for (const TM3Obstacle* ob : t->obstacles)
        ids.push_back(ob->id);
    return ids;
}

// A cell reads "floor|cover chip stack trace lock", with the stack itself split by bars. Fields
// left off at the end count as 0, and an expected 0 means nothing is there.
struct CellCase {
    const char* text;
    int floor;
    int cover;
    int chip;
    std::vector<int> stack;
    int trace;
    int locked;
    bool warns;
};

TEST(M3Level, CellDescriptions) {
    // Blanks separate fields strictly: in "2  3" the chip field is empty and 3 lands in the stack.
    // Zeros within a stack are skipped, so "0|2|0" leaves {2}. Unknown floor 7 and chip 9 are
    // dropped silently, while unknown obstacle 9 or a third part in the floor field is dropped
    // with a warning.
    const CellCase cases[] = {
        {"1|0 3 0 0 0", 1, 0, 3, {}, 0, 0, false}, {"2 0 1|3", 2, 0, 0, {1, 3}, 0, 0, false},
        {"2  3", 2, 0, 0, {3}, 0, 0, false},       {"3|4 5 0 1 1", 3, 4, 5, {}, 1, 1, false},
        {"2 9", 2, 0, 0, {}, 0, 0, false},         {"2 1 9", 2, 0, 1, {}, 0, 0, true},
        {"2 1 9|3", 2, 0, 1, {3}, 0, 0, true},     {"2 1  0 | 1 ", 2, 0, 1, {}, 0, 0, false},
        {"2 1 0|2|0", 2, 0, 1, {2}, 0, 0, false},  {"0 4", 0, 0, 4, {}, 0, 0, false},
        {"7|4 2", 0, 4, 2, {}, 0, 0, false},       {"2|4|3 2", 2, 4, 2, {}, 0, 0, true},
        {"1 6 0 2 ", 1, 0, 6, {}, 2, 0, false},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.text);
        Engine e;
        const LoadedLevel l = LoadLevel(e, LevelText(std::string("row0 = \"") + c.text + "\"\n", 1, 1));
        const TM3Tile* t = l.level->GetTileByPosition(0, 0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->td[0] ? t->td[0]->id : 0, c.floor);
        EXPECT_EQ(t->td[1] ? t->td[1]->id : 0, c.cover);
        EXPECT_EQ(ChipId(t), c.chip);
        EXPECT_EQ(StackIds(t), c.stack);
        EXPECT_EQ(t->trace, c.trace);
        EXPECT_EQ(t->locked, c.locked);
        EXPECT_EQ(!l.printed.empty(), c.warns) << l.printed;
        if (t->chip) {
            // The chip must point back to its own cell and level.
            EXPECT_EQ(t->chip->myTile, t);
            EXPECT_EQ(t->chip->myM3Level, l.level.get());
        }
    }
}

TEST(M3Level, ValuesWithoutTheirBlankAreHoles) {
    Engine e;
    // After a comma without a blank the slice loses the first digit and keeps the quote.
    const LoadedLevel l = LoadLevel(e, LevelText("row0 = \"1 1\",\"1 2\", \"0\"\n", 1, 3));
    EXPECT_TRUE(l.level->isTileHere(0, 0));
    EXPECT_FALSE(l.level->isTileHere(0, 1));
    // This value has its blank; it is a hole simply because its floor is 0.
    EXPECT_FALSE(l.level->isTileHere(0, 2));
}

// One board with most cell features: holes in both top corners, covers at (1,1) and (1,4),
// obstacles at (2,4) and (3,1) and a lock at (4,0). The size is rows, then columns. The six
// creators stand on the topmost floor cell of each column, which is row 1 under the two holes.
const char* const kExample = "level {\n"
                             "\tdata {\n"
                             "\t\tavailableChips = \"1 2 3 4 5 6\"\n"
                             "\t\tsize = 5, 6\n"
                             "\t\tposition = 0, 0\n"
                             "\t\ttime = 240\n"
                             "\t\tscore = 0\n"
                             "\t}\n"
                             "\ttile {\n"
                             "\t\trow0 = \"0\", \"2 2\", \"2 3\", \"2 4\", \"2 5\", \"0\"\n"
                             "\t\trow1 = \"2 3\", \"3|4 4\", \"3 5\", \"3 6\", \"3|4 1\", \"2 2\"\n"
                             "\t\trow2 = \"2 5\", \"3 6\", \"3 1\", \"3 2\", \"2 3 3\", \"2 4\"\n"
                             "\t\trow3 = \"2 1\", \"2 2 1\", \"3 3\", \"3 4\", \"2 5\", \"2 6\"\n"
                             "\t\trow4 = \"1 3 0 0 1\", \"1 4\", \"2 5\", \"2 5\", \"1 2\", \"1 5\"\n"
                             "\t}\n"
                             "\tcreators {\n"
                             "\t\ti = 6\n"
                             "\t\tc1 = 0, 1\n"
                             "\t\tc2 = 0, 2\n"
                             "\t\tc3 = 0, 3\n"
                             "\t\tc4 = 0, 4\n"
                             "\t\tc5 = 1, 0\n"
                             "\t\tc6 = 1, 5\n"
                             "\t}\n"
                             "}\n";

TEST(M3Level, ExampleLevel) {
    Engine e;
    const LoadedLevel l = LoadLevel(e, kExample);
    const TM3Level& lv = *l.level;
    EXPECT_EQ(l.printed, "");
    EXPECT_EQ(lv.rows, 5);
    EXPECT_EQ(lv.cols, 6);
    // Holes have tile objects too: 5 x 6 gives 30, of which 28 have floor.
    EXPECT_EQ(lv.tile.size(), 30u);
    int board = 0;
    for (const auto& t : lv.tile)
        if (t->HasFloor()) {
            ++board;
            EXPECT_NE(t->chip, nullptr);
        }
    EXPECT_EQ(board, 28);
    EXPECT_FALSE(lv.isTileHere(0, 0));
    EXPECT_FALSE(lv.isTileHere(0, 5));
    const TM3Tile* t11 = lv.GetTileByPosition(1, 1);
    EXPECT_EQ(t11->td[0]->id, 3);
    EXPECT_EQ(t11->td[1]->id, 4);
    EXPECT_EQ(ChipId(t11), 4);
    EXPECT_TRUE(lv.GetTileByPosition(2, 4)->isChestObstacleTop());
    EXPECT_TRUE(lv.GetTileByPosition(2, 4)->isNonMatchObstacled());
    EXPECT_EQ(StackIds(lv.GetTileByPosition(3, 1)), (std::vector<int>{1}));
    EXPECT_FALSE(lv.GetTileByPosition(3, 1)->isChestObstacleTop());
    EXPECT_EQ(lv.GetTileByPosition(4, 0)->locked, 1);
    EXPECT_EQ(lv.GetTileByPosition(4, 0)->td[0]->id, 1);
    // A cell is worth its floor number less one, and covers add nothing. By rows that is 4 + 10 +
    // 9 + 8 + 2 = 33.
    EXPECT_EQ(lv.TotalCoins, 33);
    EXPECT_EQ(lv.MaxSeconds, 240);
    EXPECT_EQ(lv.Score, 0);
    EXPECT_EQ(lv.GetAvailablesString(), "1 2 3 4 5 6");
    int creators = 0;
    for (const auto& t : lv.tile)
        creators += t->isCreator;
    EXPECT_EQ(creators, 6);
    EXPECT_EQ(lv.GetTileByPosition(1, 5)->isCreator, 1);
    EXPECT_EQ(lv.GetTileByPosition(1, 1)->isCreator, 0);

    // The top left cell of a block gets 4, 7, 16, 19 in BorderCodes. Here 15 takes the place of 7,
    // and the difference in surroundings is the floor at the lower left, (1,0).
    EXPECT_EQ(lv.GetTileByPosition(0, 1)->Frame, (std::vector<int>{4, 15, 16, 19}));
    EXPECT_EQ(lv.GetTileByPosition(4, 5)->Frame, (std::vector<int>{1, 2, 13, 14, 18}));
    // Both ends of the rule: a cell with floor on all eight sides has no border, and neither has a
    // hole.
    EXPECT_TRUE(lv.GetTileByPosition(2, 2)->Frame.empty());
    EXPECT_TRUE(lv.GetTileByPosition(0, 0)->Frame.empty());

    // Positions: cell centres one pitch apart from (0, 0).
    EXPECT_EQ(lv.tileW, 56.0f);
    EXPECT_EQ(lv.GetTileByPosition(2, 3)->drawX, 168.0f);
    EXPECT_EQ(lv.GetTileByPosition(2, 3)->drawY, 112.0f);
    EXPECT_EQ(lv.GetTileByPosition(2, 3)->tileWHalf, 28.0f);
    // Whole cells count, holes included: 6 columns of 56 make 336 and 5 rows make 280.
    EXPECT_EQ(lv.GetLevelWidth(), 336);
    EXPECT_EQ(lv.GetLevelHeight(), 280);
}

TEST(M3Level, CentringAndNeighbours) {
    Engine e;
    LoadedLevel l = LoadLevel(e, kExample);
    TM3Level& lv = *l.level;
    // mx and my are the centre of cell (0,0), not the board's corner. Across: 512 - 336 / 2 + 28 =
    // 372; down: 410 - 280 / 2 + 28 = 298.
    lv.CenterLevelCenterAt(512, 410);
    EXPECT_EQ(lv.mx, 372.0f);
    EXPECT_EQ(lv.my, 298.0f);
    lv.CenterMove(-2, 3);
    EXPECT_EQ(lv.mx, 370.0f);
    TM3Tile* t = lv.GetTileByPosition(1, 2);
    // The on-screen position is worked out from mx, my and the cell's own offset when this is
    // called, so it has to follow the moves above. For column 2 that is 370 + 2 * 56.
    t->CountDrawPosition();
    EXPECT_EQ(t->ActDrawX, 370.0f + 112.0f);
    EXPECT_EQ(t->actDrawY, 301.0f + 56.0f);
    // The offset is row first, then column; a step off the grid gives null.
    EXPECT_EQ(t->GetTileNeighbor(-1, 0), lv.GetTileByPosition(0, 2));
    EXPECT_EQ(t->GetTileNeighbor(-2, 0), nullptr);
    // Nine flags in row order around the cell, itself at index 4, with 1 for floor. For the hole
    // at (0,0) only the right, lower and lower right neighbours are set; places off the grid count
    // as 0.
    EXPECT_EQ(lv.GetAroundArray(0, 0), (std::array<int, 9>{0, 0, 0, 0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(lv.GetTileByPosition(5, 0), nullptr);
    EXPECT_EQ(lv.GetTileByPosition(0, -1), nullptr);
}

// A border depends on which of the surrounding cells have floor. The grid's edge, a hole and a
// cell with a chip but no floor all count alike, so three of the cases give the same eight codes.
TEST(M3Level, BorderCodes) {
    struct Case {
        const char* name;
        std::string rows;
        int r, c, row, col;
        // Compared as a whole, so the codes must come in this rising order with none missing or
        // extra.
        std::vector<int> frame;
    };
    const Case cases[] = {
        {"lone cell", "row0 = \"1\"\n", 1, 1, 0, 0, {9, 10, 13, 14, 16, 19, 20, 23}},
        {"lone cell between holes",
         "row0 = \"0\", \"0\", \"0\"\nrow1 = \"0\", \"1\", \"0\"\n",
         2,
         3,
         1,
         1,
         {9, 10, 13, 14, 16, 19, 20, 23}},
        {"bar, left", "row0 = \"1\", \"1\"\n", 1, 2, 0, 0, {4, 6, 10, 16, 19, 23}},
        {"bar, right", "row0 = \"1\", \"1\"\n", 1, 2, 0, 1, {0, 2, 9, 13, 14, 18, 20}},
        {"block, top left", "row0 = \"1\", \"1\"\nrow1 = \"1\", \"1\"\n", 2, 2, 0, 0, {4, 7, 16, 19}},
        {"block, top right", "row0 = \"1\", \"1\"\nrow1 = \"1\", \"1\"\n", 2, 2, 0, 1, {0, 5, 9, 20}},
        {"block, bottom left", "row0 = \"1\", \"1\"\nrow1 = \"1\", \"1\"\n", 2, 2, 1, 0, {3, 6, 10, 23}},
        {"block, bottom right", "row0 = \"1\", \"1\"\nrow1 = \"1\", \"1\"\n", 2, 2, 1, 1, {1, 2, 13, 14, 18}},
        {"floorless neighbour is no board",
         "row0 = \"1\", \"0 3\"\n",
         1,
         2,
         0,
         0,
         {9, 10, 13, 14, 16, 19, 20, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        const LoadedLevel l = LoadLevel(e, LevelText(c.rows, c.r, c.c));
        EXPECT_EQ(l.level->GetTileByPosition(c.row, c.col)->Frame, c.frame);
    }
}

// The fourth number of a cell marks the route: 2 the start, 1 a step, 3 the end. Numbering begins
// with 1 at the start and takes the first direction that fits, without turning back. In the third
// case it goes up to (0,0), gets stuck there and never reaches the end right beside the start.
TEST(M3Level, RouteTrace) {
    struct Case {
        const char* name;
        std::string rows;
        std::vector<int> traceN; // row-major
        int endNext;             // index of the cell whose nextTile is the end, -1 none
    };
    const Case cases[] = {
        {"start alone", "row0 = \"1 1 0 2\", \"1\", \"1 1 0 3\"\n", {1, 0, 0}, -1},
        {"straight to the end", "row0 = \"1 1 0 2\", \"1 1 0 1\", \"1 1 0 3\"\n", {1, 2, 3}, 1},
        {"up before left, down, right",
         "row0 = \"1 1 0 1\", \"1\", \"1\"\nrow1 = \"1 1 0 2\", \"1 1 0 3\", \"1\"\n",
         {2, 0, 0, 1, 0, 0},
         -1},
        {"gap stops it", "row0 = \"1 1 0 2\", \"1 1 0 1\", \"1\", \"1 1 0 3\"\n", {1, 2, 0, 0}, -1},
        {"no end: nothing numbered", "row0 = \"1 1 0 2\", \"1 1 0 1\"\n", {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        // Six expected numbers stand for a grid of 2 x 3, any other count for a single row.
        const int rows = c.traceN.size() == 6 ? 2 : 1;
        const int cols = static_cast<int>(c.traceN.size()) / rows;
        const LoadedLevel l = LoadLevel(e, LevelText(c.rows, rows, cols));
        std::vector<int> got;
        for (const auto& t : l.level->tile)
            got.push_back(t->traceN);
        EXPECT_EQ(got, c.traceN);
        if (c.endNext >= 0) {
            EXPECT_EQ(l.level->tile[static_cast<std::size_t>(c.endNext)]->nextTile,
                      l.level->GetRouteEndTile());
        }
    }
}

TEST(M3Level, DataKeys) {
    Engine e;
    {
        // A time of 0 falls back to 420 seconds. A level without size or tiles loads without a
        // warning.
        const LoadedLevel l =
            LoadLevel(e, "level {\ndata {\ntime = 0\navailableChips = \"1 2 3 4 5 6\"\n}\n}\n");
        EXPECT_EQ(l.level->MaxSeconds, 420);
        EXPECT_EQ(l.printed, "");
    }
    {
        const LoadedLevel l = LoadLevel(
            e, "level {\ndata {\navailableChips = \"1 2 77 3 4 5 6\"\nscore = 15\nposition = 7, 9\n}\n}\n");
        // Unknown kind 77 keeps its place as a null entry, so the kinds after it are not shifted,
        // and code that walks the list must expect nulls. The text form leaves it out.
        ASSERT_EQ(l.level->availableChips.size(), 7u);
        EXPECT_EQ(l.level->availableChips[2], nullptr);
        EXPECT_EQ(l.level->availableChips[3], e.game->GetChipDataById(3));
        EXPECT_EQ(l.level->GetAvailablesString(), "1 2 3 4 5 6");
        EXPECT_EQ(l.level->Score, 15);
        EXPECT_EQ(l.level->mx, 7.0f);
        EXPECT_EQ(l.level->my, 9.0f);
    }
    {
        // Floors 3, 2 and 1 give 2 + 1 + 0 coins; the cells need no chips for that.
        const LoadedLevel l =
            LoadLevel(e, "level {\ndata {\nsize = 3, 3\n}\ntile {\nrow0 = \"3\", \"2\", \"1\"\n}\n}\n");
        EXPECT_EQ(l.level->TotalCoins, 3);
    }
}

TEST(M3Level, BrokenFilesStaySafe) {
    Engine e;
    {
        // Captured by hand, because LoadLevel would create the very file that has to be missing.
        CaptureStdout out;
        const auto lv = CreateM3Level(e.dir / "missing.txt", e.game.get(), 0);
        const std::string printed = out.finish();
        EXPECT_EQ(lv->rows, 0);
        EXPECT_EQ(lv->cols, 0);
        EXPECT_TRUE(lv->tile.empty());
        EXPECT_EQ(lv->MaxSeconds, 420);
        EXPECT_NE(printed.find("Nie znaleziono pliku"), std::string::npos);
        EXPECT_NE(printed.find("has 0 chip kinds, fewer than 6"), std::string::npos) << printed;
        // Every place the power-up buttons read exists, holding no kind.
        ASSERT_EQ(lv->availableChips.size(), 6u);
        EXPECT_EQ(lv->availableChips[5], nullptr);
        EXPECT_EQ(lv->GetRouteStartTile(), nullptr);
    }
    {
        // Three faults in one level: too few chip kinds, a row shorter than the grid and creators
        // outside it. Each is passed over and the rest still loads, so the first creator takes
        // effect.
        const LoadedLevel l = LoadLevel(
            e, "level {\ndata {\navailableChips = \"1 2 3\"\nsize = 2, 2\n}\ntile {\nrow0 = \"1 1\"\n}\n"
               "creators {\ni = 3\nc1 = 0, 0\nc2 = 5, 0\nc3 = 0, -1\n}\n}\n");
        EXPECT_NE(l.printed.find("has 3 chip kinds"), std::string::npos);
        EXPECT_NE(l.printed.find("creator 2 at 5,0 is off the grid"), std::string::npos);
        // Filled up to six places with nulls, which the text form does not show.
        EXPECT_EQ(l.level->availableChips.size(), 6u);
        EXPECT_EQ(l.level->GetAvailablesString(), "1 2 3");
        // A short row leaves the rest of the grid without floor.
        EXPECT_TRUE(l.level->isTileHere(0, 0));
        EXPECT_FALSE(l.level->isTileHere(0, 1));
        EXPECT_FALSE(l.level->isTileHere(1, 0));
        EXPECT_EQ(l.level->GetTileByPosition(0, 0)->isCreator, 1);
    }
    {
        // Each dimension is clamped by itself, 100000 to 64 and -4 to 0. With no columns there are
        // no cells, whatever the row count.
        const LoadedLevel l =
            LoadLevel(e, "level {\ndata {\navailableChips = \"1 2 3 4 5 6\"\nsize = 100000, -4\n}\n}\n");
        EXPECT_EQ(l.level->rows, 64);
        EXPECT_EQ(l.level->cols, 0);
        EXPECT_TRUE(l.level->tile.empty());
    }
}

// After Free the level object itself can still be asked: a position that held a tile now gives
// null instead of reading released cells.
TEST(M3Level, FreeReleasesTheCells) {
    Engine e;
    LoadedLevel l = LoadLevel(e, kExample);
    l.level->Free();
    EXPECT_TRUE(l.level->tile.empty());
    EXPECT_TRUE(l.level->availableChips.empty());
    EXPECT_EQ(l.level->myM3Game, nullptr);
    EXPECT_EQ(l.level->GetTileByPosition(0, 1), nullptr);
}

// Stage comes first, then level, and the stage number is not padded with zeros.
TEST(M3Level, LevelPath) {
    EXPECT_EQ(M3LevelPath(2, 14), "Game/data/levels/stage-2/Level-14.txt");
}

} // namespace
