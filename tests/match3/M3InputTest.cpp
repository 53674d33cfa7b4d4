// Board input: swap presses and drags scripted frame by frame, power-ups picked and swapped, the
// chain and group modes, and the developer keys.
#include "App/config/Switches.h"
#include "match3/M3SwapHint.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/support/PushEvents.h"

#include <gtest/gtest.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// (1,1) in the middle: plain chips to the left and below, a locked one to the right, an empty
// cell above, a chain at (2,2). Drags must pass 10 units across and 12 up or down.
std::string SwapBoard() {
    // The numbers of a cell are floor, chip, obstacle, trace and lock, so "1 6 0 0 1" is a locked
    // chip 6 on floor 1 and "1 3 1" is chip 3 under obstacle 1. A lone "1" is floor without a
    // chip.
    return BoardText(Rows({{"1 1", "1", "1 3"}, {"1 4", "1 5", "1 6 0 0 1"}, {"1 1", "1 2", "1 3 1"}}), 3, 3);
}

enum Act { PRESS, MOVE, RELEASE };
// One frame of input. The test applies the act and then runs exactly one frame, so a press and the
// drag after it are seen in separate frames.
struct Step {
    Act act;
    int r, c;     // PRESS: the cell
    float dx, dy; // MOVE: from the press point
};
Step Press(int r, int c) {
    return {PRESS, r, c, 0, 0};
}
Step Move(float dx, float dy) {
    return {MOVE, 0, 0, dx, dy};
}
Step Release() {
    return {RELEASE, 0, 0, 0, 0};
}

struct Cell {
    int r, c;
};

struct ScriptCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Cell> pair; // the swap made, first cell first; empty for none
    // What pTile must hold after the last step. A swap that starts clears the pick, which is why
    // each case with a pair expects none here.
    Cell picked;            // {-1, -1} for none
};

// The thresholds are strict: across, 10 units keep the pick and 11 swap; down, 12 keep it and 13
// swap. A drag of 20 both ways passes both limits and still swaps nothing, as it names no single
// neighbour.
TEST(M3Input, SwapScripts) {
    const Cell none{-1, -1};
    const ScriptCase cases[] = {
        {"drag left past the threshold", {Press(1, 1), Move(-11, 0)}, {{1, 1}, {1, 0}}, none},
        {"drag of exactly the threshold", {Press(1, 1), Move(-10, 0)}, {}, {1, 1}},
        {"drag down past the taller threshold", {Press(1, 1), Move(0, 13)}, {{1, 1}, {2, 1}}, none},
        {"drag down by the threshold", {Press(1, 1), Move(0, 12)}, {}, {1, 1}},
        {"diagonal drag", {Press(1, 1), Move(-20, -20)}, {}, {1, 1}},
        {"onto a locked chip: free to swap is enough", {Press(1, 1), Move(11, 0)}, {{1, 1}, {1, 2}}, none},
        {"onto an empty cell", {Press(1, 1), Move(0, -20)}, {}, {1, 1}},
        {"onto a chain", {Press(2, 1), Move(11, 0)}, {}, {2, 1}},
        {"toward the edge", {Press(1, 0), Move(-20, 0)}, {}, {1, 0}},
        {"press on a chain", {Press(2, 2)}, {}, none},
        {"press on a locked cell", {Press(1, 2)}, {}, none},
        {"press on an empty cell", {Press(0, 1)}, {}, none},
        {"click, then click a neighbour",
         {Press(1, 1), Release(), Press(1, 0), Release()},
         {{1, 1}, {1, 0}},
         none},
        {"click the picked cell again", {Press(1, 1), Release(), Press(1, 1), Release()}, {}, {1, 1}},
        {"click elsewhere moves the pick", {Press(1, 1), Release(), Press(2, 0), Release()}, {}, {2, 0}},
        {"a refused press still drags the earlier pick",
         {Press(1, 0), Release(), Press(2, 2), Move(11, 0)},
         {{1, 0}, {1, 1}},
         none},
    };
    for (const ScriptCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        // A new board for each case, so that a pick or a running pair cannot leak into the next
        // script.
        Board b(SwapBoard());
        float px = 0, py = 0;
        for (const Step& s : sc.steps) {
            if (s.act == PRESS) {
                b.Press(s.r, s.c);
                // The press has put the mouse on the cell. Moves are offsets from this point and
                // do not add up, so Move(11, 0) means 11 units from the press however many moves
                // came before.
                px = Mouse.x;
                py = Mouse.y;
            } else if (s.act == MOVE) {
                Mouse.x = px + s.dx;
                Mouse.y = py + s.dy;
            } else {
                b.Release();
            }
            b.Frame();
        }
        TM3Game& g = b.game();
        if (sc.pair.empty()) {
            EXPECT_TRUE(g.pairsList.empty());
        } else if (g.pairsList.size() != 1u) {
            // Recorded without leaving the test, so the pick below is still checked; indexing
            // pairsList here could read past its end.
            ADD_FAILURE() << g.pairsList.size() << " pairs";
        } else {
            // The order matters: tile[0] is the cell picked first and tile[1] the one it is
            // swapped with.
            EXPECT_EQ(g.pairsList[0]->tile[0], b.at(sc.pair[0].r, sc.pair[0].c));
            EXPECT_EQ(g.pairsList[0]->tile[1], b.at(sc.pair[1].r, sc.pair[1].c));
        }
        EXPECT_EQ(g.pTile, sc.picked.r < 0 ? nullptr : b.at(sc.picked.r, sc.picked.c));
    }
}

