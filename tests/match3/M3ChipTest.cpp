/*
 * Drives single chips on very small boards, calling update() by hand and comparing offsets, states
 * and the number of updates needed. A test puts a chip into a state with a call such as Fall,
 * Destroy, HeatUp or ChangeInto and then updates it until it is at rest or gone from its cell.
 * Movement and destroy effects advance with each update, scaled by the frame factor given to the
 * board, while a delayed destroy waits on the board's clock and needs Tick. The board's host
 * records drops, scores, flights and bolts, which shows which way a destroy went. Tests that look
 * at a chip after its cell let go of it hold a shared pointer.
 */
#include "App/config/Tunables.h"
#include "tests/match3/M3BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

void FallSettings(TM3Game& g, int side, int slow) {
    g.speedFallChip = 7;
    g.speedFallAcc = 0.4f;
    g.speedLandAcc = 0.5f;
    g.isSideFallAvailable = side;
    g.isSlowFallAvailable = slow;
}

// Updates until the chip reports its step done; 0 when it never does.
int UpdatesToArrive(TM3Chip& chip, int limit = 200) {
    // Counting starts at 1, so 0 is free to mean that the limit was reached. The limit also keeps
    // a chip that is stuck from hanging the test.
    for (int n = 1; n <= limit; ++n)
        if (chip.update() == 1) return n;
    return 0;
}

TEST(M3Chip, FallMovesIntoTheCellBelowAndArrivesWhenPastItsCentre) {
    struct Case {
        float fd;
        int updates;
    };
    // At 7 an update the 56 units are used up after 8 updates, and the chip counts as arrived once
    // it is past the centre, in the ninth. A frame factor of 2 doubles the step to 14: four
    // updates reach the centre, the fifth passes it.
    for (const Case c : {Case{1.0f, 9}, Case{2.0f, 5}}) {
        SCOPED_TRACE(c.fd);
        Board b(BoardText(Rows({{"1 1"}, {"1"}}), 2, 1), c.fd);
        FallSettings(b.game(), 1, 0);
        TM3Chip* const chip = b.chip(0, 0);
        // The chip belongs to the lower cell at once. What is left is the drawn offset of -56, one
        // cell height up, which the updates then bring to 0.
        chip->Fall();
        EXPECT_EQ(b.chip(0, 0), nullptr);
        ASSERT_EQ(b.chip(1, 0), chip);
        EXPECT_EQ(chip->myTile, b.at(1, 0));
        EXPECT_EQ(chip->ady, -56.0f);
        EXPECT_EQ(UpdatesToArrive(*chip), c.updates);
        EXPECT_EQ(chip->ady, 0.0f);
    }
}

// A chip still 20 above its cell when it falls again must not jump: the new offset is -20 - 56 =
// -76.
TEST(M3Chip, FallFromAboveItsCellKeepsTheDistance) {
    Board b(BoardText(Rows({{"1 1"}, {"1"}}), 2, 1));
    TM3Chip* const chip = b.chip(0, 0);
    chip->ady = -20;
    chip->Fall();
    EXPECT_EQ(chip->ady, -76.0f);
}

// A side fall changes row and column in one go, so there is an offset across as well: -56 after
// moving right. It takes the same 9 updates as a straight fall.
TEST(M3Chip, SideFallsMoveDiagonallyAndSnapBack) {
    Board b(BoardText(Rows({{"1", "1 1", "1"}, {"1", "1", "1"}}), 2, 3));
    FallSettings(b.game(), 1, 0);
    TM3Chip* const chip = b.chip(0, 1);
    chip->FallRight();
    ASSERT_EQ(b.chip(1, 2), chip);
    EXPECT_EQ(chip->adx, -56.0f);
    EXPECT_EQ(UpdatesToArrive(*chip), 9);
    EXPECT_EQ(chip->adx, 0.0f);
    chip->FallLeft(); // no cell below-left of the bottom row: it stays
    EXPECT_EQ(b.chip(1, 2), chip);
}

