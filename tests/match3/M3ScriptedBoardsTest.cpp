// Small boards played through to rest: a swap (by drag) or a press, the creators' picks
// scripted, then the board, the score, the landings and the power-ups checked once it settles.
#include "App/image/Mouse.h"
#include "match3/M3BoardEffects.h"
#include "match3/M3FlyObjects.h"
#include "match3/M3Random.h"
#include "tests/match3/BoardChecks.h"
#include "tests/match3/BoardDriver.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/support/CueRecorder.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

namespace {

using m3test::Board;

// "4 5 6 / 1 2 3": rows top to bottom; "." a floor without a chip, "#" no cell, "xN" chip N
// under a chain, "N'" chip N on a floor one step from finished, which pays a coin.
std::vector<std::vector<std::string>> Cells(const std::string& board) {
    // Starts with one open row, since a row is opened here or by a slash and words go into the
    // last one. Each word becomes a cell text of floor, chip and obstacle ids: "4" gives "1 4",
    // "x5" gives "1 5 1" and "2'" gives "2 2".
    std::vector<std::vector<std::string>> rows(1);
    std::istringstream in(board);
    std::string word;
    while (in >> word) {
        if (word == "/") {
            rows.emplace_back();
        } else if (word == ".") {
            rows.back().push_back("1");
        } else if (word == "#") {
            rows.back().push_back("0");
        } else if (word[0] == 'x') {
            // This test comes before the quote test, so one word cannot ask for both a chain and
            // an old floor: "x5'" would turn into the text "1 5' 1".
            rows.back().push_back("1 " + word.substr(1) + " 1");
        } else if (word.back() == '\'') {
            rows.back().push_back("2 " + word.substr(0, word.size() - 1));
        } else {
            rows.back().push_back("1 " + word);
        }
    }
    return rows;
}

// The width is taken from the first row, so the rows of a picture must be equally long; short ones
// are filled with "#" or ".". With creators, the top cell of every column gets one: three columns
// give "i = 3" and c1 to c3 at "0, 0", "0, 1" and "0, 2".
std::string LevelOf(const std::string& board, bool creators) {
    const auto cells = Cells(board);
    const int rows = static_cast<int>(cells.size());
    const int cols = static_cast<int>(cells[0].size());
    std::string extra;
    if (creators) {
        extra = "creators {\ni = " + std::to_string(cols) + "\n";
        for (int c = 0; c < cols; ++c)
            extra += "c" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
        extra += "}\n";
    }
    return m3test::BoardText(m3test::Rows(cells), rows, cols, extra);
}

// The board as the notation writes it: kinds, "." for an empty floor, "#" for no cell, "x" before
// a chained chip and "'" after a cell whose floor can still step.
std::string Picture(Board& b) {
    std::string out;
    for (int r = 0; r < b.level->rows; ++r) {
        if (r) out += " / ";
        for (int c = 0; c < b.level->cols; ++c) {
            if (c) out += " ";
            const TM3Tile* const t = b.at(r, c);
            // A missing floor is tested first, so neither a chip nor a quote is printed for such a
            // cell.
            if (!t || !t->HasFloor()) {
                out += "#";
                continue;
            }
            if (!t->chip) {
                out += ".";
            } else {
                // An obstacle of whatever id prints as "x", so a chest and a chain look the same
                // here.
                if (!t->obstacles.empty()) out += "x";
                out += std::to_string(b.chipId(r, c));
            }
            // Only floor 2 gets the quote. A floor 3 would print like a finished one, and an
            // emptied old floor prints as ".'".
            if (b.floorId(r, c) == 2) out += "'";
        }
    }
    return out;
}

// The level screen's frame as far as the board goes, on the fixture's clock.
class Play {
public:
    // The lists, the mouse, the cues and the random scripts are global, so whatever an earlier
    // board left in them is dropped first. The board is placed and calculated here because Drag
    // reads the cells' drawn positions before the first Frame has run.
    explicit Play(Board& b) : b_(b) {
        cues::Reset();
        ClearM3RandomScripts();
        ClearFlyObjects();
        BoardEffectsList.clear();
        Mouse = TMouse{};
        b_.game().MoveLevelCenterToPosition(512, 384);
        b_.game().Calculate();
    }
    // The tests declare Play after its Board, so this runs while the board still exists and
    // nothing left in the global lists outlives the chips it was made for.
    ~Play() {
        ClearM3RandomScripts();
        ClearFlyObjects();
        BoardEffectsList.clear();
        Mouse = TMouse{};
    }