// The game sets hint.Time to 0 to hide the hint. The test plants a huge value before a frame and
// looks at whether it survived, which tells "reset in this frame" from "left alone".
TEST(M3Input, PressesAndRunningSwapsHideTheHint) {
    Board b(SwapBoard());
    TSwapHint hint;
    b.host.hint = &hint;
    constexpr int kLater = 1 << 30;
    hint.Time = kLater;
    b.Point(1, 1);
    b.Frame();
    EXPECT_EQ(hint.Time, kLater); // hovering is not pressing
    b.Press(1, 1);
    b.Frame();
    EXPECT_EQ(hint.Time, 0);
    hint.Time = kLater;
    // 11 units left of the press point is just past the limit of 10, so (1,1) is swapped with
    // (1,0).
    Mouse.x -= 11;
    b.Frame(); // the drag swaps
    EXPECT_EQ(hint.Time, 0);
    ASSERT_EQ(b.game().pairsList.size(), 1u);
    b.Release();
    // With the button up and the mouse off the board, the running pair is the only thing left that
    // can reset the hint.
    Mouse.x = Mouse.y = -1000;
    while (!b.game().pairsList.empty()) {
        // Planted again before every frame; otherwise the 0 from the frame before would satisfy
        // the check.
        hint.Time = kLater;
        b.Frame();
        EXPECT_EQ(hint.Time, 0); // every frame while a pair runs
    }
    hint.Time = kLater;
    b.Frame();
    EXPECT_EQ(hint.Time, kLater);
}

// holded follows the button, while pTile outlives the release. The 30 units moved afterwards are
// far past the drag limit, yet no pair appears because the button is up.
TEST(M3Input, ReleasedPickSwapsOnTheNextClickAndADragNeedsANewPress) {
    Board b(SwapBoard());
    b.Press(1, 1);
    b.Frame();
    EXPECT_EQ(b.game().holded, 1);
    b.Release();
    b.Frame();
    EXPECT_EQ(b.game().holded, 0);
    // Moving with the button up drags nothing.
    Mouse.x -= 30;
    b.Frame();
    EXPECT_TRUE(b.game().pairsList.empty());
    EXPECT_EQ(b.game().pTile, b.at(1, 1));
}

// The first frame only picks the power-up, and the chip must still be there after it; the second
// frame fires it without further input.
TEST(M3Input, PickedPowerUpFiresOnTheFollowingFrame) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 3"}, {"1 4", "1 101", "1 6"}, {"1 1", "1 2", "1 3"}}), 3, 3));
    b.Press(1, 1);
    b.Frame();
    EXPECT_EQ(b.game().pTile, b.at(1, 1));
    ASSERT_NE(b.chip(1, 1), nullptr);
    b.Frame();
    EXPECT_EQ(b.chip(1, 1), nullptr);
    EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_WAIT_DESTROY);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_WAIT_DESTROY);
    // The diagonal neighbour stays idle while those above and to the left are hit, which tells a
    // cross from a square block.
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_IDLE);
    EXPECT_EQ(b.game().pTile, nullptr);
    EXPECT_EQ(b.game().holded, 0);
    EXPECT_EQ(Mouse.leftHolded, 0); // the press is used up
    EXPECT_TRUE(b.game().pairsList.empty());
}