TEST(M3Chip, SlowFallAcceleratesOnlyWithoutSideFall) {
    Board b(BoardText(Rows({{"1 1", "1 2"}, {"1", "1"}}), 2, 2));
    FallSettings(b.game(), 0, 1);
    // Each update moves by the current speed and then raises it by 0.4. The distances are 0, 0.4
    // and 0.8, which gives -56, -55.6 and -54.8.
    TM3Chip* const slow = b.chip(0, 0);
    slow->Fall();
    slow->update();
    EXPECT_EQ(slow->ady, -56.0f); // starts at speed 0
    slow->update();
    EXPECT_FLOAT_EQ(slow->ady, -55.6f);
    slow->update();
    EXPECT_FLOAT_EQ(slow->ady, -54.8f);
    // The slow flag is still on, yet with side falls allowed the chip moves at the full 7 from its
    // first update: -56 + 7 = -49.
    b.game().isSideFallAvailable = 1;
    TM3Chip* const fast = b.chip(0, 1);
    fast->Fall();
    fast->update();
    EXPECT_EQ(fast->ady, -49.0f);
}

TEST(M3Chip, LandingRisesFirstThenSettles) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"1 1"}}), 1, 1), fd);
        FallSettings(b.game(), 1, 0);
        TM3Chip* const chip = b.chip(0, 0);
        // The landing starts upward at a third of the fall speed, 7 / 3, and is pulled back by 0.5
        // an update. Moving before accelerating, the chip is still about 0.8 above its place after
        // 10 updates and past it after 11, where it is set to rest.
        chip->StopFall();
        EXPECT_EQ(chip->state, M3CHIP_LAND);
        EXPECT_FLOAT_EQ(chip->landVY, -7.0f / 3.0f);
        chip->update();
        EXPECT_LT(chip->ady, 0.0f);
        // One update has already run above, so the count begins at 1.
        int n = 1;
        while (chip->state == M3CHIP_LAND && n < 100) {
            chip->update();
            ++n;
        }
        EXPECT_EQ(chip->state, M3CHIP_IDLE);
        EXPECT_EQ(chip->ady, 0.0f);
        if (fd == 1.0f) {
            EXPECT_EQ(n, 11);
        }
    }
}

// A chip can be marked for destruction while it falls. Going into the landing state then would
// overwrite the pending destroy, so the state must stay as it is.
TEST(M3Chip, StopFallOfADestroyedChipOnlyClearsItsOffset) {
    Board b(BoardText(Rows({{"1 1"}}), 1, 1));
    TM3Chip* const chip = b.chip(0, 0);
    chip->Destroy(1000, 0);
    chip->ady = -10;
    chip->StopFall();
    EXPECT_EQ(chip->state, M3CHIP_WAIT_DESTROY);
    EXPECT_EQ(chip->ady, 0.0f);
}

// One row of the table: the cell's text and what the host offers, then everything the destroy may
// leave behind. A count of 0 is checked just like the others, so a second path taken by mistake
// shows up.
struct DestroyCase {
    const char* name;
    const char* cell;
    // The chip kind the host is collecting; 0 stands for none.
    int collectKind;
    bool monster;
    int drops;
    int scores;
    const char* flight; // "" for none
    int chainLinks;     // debris of a removed chain
    bool chipStays;
    // The floor starts at 3 in each case, so 2 means the cell stepped and 3 that it did not.
    int floorAfter;
};

TEST(M3Chip, BasicDestroyTakesExactlyOnePath) {
    // The order of precedence can be read from the rows: an obstacle takes the hit and keeps chip
    // and floor; a collected kind flies off and scores; kind 1 flies at a monster if there is one
    // and scores nothing; other plain chips drop and score. A power-up just vanishes.
    const DestroyCase cases[] = {
        {"plain", "3 2", 0, false, 1, 1, "", 0, false, 2},
        {"collected", "3 2", 2, false, 0, 1, "collect2", 0, false, 2},
        {"fight kind with a monster", "3 1", 0, true, 0, 0, "attack1", 0, false, 2},
        {"fight kind without a monster", "3 1", 0, false, 1, 1, "", 0, false, 2},
        {"monster, other kind", "3 2", 0, true, 1, 1, "", 0, false, 2},
        {"obstacle takes the hit", "3 2 1", 0, false, 0, 0, "", 4, true, 3},
        {"board power-up", "3 101", 0, false, 0, 0, "", 0, false, 2},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(BoardText(Rows({{c.cell}}), 1, 1));
        b.host.collectKind = c.collectKind;
        b.host.monster = c.monster ? &b.host.fakeMonster : nullptr;
        // Keeps the chip alive through its own removal from the cell, which happens during the
        // update below.
        std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        // With no wait and destroy type 0, a single update takes the chip all the way through.
        chip->Destroy(0, 0);
        chip->update();
        EXPECT_EQ(static_cast<int>(b.host.drops.size()), c.drops);
        EXPECT_EQ(static_cast<int>(b.host.scores.size()), c.scores);
        if (c.scores) {
            EXPECT_EQ(b.host.scores[0].points, 10);
        }
        // The cell's floor steps too, so its coin flies alongside.
        std::vector<std::string> flights = {"coin"};
        if (c.chipStays) flights.clear();
        if (*c.flight) flights.push_back(c.flight);
        EXPECT_EQ(b.FlightNames(), flights);
        EXPECT_EQ(m3test::Effects<TChainEffect>().size(), static_cast<std::size_t>(c.chainLinks));
        EXPECT_EQ(b.chip(0, 0) != nullptr, c.chipStays);
        if (c.chipStays) {
            EXPECT_EQ(chip->state, M3CHIP_IDLE);
        }
        EXPECT_EQ(b.floorId(0, 0), c.floorAfter);
    }
}