    // The clock moves and the mouse is fed before the board looks at either. The board updates
    // before CONTROL_INTERFACE reads the mouse, so a swap begun in this frame is first moved on by
    // the next one. Both drop lists, the game's and the host's, have to be run for falling pieces
    // to end.
    void Frame() {
        b_.Tick();
        script_.Feed();
        b_.game().update();
        b_.game().CONTROL_INTERFACE();
        b_.game().Calculate();
        UpdateDrops(b_.game().dropsList);
        UpdateFantoms();
        CountFlyObjects();
        DrawBoardEffects();
        UpdateDrops(b_.host.drops);
        DrawFlyObjects();
        ++frames;
    }

    // Press the cell and drag one unit past the threshold in the direction, then let go.
    void Drag(int r, int c, int dr, int dc) {
        // Queues three frames of mouse: pressed on the cell, held at the shifted point, released
        // there. Drag(2, 0, -1, 0) keeps x and moves y by -(MinMoveY + 1). The positions are read
        // now, not when the steps are fed, so the cell must already be in its place.
        const TM3Tile* const t = b_.at(r, c);
        const float dx = static_cast<float>(dc) * (b_.game().MinMoveX + 1);
        const float dy = static_cast<float>(dr) * (b_.game().MinMoveY + 1);
        script_.Step(t->ActDrawX, t->actDrawY, 1, 1);
        script_.Step(t->ActDrawX + dx, t->actDrawY + dy, 0, 1);
        script_.Step(t->ActDrawX + dx, t->actDrawY + dy, 0, 0);
    }
    void Press(int r, int c) { script_.Click(*b_.at(r, c)); }

    // Frames until the board is settled and every list is empty; false at the cap. The board
    // tells its rest as of its update, before the frame's input acts: ask twice.
    bool Settle(int cap = 600) {
        // Counts quiet frames in a row; one busy frame sets it back to zero.
        int quiet = 0;
        for (int n = 0; n < cap; ++n) {
            Frame();
            // The script must have run out too, or a board still waiting for its drag would pass
            // for one that has finished.
            const bool rest = script_.empty() && b_.game().isBoardSettled() && b_.game().pairsList.empty() &&
                              FantomsList.empty() && b_.host.drops.empty() && FlyObjectsList.empty() &&
                              BoardEffectsList.empty();
            quiet = rest ? quiet + 1 : 0;
            if (quiet == 2) return true;
        }
        return false;
    }

    // The move search comes last, so it runs only on a board at rest with no pair and no drop
    // left.
    bool NoMoreMoves() {
        return b_.game().isBoardSettled() && b_.game().pairsList.empty() && b_.game().dropsList.empty() &&
               !b_.game().isAnyMoveAvailable_SWAP();
    }