// With a plain chip already picked, a click on the neighbouring power-up makes a pair instead of
// picking or firing it.
TEST(M3Input, PowerUpBesideThePickIsSwappedAndFiresAfterTheSlide) {
    Board b(BoardText(Rows({{"1 1", "1 2", "1 3"}, {"1 4", "1 101", "1 6"}}), 2, 3));
    b.Press(1, 0);
    b.Frame();
    b.Release();
    b.Frame();
    b.Press(1, 1);
    b.Frame();
    b.Release();
    ASSERT_EQ(b.game().pairsList.size(), 1u);
    // While the pair slides, the cells still hold their old chips; the exchange shows only once
    // the pair has left the list.
    EXPECT_EQ(b.chipId(1, 1), 101);
    EXPECT_EQ(b.game().pTile, nullptr);
    while (!b.game().pairsList.empty())
        b.Frame();
    EXPECT_EQ(b.chipId(1, 0), 0); // fired from (1,0), where the slide took it
    EXPECT_EQ(b.chipId(1, 1), 4);
    // Chip 4 has slid to (1,1), next to the power-up now at (1,0), so the blast along the row
    // catches it.
    EXPECT_EQ(b.chip(1, 1)->state, M3CHIP_WAIT_DESTROY);
}

TEST(M3Input, ChainFollowsTheMouseOverOneKind) {
    Board b(BoardText(Rows({{"1 1", "1 1", "1 2", "1 1"}, {"1 1", "1 3", "1 1", "1 1"}}), 2, 4));
    b.game().SetMatchType(1);
    // The chain as cell coordinates in the order the chips joined, so one comparison checks both
    // members and order.
    const auto chain = [&b] {
        std::vector<std::pair<int, int>> out;
        for (const TM3Chip* ch : b.game().chainList)
            out.emplace_back(ch->myTile->r, ch->myTile->c);
        return out;
    };
    using RC = std::vector<std::pair<int, int>>;
    b.Press(0, 0);
    b.Frame();
    for (const auto& [r, c] : RC{{0, 1}, {0, 2}, {0, 3}, {0, 0}}) {
        b.Point(r, c);
        b.Frame();
    }
    // Another kind is passed over; no step has to be to a neighbour; an older chain chip is ignored.
    EXPECT_EQ(chain(), (RC{{0, 0}, {0, 1}, {0, 3}}));
    // The chain ends (0,1), (0,3), so hovering over (0,1) again takes (0,3) off. Going back to
    // (0,0) earlier did nothing, as it was not the one before the last.
    b.Point(0, 1);
    b.Frame();
    EXPECT_EQ(chain(), (RC{{0, 0}, {0, 1}})); // back onto the one before the last
    b.Release();
    b.Frame();
    EXPECT_TRUE(b.game().chainList.empty());
    EXPECT_EQ(b.chip(0, 0)->state, M3CHIP_IDLE); // two are no chain

    b.Press(1, 0);
    b.Frame();
    // The row holds kinds 1, 3, 1, 1. The 3 is passed over and the remaining three make a chain
    // long enough to be destroyed on release.
    for (const auto& [r, c] : RC{{1, 1}, {1, 2}, {1, 3}}) {
        b.Point(r, c);
        b.Frame();
    }
    b.Release();
    b.Frame();
    for (int c : {0, 2, 3})
        EXPECT_EQ(b.chip(1, c)->state, M3CHIP_WAIT_DESTROY) << c;
    EXPECT_EQ(b.chip(1, 1)->state, M3CHIP_IDLE);
    EXPECT_EQ(b.game().holded, 0);
}