// Destroy on a power-up is the quiet way out; DestroyAsPowerUp is the one that fires. All eight
// neighbours have chips, so a blast of any of the three kinds would leave at least two of them
// waiting for destruction.
TEST(M3Chip, MatchedPowerUpVanishesWithoutFiring) {
    for (const char* const kind : {"101", "102", "103"}) {
        SCOPED_TRACE(kind);
        Board b(BoardText(
            Rows({{"3 1", "3 2", "3 3"}, {"3 4", std::string("3 ") + kind, "3 5"}, {"3 1", "3 2", "3 3"}}), 3,
            3));
        std::shared_ptr<TM3Chip> chip = b.at(1, 1)->chip;
        chip->Destroy(0, 0);
        chip->update();
        EXPECT_EQ(b.chip(1, 1), nullptr);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                if (r != 1 || c != 1) {
                    EXPECT_EQ(b.chip(r, c)->state, M3CHIP_IDLE) << r << "," << c;
                }
            }
        EXPECT_EQ(b.floorId(1, 1), 2); // the destroy's own step, no blast's
        EXPECT_TRUE(b.host.bolts.empty());
    }
}

TEST(M3Chip, DelayedDestroyWaitsThenAnimates) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"3 2"}}), 1, 1), fd);
        std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        const int start = b.Now();
        chip->Destroy(300, 2);
        // With this second call obeyed, the type would be 0 and the chip gone in the next update.
        chip->Destroy(0, 0); // ignored while destroyed
        EXPECT_EQ(chip->destroyType, 2);
        EXPECT_EQ(chip->waitTime, start + 300);
        // The wait is kept as a point in time, start + 300, not as a countdown. Updates before
        // that point, however many, must leave chip and floor alone.
        while (b.Now() < start + 300) {
            chip->update();
            EXPECT_EQ(chip->state, M3CHIP_WAIT_DESTROY);
            EXPECT_EQ(b.floorId(0, 0), 3);
            b.Tick();
        }
        // The floor steps as the destroy begins, not when the chip finally leaves its cell.
        chip->update();
        EXPECT_EQ(chip->state, M3CHIP_DESTROY);
        EXPECT_EQ(b.floorId(0, 0), 2);
        int n = 0;
        // The clock is not moved in here: the effect runs by updates and the frame factor.
        // Doubling the factor takes 29 updates down to 15, half rounded up.
        while (b.chip(0, 0) && n < 100) {
            chip->update();
            ++n;
        }
        EXPECT_EQ(n, fd == 1.0f ? 29 : 15);
        EXPECT_TRUE(b.host.scores.empty());
        EXPECT_TRUE(b.host.drops.empty());
    }
}

TEST(M3Chip, DestroyKindsTakeTheirOwnTime) {
    struct Case {
        int kind;
        int updates;
    };
    for (const Case c : {Case{1, 10}, Case{2, 29}, Case{5, 29}, Case{6, 29}}) {
        SCOPED_TRACE(c.kind);
        Board b(BoardText(Rows({{"1 2"}}), 1, 1));
        std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        chip->Destroy(0, c.kind);
        chip->update(); // the wait ends and the destroy starts
        int n = 0;
        float maxHeat = 0;
        // The heat is gone again by the end, so its highest value has to be caught on the way.
        while (b.chip(0, 0) && n < 100) {
            chip->update();
            maxHeat = std::max(maxHeat, chip->Heat);
            ++n;
        }
        EXPECT_NEAR(n, c.updates, 1);
        EXPECT_EQ(maxHeat > 0.9f, c.kind == 6); // the heat destroy glows up and back
        EXPECT_TRUE(b.host.scores.empty());
    }
}