    int frames = 0;

private:
    Board& b_;
    m3test::MouseScript script_;
};

// One game from start to rest. The board, the mode and the action go in; the picture, the summed
// score, the coins and, where given, the number of landing sounds come out.
struct Case {
    const char* name;
    const char* board;
    bool creators;
    bool sideFalls;
    int matchType;
    // 'u', 'd', 'l', 'r': drag (r, c) that way; 'p': press it; 0: nothing.
    char action;
    int r, c;
    // Kinds handed to the creators in the order they draw. Where columns empty at different times,
    // that order follows the falls, not the columns.
    std::deque<int> picks;
    const char* after;
    int score;
    int coins;
    int landings; // -1: not checked
};

// First case: dragging the 2 at (2, 0) up gives "4 5 6 / 2 2 3 / 1 1 1". The bottom line goes for
// 30, six chips fall one row and the picks 5, 4, 4 fill the top, so nine chips land. In the bomb
// case the cells within three steps of (3, 3) go: column 0 loses one chip, column 1 three, column
// 2 five and column 3 all seven. The old floor at (1, 0) lies outside and keeps its quote.
TEST(M3ScriptedBoards, PlayToRest) {
    // clang-format off
    const Case cases[] = {
        {"line of three under the creators", "4 5 6 / 1 2 3 / 2 1 1", true, false, 0, 'u', 2, 0, {5, 4, 4},
         "5 4 4 / 4 5 6 / 2 2 3", 30, 0, 9},
        {"a line on old floors pays a coin a cell", "4 5 6 / 1 2 3 / 2' 1' 1'", true, false, 0, 'u', 2, 0, {5, 4, 4},
         "5 4 4 / 4 5 6 / 2 2 3", 30, 3, 9},
        {"column of three refilled", "1 2 3 / 1 3 2 / 2 1 1", true, false, 0, 'r', 2, 0, {4, 5, 6},
         "6 2 3 / 5 3 2 / 4 2 1", 30, 0, 3},
        {"five in a row makes a cross chip", "1 1 2 1 1 / 3 4 1 5 6", true, false, 0, 'd', 0, 2, {2, 3, 4, 5},
         "2 3 101 4 5 / 3 4 2 5 6", 0, 0, -1},
        {"a chip falling into a line never lands", "2 5 6 / . 3 4 / . 2 2", false, false, 0, 0, 0, 0, {},
         ". . . / . 5 6 / . 3 4", 30, 0, 4},
        {"no matches after falls in chain mode", "2 5 6 / . 3 4 / . 2 2", false, false, 1, 0, 0, 0, {},
         ". 5 6 / . 3 4 / 2 2 2", 0, 0, -1},
        {"a side fall fills the hole under a chain", "1 2 3 / 4 x5 6 / 2 . 3", true, true, 0, 0, 0, 0, {6},
         "6 2 3 / 1 x5 6 / 2 4 3", 0, 0, -1},
        {"no side falls: the hole stays", "1 2 3 / 4 x5 6 / 2 . 3", true, false, 0, 0, 0, 0, {},
         "1 2 3 / 4 x5 6 / 2 . 3", 0, 0, -1},
        {"a lightning chip burns its row across a hole", "5 6 # 5 6 / 1 2 # 102 4", true, false, 0, 'p', 1, 3,
         {1, 2, 3, 4}, "4 3 # 1 2 / 5 6 # 5 6", 0, 0, -1},
        {"a cross chip takes its four neighbours", "# 1 # / 2 101' 3 / # 4 #", false, false, 0, 'p', 1, 1, {},
         "# . # / . . . / # . #", 0, 1, -1},
        {"a bomb takes its square and the diamond around it",
         "1 2 3 4 5 6 1 / 2' 3 4 5 6 1 2 / 3 4 5 6 1 2 3 / 4 5 6 103 2 3 4 / 5 6 1 2 3 4 5 / 6 1 2 3 4 5 6 / 1 2 3 4 5 6 1",
         false, false, 0, 'p', 3, 3, {},
         ". . . . . . . / 1' . . . . . 1 / 2 . . . . . 2 / 3 2 . . . 6 3 / 5 3 . . . 1 5 / 6 1 3 . 5 5 6 / 1 2 3 . 5 6 1",
         0, 0, -1},
        {"a swap without a line slides back", "1 2 3 / 2 3 1 / 3 1 2", true, false, 0, 'r', 0, 0, {},
         "1 2 3 / 2 3 1 / 3 1 2", 0, 0, 0},
        {"a chained chip in a line loses its chain", "3 4 1 / 1 x1 2 / 6 5 6", true, false, 0, 'u', 1, 2, {5, 6},
         "5 4 6 / 3 1 2 / 6 5 6", 20, 0, -1},
        {"a same-kind swap across a line destroys it once", "1 1 1 / 2 3 4", true, false, 0, 'r', 0, 0, {5, 6, 5},
         "5 6 5 / 2 3 4", 30, 0, -1},
        {"a same-kind swap across five makes one power-up", "1 1 1 1 1 / 2 3 4 5 6", true, false, 0, 'r', 0, 1,
         {2, 3, 4, 5}, "2 101 3 4 5 / 2 3 4 5 6", 0, 0, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(LevelOf(c.board, c.creators));
        b.game().isSideFallAvailable = c.sideFalls;
        b.game().MatchType = c.matchType;
        Play play(b);
        // Must follow the making of Play, whose constructor clears the random scripts.
        ScriptM3Random(M3Pick::CreatorKind, c.picks);
        switch (c.action) {
        case 'u':
            play.Drag(c.r, c.c, -1, 0);
            break;
        case 'd':
            play.Drag(c.r, c.c, 1, 0);
            break;
        case 'l':
            play.Drag(c.r, c.c, 0, -1);
            break;
        case 'r':
            play.Drag(c.r, c.c, 0, 1);
            break;
        case 'p':
            play.Press(c.r, c.c);
            break;
        default:
            break;
        }
        // A board that never rests ends the whole test here, as the checks below mean something
        // only for a still board.
        ASSERT_TRUE(play.Settle());
        EXPECT_EQ(Picture(b), c.after);
        int score = 0;
        for (const auto& s : b.host.scores)
            score += s.points;
        EXPECT_EQ(score, c.score);
        EXPECT_EQ(b.host.cash, c.coins);
        // The cues were reset when Play was made, so the count belongs to this case alone.
        if (c.landings >= 0) {
            EXPECT_EQ(cues::Count("SfxChipStopFall"), c.landings);
        }
    }
}

// Between a match and the falls it starts, the emptied board has no move, yet nothing is over.
TEST(M3ScriptedBoards, TheNoMovesTestWaitsForTheBoardToSettle) {
    struct NoMoves {
        std::deque<int> picks;
        bool stuckAtRest;
    };
    // The picks decide how the refilled top row ends. 5 4 4 above 4 5 6 leaves a move, since
    // swapping the 5 with the 4 below it makes three 4s. With 1 3 1 on top no kind has three chips
    // on the board, so no line can be made.
    for (const NoMoves& n : {NoMoves{{5, 4, 4}, false}, NoMoves{{1, 3, 1}, true}}) {
        Board b(LevelOf("4 5 6 / 1 2 3 / 2 1 1", true));
        b.game().isSideFallAvailable = 0;
        Play play(b);
        ScriptM3Random(M3Pick::CreatorKind, n.picks);
        play.Drag(2, 0, -1, 0);
        bool unsettledStuck = false;
        int firstNoMoves = -1;
        for (int f = 0; f < 300; ++f) {
            play.Frame();
            // Looks for the moment with no pair, no moving chip and no move while the board still
            // says it is unsettled: the rows 4 5 6 and 2 2 3 stand above an empty one.
            if (b.game().ChipsAreMoving == 0 && b.game().pairsList.empty() &&
                !b.game().isAnyMoveAvailable_SWAP() && !b.game().isBoardSettled())
                unsettledStuck = true;
            if (firstNoMoves < 0 && play.NoMoreMoves()) firstNoMoves = f;
        }
        // The frame the matched chips leave has nothing falling yet: the test must not end the level there.
        EXPECT_TRUE(unsettledStuck);
        // Checked both ways: the test must fire on the stuck board and must stay silent for all
        // 300 frames on the one that has a move.
        EXPECT_EQ(firstNoMoves >= 0, n.stuckAtRest);
        if (n.stuckAtRest) {
            // A separate search over the level has to agree that the board is stuck.
            EXPECT_FALSE(m3test::AnyMoveBySearch(*b.level));
        }
    }
}

TEST(M3ScriptedBoards, ACascadeIsBusyUntilItSettles) {
    Board b(LevelOf("1 2 3 / 1 3 2 / 2 1 1", true));
    b.game().isSideFallAvailable = 0;
    Play play(b);
    ScriptM3Random(M3Pick::CreatorKind, {4, 5, 6});
    play.Drag(2, 0, 0, 1);
    // The drag needs a few frames to become a pair, and ten is the limit for that.
    for (int f = 0; f < 10 && b.game().pairsList.empty(); ++f)
        play.Frame();
    ASSERT_FALSE(b.game().pairsList.empty());
    // The pair came from input, which acts after the board's update, so isBoardSettled may still
    // tell of the time before it. Without this extra frame the loop below could end before it
    // began.
    play.Frame();
    for (int f = 0; f < 300 && !b.game().isBoardSettled(); ++f)
        play.Frame();
    // Settled means done: the refilled column is in place.
    EXPECT_EQ(Picture(b), "6 2 3 / 5 3 2 / 4 2 1");
    for (const auto& t : b.level->tile)
        if (t->chip) {
            EXPECT_EQ(t->chip->state, M3CHIP_IDLE);
        }
}

TEST(M3ScriptedBoards, APressedLightningChipFiresTheNextFrame) {
    Board b(LevelOf("5 6 # 5 6 / 1 2 # 102 4", true));
    Play play(b);
    play.Press(1, 3);
    play.Frame();
    EXPECT_TRUE(b.host.bolts.empty());
    // Taken before the frame that fires, whose own tick moves the clock on. That is why the waits
    // below are allowed 17 ms either way.
    const int now = b.Now();
    play.Frame();
    // One bolt runs each way from the pressed chip, to the two ends of the row, and the one to the
    // left does not stop at the hole.
    ASSERT_EQ(b.host.bolts.size(), 2u);
    EXPECT_FLOAT_EQ(b.host.bolts[0]->x2, b.at(1, 0)->ActDrawX);
    EXPECT_FLOAT_EQ(b.host.bolts[1]->x2, b.at(1, 4)->ActDrawX);
    EXPECT_EQ(b.game().pairsList.size(), 0u);
    // Waits grow by 50 ms for each column away from the chip at column 3: column 4 waits 50,
    // column 1 waits 100 and column 0 waits 150. The hole counts as a step. The negative entries
    // stand for the hole and the chip itself and are not read.
    const int delays[5] = {150, 100, -1, -2, 50};
    for (int c : {0, 1, 4}) {
        SCOPED_TRACE(c);
        ASSERT_NE(b.chip(1, c), nullptr);
        EXPECT_EQ(b.chip(1, c)->destroyType, 6);
        EXPECT_NEAR(b.chip(1, c)->waitTime - now, delays[c], 17);
    }
}

TEST(M3ScriptedBoards, AReversedSwapTakesFortyThreeFrames) {
    Board b(LevelOf("1 2 3 / 2 3 1 / 3 1 2", true));
    Play play(b);
    play.Drag(0, 0, 0, 1);
    int created = -1, gone = -1;
    for (int f = 0; f < 100 && gone < 0; ++f) {
        play.Frame();
        // The two tests cannot both pass in one frame, as the list is either empty or not, so the
        // difference is the pair's whole life in frames.
        if (created < 0 && !b.game().pairsList.empty()) created = f;
        if (created >= 0 && b.game().pairsList.empty()) gone = f;
    }
    ASSERT_GE(created, 0);
    EXPECT_NEAR(gone - created, 43, 1);
    EXPECT_EQ(cues::Count("SfxPairReverse"), 1);
    EXPECT_EQ(cues::Count("SfxPairMatch"), 0);
}

} // namespace