// A group is gathered in the frame in which the hover changes, but a press counts only when the
// hover was already there the frame before. Hence each place is pressed twice.
TEST(M3Input, GroupPressMatchesThreeOrMoreOnceTheHoverHasSettled) {
    Board b(BoardText(Rows({{"1 1", "1 1", "1 2"}, {"1 1", "1 2", "1 2"}, {"1 3", "1 3", "1 2"}}), 3, 3));
    b.game().SetMatchType(2);
    int waiting = 0;
    // Recounts the whole board on each call; every waiting chip adds 1 and an empty cell adds 0.
    const auto count = [&b, &waiting] {
        waiting = 0;
        for (const auto& t : b.level->tile)
            waiting += t->chip && t->chip->state == M3CHIP_WAIT_DESTROY;
        return waiting;
    };
    // The second press comes with the hover settled, so only the size of the group, two chips of
    // kind 3, can hold it back.
    b.Press(2, 0);
    b.Frame();
    b.Press(2, 0);
    b.Frame();
    EXPECT_EQ(count(), 0); // two of a kind are no group
    b.Press(0, 0);
    b.Frame();
    EXPECT_EQ(b.game().groupList.size(), 3u);
    EXPECT_EQ(count(), 0); // the hover changed in this frame
    b.Press(0, 0);
    b.Frame();
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_WAIT_DESTROY);
    EXPECT_EQ(b.chip(1, 0)->state, M3CHIP_WAIT_DESTROY);
    EXPECT_TRUE(b.game().groupList.empty());
}

// The developer keys are read from real key events, so these tests need a started platform with a
// window; the offscreen driver gives one without a display. CheatsOn is global, so it is saved and
// put back for the tests that follow.
class M3Cheats : public ::testing::Test {
protected:
    void SetUp() override {
        // Closes whatever an earlier test left running before starting afresh. The flush at the
        // end drops key presses that were already queued.
        plat::Shutdown();
        ASSERT_TRUE(plat::Start({"offscreen", "software", false}));
        ASSERT_TRUE(plat::OpenWindow(1024, 768, false));
        plat::PumpEvents();
        plat::FlushKeys();
        saved_ = CheatsOn;
    }
    void TearDown() override {
        CheatsOn = saved_;
        plat::Shutdown();
    }
    // Pushes a key press and pumps once, so that the next CHEATS() call finds it.
    static void Hit(SDL_Keycode sym, SDL_Scancode code) {
        qvtest::PushPress(sym, code);
        plat::PumpEvents();
    }
    int saved_ = 0;
};

TEST_F(M3Cheats, KeysChangeTheChipUnderTheMouse) {
    Board b(BoardText(Rows({{"1 1", "1 6", "1 101", "1"}}), 1, 4));
    // The frame after the move is needed for the board to learn which cell is under the mouse
    // before a key acts on it.
    const auto over = [&b](int c) {
        b.Point(0, c);
        b.Frame();
    };
    CheatsOn = 0;
    over(0);
    Hit(SDLK_n, SDL_SCANCODE_N);
    b.game().CHEATS();
    EXPECT_EQ(b.chipId(0, 0), 1);
    // Drops the N pressed while cheats were off, so that it cannot act once they are on.
    plat::FlushKeys();

    CheatsOn = 1;
    Hit(SDLK_n, SDL_SCANCODE_N);
    b.game().CHEATS();
    EXPECT_EQ(b.chipId(0, 0), 2); // at once, to the next kind of the level
    over(1);
    Hit(SDLK_n, SDL_SCANCODE_N);
    b.game().CHEATS();
    EXPECT_EQ(b.chipId(0, 1), 1); // after the last comes the first
    over(2);
    Hit(SDLK_n, SDL_SCANCODE_N);
    b.game().CHEATS();
    EXPECT_EQ(b.chipId(0, 2), 2); // a kind not in the list goes to the second
    over(3);
    Hit(SDLK_n, SDL_SCANCODE_N);
    b.game().CHEATS(); // an empty cell: nothing
    EXPECT_EQ(b.chip(0, 3), nullptr);
    plat::FlushKeys();

    // Keys 1 to 3 put the new kind in NextCD, where N changed the chip's own kind at once. The
    // assertion on NextCD guards the read of its id.
    const struct {
        SDL_Keycode sym;
        SDL_Scancode code;
        int kind;
    } powerUps[] = {
        {SDLK_1, SDL_SCANCODE_1, 101}, {SDLK_2, SDL_SCANCODE_2, 102}, {SDLK_3, SDL_SCANCODE_3, 103}};
    over(0);
    for (const auto& p : powerUps) {
        Hit(p.sym, p.code);
        b.game().CHEATS();
        ASSERT_NE(b.chip(0, 0)->NextCD, nullptr);
        EXPECT_EQ(b.chip(0, 0)->NextCD->id, p.kind); // with the change animation
    }
}

} // namespace