// Heating is a separate way to lose a chip: after about 50 updates it falls off the board like a
// matched one, but brings no points.
TEST(M3Chip, HeatDropsTheChipWithoutScore) {
    Board b(BoardText(Rows({{"1 2"}}), 1, 1));
    std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    chip->HeatUp();
    int n = 0;
    while (b.chip(0, 0) && n < 200) {
        chip->update();
        ++n;
    }
    EXPECT_NEAR(n, 50, 1);
    EXPECT_EQ(b.host.drops.size(), 1u);
    EXPECT_TRUE(b.host.scores.empty());
}

TEST(M3Chip, ChangeIntoCrossFadesForFiftyFrames) {
    Board b(BoardText(Rows({{"1 2"}}), 1, 1));
    TM3Chip* const chip = b.chip(0, 0);
    TM3ChipData* const target = b.game().GetChipDataById(103);
    // The chip counts as busy until the fade is over, so isFree() turning true marks the end. By
    // then it has taken on the new kind's data.
    chip->ChangeInto(target);
    int n = 0;
    while (!chip->isFree() && n < 200) {
        chip->update();
        ++n;
    }
    EXPECT_NEAR(n, 50, 1);
    EXPECT_EQ(chip->cd, target);
    EXPECT_EQ(chip->ChangePer, 1.0f);
}

TEST(M3Chip, AnimationRunsOnTheSystemClockWhileTheGameClockStands) {
    Board b(BoardText(Rows({{"1 6"}}), 1, 1));
    TM3Chip* const chip = b.chip(0, 0);
    chip->update(); // starts the standard animation
    ASSERT_NE(chip->actAnim, nullptr);
    const int game = b.Now();
    // The pictures run 0, 1, 2 and back through 1 to 0, one change for each 121 ms of system time,
    // while the game clock must read the same before and after.
    std::vector<int> frames{chip->actFrame};
    for (int step = 0; step < 4; ++step) {
        b.Advance(121);
        PauseAppClock();
        chip->update();
        frames.push_back(chip->actFrame);
    }
    EXPECT_EQ(b.Now(), game);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 1, 0})); // loops
}

TEST(M3Chip, PickedChipSwingsAndRestsStraight) {
    Board b(BoardText(Rows({{"1 2"}}), 1, 1));
    TM3Chip* const chip = b.chip(0, 0);
    // Picking is nothing but this pointer: the chip compares it with its own tile. Taking it away
    // lets the swing run out to an angle of 0 within 40 updates.
    b.game().pTile = b.at(0, 0);
    float lo = 0, hi = 0;
    for (int n = 0; n < 100; ++n) {
        chip->update();
        lo = std::min(lo, chip->rot);
        hi = std::max(hi, chip->rot);
    }
    EXPECT_FLOAT_EQ(lo, -15.0f);
    EXPECT_FLOAT_EQ(hi, 15.0f);
    b.game().pTile = nullptr;
    for (int n = 0; n < 40; ++n)
        chip->update();
    EXPECT_NEAR(chip->rot, 0.0f, 1e-4f);
}

TEST(M3Chip, DestroyAsPowerUpFiresByKind) {
    // The hit chips are read right after firing, with no update in between, so they are all still
    // waiting and carry their destroy type. The middle is a dot because the power-up has left its
    // cell.
    struct Case {
        const char* kind;
        const char* hit; // the 3 x 3 around the chip, row by row: each hit chip's destroyType, '.' for none
    };
    for (const Case c : {Case{"101", ".2.2.2.2."}, Case{"102", "...6.6..."}, Case{"103", "2222.2222"}}) {
        SCOPED_TRACE(c.kind);
        Board b(BoardText(
            Rows({{"1 1", "1 2", "1 3"}, {"1 4", std::string("1 ") + c.kind, "1 5"}, {"1 1", "1 2", "1 3"}}),
            3, 3));
        b.chip(1, 1)->DestroyAsPowerUp();
        EXPECT_EQ(b.chip(1, 1), nullptr);
        std::string hit;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) {
                const TM3Chip* const ch = b.chip(r, col);
                // The empty middle cell has to be tested first, since there is no chip to ask for
                // a state.
                hit += !ch                                ? '.'
                       : ch->state == M3CHIP_WAIT_DESTROY ? static_cast<char>('0' + ch->destroyType)
                                                          : '.';
            }
        EXPECT_EQ(hit, c.hit);
    }
}

} // namespace
