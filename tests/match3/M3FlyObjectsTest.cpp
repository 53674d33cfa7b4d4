// Flying objects on the fake clock: when each kind arrives and what it does then, the curves
// they follow, the list walked while objects leave and join it, waiting objects, the links
// between flights and the cells and chips they show, and drawing with and without pictures.
#include "App/base/Paths.h"
#include "App/config/Tunables.h"
#include "match3/M3FlyKinds.h"
#include "match3/M3Images.h"
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

// Frames until done() holds right after a frame's drawing, counting that frame; the clocks move
// on after each frame that does not end it. 0 when it never holds.
template <class F> int FramesUntil(Board& b, F done, int limit = 1000) {
    // done() is asked before the tick, so when it holds the clock still shows the time of the
    // frame that ended the wait. The elapsed times measured with b.Now() rely on this.
    for (int n = 1; n <= limit; ++n) {
        DrawFlyObjects();
        if (done()) return n;
        b.Tick();
    }
    return 0;
}

// Ticks after the last frame as well, so the next drawing is already one frame later.
void Frames(Board& b, int n) {
    for (int k = 0; k < n; ++k) {
        DrawFlyObjects();
        b.Tick();
    }
}

// A 3 x 3 board of plain floors, each cell with a chip.
std::string Board3x3() {
    return BoardText(Rows({{"1 1", "1 2", "1 3"}, {"1 4", "1 5", "1 1"}, {"1 2", "1 3", "1 4"}}), 3, 3);
}

// A picture of that size that never loads, for the reverser's end point.
ImgRef SizedImage(float w, float h) {
    auto img = std::make_shared<TImg>();
    img->w = w;
    img->h = h;
    // Marked as failed so that the sizes given here stand without a picture file behind them.
    img->loadFailed = true;
    return img;
}

// Stands at x 512, the middle of a 1024 wide screen, so the side an attack chip takes can only
// come from its own start. It counts hits instead of losing health.
class CentreMonster : public TM3Monster {
public:
    plat::Vec2 GetRandHitDim() override { return {512, 200}; }
    void Hit(int n) override { hits += n; }
    void InflictDamage() override {}
    int hits = 0;
};

// ---- Arrivals

TEST(M3FlyObjects, CoinAddsOneCoinWhenItArrivesAtTheGoldCounter) {
    struct Case {
        float fd;
        int frames; // counting the frame of its first step: to the end point, then one held there
    };
    // 1500 ms are 90 steps of a sixtieth of a second, and one more frame is held at the end point:
    // 91. At factor 2 each step covers twice as much, giving 45 + 1 = 46.
    for (const Case c : {Case{1.0f, 91}, Case{2.0f, 46}}) {
        SCOPED_TRACE(c.fd);
        Board b(BoardText(Rows({{"1"}}), 1, 1), c.fd);
        const int start = b.Now();
        const std::shared_ptr<TFlyObject> coin = CreateFlyingCash(300, 400);
        const int n = FramesUntil(b, [&] {
            // As long as nothing is paid the coin must still be listed; paying and leaving happen
            // in the same frame.
            if (b.host.cash == 0) {
                EXPECT_EQ(FlyObjectsList.size(), 1u);
            }
            return b.host.cash != 0;
        });
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(b.host.cash, 1);
        EXPECT_TRUE(FlyObjectsList.empty());
        EXPECT_NEAR(coin->x, 450, 1e-3);
        EXPECT_NEAR(coin->y, 24, 1e-3);
        // The 90 ticks before the ending frame make exactly 1500 ms. At factor 2 the steps grow
        // but the clock's ticks do not, so this sum holds for factor 1 only.
        if (c.fd == 1.0f) {
            EXPECT_EQ(b.Now() - start, 1500);
        }
    }
}

TEST(M3FlyObjects, DestroyedChipsFlyToTheirButtonOrTheMonsterAndActOnArrival) {
    struct Case {
        const char* name;
        bool collect;
    };
    for (const Case c : {Case{"collected kind", true}, Case{"fight kind at the boss", false}}) {
        for (const int seed : {1, 2, 3}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(seed);
            Board b(BoardText(Rows({{c.collect ? "1 2" : "1 1"}}), 1, 1));
            // The flight time may fall anywhere from 1000 to 1500 ms, so three seeds are tried.
            // Seeding comes after the board is built and before the chip is destroyed.
            plat::SeedRandom(static_cast<unsigned>(seed));
            b.host.collectKind = 2;
            b.host.collectButton = 5;
            // The collected case uses a chip of kind 2, which matches collectKind. The fight case
            // uses kind 1, which does not, so that chip goes for the monster instead.
            if (!c.collect) b.host.monster = &b.host.fakeMonster;
            std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
            chip->Destroy(0, 0);
            chip->update();
            ASSERT_EQ(b.FlightNames(), std::vector<std::string>{c.collect ? "collect2" : "attack1"});
            // Held here so the end position and flight time can still be read once the list has
            // dropped the flight.
            const std::shared_ptr<TFlyObject> flight = FlyObjectsList[0];
            EXPECT_GE(flight->FlyTime, 1000);
            EXPECT_LE(flight->FlyTime, 1500);
            const int start = b.Now();
            FramesUntil(b, [&] { return FlyObjectsList.empty(); });
            const int ms = b.Now() - start;
            // FlyTime to the end point, one frame held there, one more at most for rounding.
            EXPECT_GE(ms, flight->FlyTime);
            EXPECT_LE(ms, flight->FlyTime + 34);
            if (c.collect) {
                EXPECT_EQ(b.host.collected, std::vector<int>{5});
                EXPECT_NEAR(flight->x, 900, 1e-3);
                EXPECT_NEAR(flight->y, 100, 1e-3);
            } else {
                // One flight gives exactly one hit, whatever its random duration.
                EXPECT_EQ(b.host.fakeMonster.hits, 1);
                EXPECT_NEAR(flight->x, 800, 1e-3);
                EXPECT_NEAR(flight->y, 300, 1e-3);
            }
        }
    }
}

TEST(M3FlyObjects, ShieldBombFiresItsCellAfterItsDelayAndFlight) {
    Board b(Board3x3());
    TM3Tile* const centre = b.at(1, 1);
    const int start = b.Now();
    // Waits 300 ms and then flies for 1500 ms, hence the 1800 ms expected below, with one frame of
    // slack.
    const std::shared_ptr<TFlyObject> bomb = CreateFlyBomb(*centre, 100, 700, 300, 1500);
    EXPECT_TRUE(IsFlyBombActive());
    // The target is the cell's drawing position, taken when the bomb is created.
    EXPECT_EQ(bomb->x2, centre->ActDrawX);
    EXPECT_EQ(bomb->y2, centre->actDrawY);
    FramesUntil(b, [&] {
        // During the wait and the flight the cell and its neighbours must stay untouched; the
        // effect belongs to the arrival alone.
        if (IsFlyBombActive()) {
            EXPECT_EQ(b.chip(0, 1)->state, M3CHIP_IDLE);
            EXPECT_EQ(centre->chip->MyPower, 0);
        }
        return !IsFlyBombActive();
    });
    const int ms = b.Now() - start;
    EXPECT_GE(ms, 1800);
    EXPECT_LE(ms, 1800 + 17);
    // The cell's own chip is charged, its four neighbours are destroyed, the corners stay.
    EXPECT_EQ(centre->chip->MyPower, 1);
    EXPECT_EQ(centre->chip->state, M3CHIP_IDLE);
    for (const auto& [r, c] : {std::pair{0, 1}, {2, 1}, {1, 0}, {1, 2}})
        EXPECT_EQ(b.chip(r, c)->state, M3CHIP_WAIT_DESTROY) << r << "," << c;
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 2}, {2, 0}, {2, 2}})
        EXPECT_EQ(b.chip(r, c)->state, M3CHIP_IDLE) << r << "," << c;
}

TEST(M3FlyObjects, ModeReverserGivesItsPowerUpBackOnArrival) {
    Board b(BoardText(Rows({{"1"}}), 1, 1));
    const std::shared_ptr<TFlyObject> back =
        CreateFlyModeReverser(SizedImage(40, 20), 600, 500, 100, 60, 2, 1500);
    const int n = FramesUntil(b, [&] { return !b.host.reversed.empty(); });
    // 1500 ms again take 90 steps and one frame held at the end, as for the coin.
    EXPECT_EQ(n, 91);
    EXPECT_EQ(b.host.reversed, std::vector<int>{2});
    EXPECT_TRUE(FlyObjectsList.empty());
}

TEST(M3FlyObjects, ShuffledChipTakesItsNewKindWhenItsTurnEnds) {
    Board b(BoardText(Rows({{"1", "1 1"}}), 1, 2));
    std::shared_ptr<TM3Chip> chip = b.at(0, 1)->chip;
    // Fills in the chip's drawing position, from which the flight starts and with which its
    // landing point is compared below.
    chip->CountDrawPosition();
    chip->FlyOutAndFlyIn(b.game().GetChipDataById(3), 200);
    ASSERT_EQ(b.FlightNames(), std::vector<std::string>{"shuffle"});
    const std::shared_ptr<TFlyObject> flight = FlyObjectsList[0];
    EXPECT_EQ(chip->myFlyOut, flight.get());
    EXPECT_EQ(flight->FlyTime, 4000);
    const int start = b.Now();
    FramesUntil(b, [&] {
        // While the link is set the old kind 1 must show. The new kind and the cleared link have
        // to appear in the same frame.
        if (chip->myFlyOut) {
            EXPECT_EQ(chip->cd->id, 1);
        }
        return chip->myFlyOut == nullptr;
    });
    const int ms = b.Now() - start;
    // 200 ms of waiting and 4000 ms of turning, with at most two frames added for the end and
    // rounding.
    EXPECT_GE(ms, 4200);
    EXPECT_LE(ms, 4200 + 34);
    EXPECT_EQ(chip->cd->id, 3);
    EXPECT_TRUE(FlyObjectsList.empty());
    // One whole turn: it lands where it took off.
    EXPECT_NEAR(flight->x, chip->actDrawX, 1e-2);
    EXPECT_NEAR(flight->y, chip->actDrawY, 1e-2);
}

TEST(M3FlyObjects, FlyingCellHidesItsCellUntilItArrivesOrForEverWhenHeld) {
    for (const int held : {0, 1}) {
        SCOPED_TRACE(held);
        Board b(BoardText(Rows({{"1 1", "1 2"}}), 1, 2));
        TM3Tile* const cell = b.at(0, 0);
        const std::shared_ptr<TFlyObject> tile =
            CreateM3FlyingTile(*cell, 0, 0, 200, 100, 66, 33, 133, 66, 0, 500, 1, 0, 0, -90, 1, 1);
        // Set after creation and before the first frame. A held cell finishes its flight but stays
        // listed and linked.
        tile->DontDestroy = held;
        // A coin still flying when the cell is done.
        CreateFlyingCash(10, 10);
        EXPECT_EQ(cell->myM3FlyingTile, tile.get());
        // 100 frames cover both flights: the cell needs 500 ms and the coin 91 frames.
        for (int frame = 1; frame <= 100; ++frame) {
            // Called before each drawing, so FlyObjectsArrived speaks of the state before that
            // frame's step.
            CountFlyObjects();
            if (tile->Per < 1) {
                EXPECT_EQ(FlyObjectsArrived, 0);
            } else if (held) {
                // Counted once at the end; everything has arrived when the count is the list's.
                EXPECT_EQ(FlyObjectsArrived, 1);
                // The held cell stays for good and the coin only until it has paid, so the list
                // shrinks from 2 to 1 in the frame the cash appears.
                EXPECT_EQ(FlyObjectsList.size(), b.host.cash ? 1u : 2u);
            }
            DrawFlyObjects();
            b.Tick();
        }
        EXPECT_EQ(b.host.cash, 1);
        EXPECT_EQ(cell->myM3FlyingTile != nullptr, held == 1);
        EXPECT_EQ(FlyObjectsList.size(), held ? 1u : 0u);
        EXPECT_EQ(tile->x, 200);
        EXPECT_EQ(tile->y, 100);
        // The turn ends exactly at its target of -90 and does not run past it while the held cell
        // is drawn on.
        EXPECT_FLOAT_EQ(static_cast<TM3FlyingTile&>(*tile).CurrRot, -90.0f);
    }
}

TEST(M3FlyObjects, LeavingTheScreenRunsEveryArrivalAtOnceAndKeepsTheHeldCells) {
    Board b(Board3x3());
    b.host.monster = &b.host.fakeMonster;
    std::shared_ptr<TM3Chip> shuffled = b.at(2, 2)->chip;
    CreateFlyingCash(300, 400);
    CreateFlyCollectChip(*b.game().GetChipDataById(2), TM3CollectTarget{7, {900, 100}}, 100, 100);
    CreateFlyAttackChip(*b.game().GetChipDataById(1), 100, 100, 1000);
    CreateFlyModeReverser(SizedImage(0, 0), 0, 0, 100, 100, 4, 1500);
    CreateFlyBomb(*b.at(1, 1), 100, 700, 5000, 1500); // still waiting
    CreateFlyOutAndFlyInChip(shuffled, b.game().GetChipDataById(5), 100, 100, 0, 4000);
    const std::shared_ptr<TFlyObject> held =
        CreateM3FlyingTile(*b.at(0, 0), 0, 0, 9, 9, 3, 3, 6, 6, 0, 4000, 1, 0, 0, 0, 1, 1);
    held->DontDestroy = 1;
    // Ten frames are about 167 ms, too short for any of these flights, so each effect below must
    // come from the forced ending.
    Frames(b, 10);
    EXPECT_EQ(b.host.cash, 0);
    DestroyFlyObjects();
    EXPECT_EQ(b.host.cash, 1);
    EXPECT_EQ(b.host.collected, std::vector<int>{7});
    EXPECT_EQ(b.host.fakeMonster.hits, 1);
    EXPECT_EQ(b.host.reversed, std::vector<int>{4});
    // The bomb had most of its 5000 ms wait left, yet its cell is fired: the forced ending does
    // not care whether a flight has started.
    EXPECT_EQ(b.at(1, 1)->chip->MyPower, 1);
    EXPECT_EQ(shuffled->cd->id, 5);
    EXPECT_EQ(shuffled->myFlyOut, nullptr);
    EXPECT_FALSE(IsFlyBombActive());
    // The held cell is the exception: it stays in the list and its board cell still points to it.
    EXPECT_EQ(FlyObjectsList, TFlyObjectList{held});
    EXPECT_EQ(b.at(0, 0)->myM3FlyingTile, held.get());
}

TEST(M3FlyObjects, WithoutAHostArrivalsDoNothing) {
    Board b(Board3x3());
    CreateFlyingCash(300, 400);
    CreateFlyCollectChip(*b.game().GetChipDataById(2), TM3CollectTarget{7, {900, 100}}, 100, 100);
    CreateFlyAttackChip(*b.game().GetChipDataById(1), 100, 100, 1000);
    CreateFlyModeReverser(nullptr, 0, 0, 100, 100, 4, 1500);
    // Objects made under a host have to survive stepping and arriving with none. The host is put
    // back before the checks, so what follows finds it again.
    MainGame = nullptr;
    Frames(b, 30);
    DestroyFlyObjects();
    MainGame = &b.host;
    EXPECT_TRUE(FlyObjectsList.empty());
    EXPECT_EQ(b.host.cash, 0);
    EXPECT_TRUE(b.host.collected.empty());
    EXPECT_TRUE(b.host.reversed.empty());
}

// ---- Curves

TEST(M3FlyObjects, ProgressIsLinearEasedOutOrEasedIn) {
    struct Case {
        int sin, reversed;
        float at; // the eased value at Per 0.5
    };
    // Halfway, the sine of 45 degrees gives 0.70711 for easing out, and 1 - 0.70711 = 0.29289 for
    // easing in. The last row shows that the reversed flag alone changes nothing.
    for (const Case c : {Case{0, 0, 0.5f}, Case{1, 0, 0.70711f}, Case{1, 1, 0.29289f}, Case{0, 1, 0.5f}}) {
        SCOPED_TRACE(c.sin * 10 + c.reversed);
        // Straight lines, on which both curves move in proportion to their parameter.
        TFlyObject quad;
        // Control points placed evenly, at a half here and at thirds below, make x proportional to
        // the parameter, so it shows the eased progress directly. Giving two control points is
        // what sets isDouble.
        quad.SetTrack(0, 0, 100, 0, 50, 0);
        TFlyObject cubic;
        cubic.SetTrack(0, 0, 300, 0, 100, 0, 200, 0);
        EXPECT_FALSE(quad.isDouble);
        EXPECT_TRUE(cubic.isDouble);
        for (TFlyObject* o : {&quad, &cubic}) {
            o->isSin = c.sin;
            o->isReversedSin = c.reversed;
            o->Per = 0.5f;
            o->UpdatePosition();
        }
        EXPECT_NEAR(quad.x, 100 * c.at, 1e-3);
        EXPECT_NEAR(cubic.x, 300 * c.at, 1e-3);
    }
}

TEST(M3FlyObjects, EachKindRunsFromItsStartToItsEnd) {
    Board b(Board3x3());
    // A level offset away from zero shows which flights add it: the bomb does, while those given
    // plain end points do not.
    b.level->mx = 200;
    b.level->my = 100;
    b.host.monster = &b.host.fakeMonster;
    // Row 1, column 2: with cells of 56 units the bomb has to end at 200 + 112 = 312 and 100 + 56
    // = 156.
    TM3Tile* const cell = b.at(1, 2);
    std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    struct Case {
        const char* name;
        std::shared_ptr<TFlyObject> o;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"coin", CreateFlyingCash(300, 400), 300, 400, 450, 24},
        {"collected chip",
         CreateFlyCollectChip(*b.game().GetChipDataById(2), TM3CollectTarget{1, {900, 100}}, 120, 340), 120,
         340, 900, 100},
        {"attack chip", CreateFlyAttackChip(*b.game().GetChipDataById(1), 300, 500, 1000), 300, 500, 800,
         300},
        // The cell's drawing position with the level's offset.
        {"bomb", CreateFlyBomb(*cell, 100, 700, 0, 1500), 100, 700, 200 + 2 * 56, 100 + 56},
        // The picture's top-left handle lands half the picture before the button point.
        {"reverser", CreateFlyModeReverser(SizedImage(40, 20), 600, 500, 100, 60, 2, 1500), 600, 500, 80, 50},
        {"flying cell", CreateM3FlyingTile(*cell, 5, 6, 70, 80, 1, 2, 3, 4, 0, 500, 0, 1, 0, 0, 0, 1), 5, 6,
         70, 80},
        {"flying chip", CreateM3FlyingChip(chip, 10, 20, 110, 220, 0, 500, 1, 1, 0, 0, 1, 1), 10, 20, 110,
         220},
        {"plain chip", CreateFlyChip(chip, 10, 20, 110, 220, 500), 10, 20, 110, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.o);
        EXPECT_EQ(c.o->x1, c.x1);
        EXPECT_EQ(c.o->y1, c.y1);
        EXPECT_EQ(c.o->x2, c.x2);
        EXPECT_EQ(c.o->y2, c.y2);
        // Setting the progress by hand skips the clock, so only the curve and its end point are
        // tested. The easing must reach exactly 1 here.
        c.o->Per = 1;
        c.o->UpdatePosition();
        EXPECT_NEAR(c.o->x, c.x2, 1e-3);
        EXPECT_NEAR(c.o->y, c.y2, 1e-3);
    }
    // The coin first rises 24 units into its start point, then curves away.
    const std::shared_ptr<TFlyObject>& coin = cases[0].o;
    // The first fifth of the progress is a straight rise from 400 + 24 = 424 to 400, with 412 at
    // its middle, while x stands still.
    for (const auto& [per, y] : {std::pair{0.0f, 424.0f}, {0.1f, 412.0f}, {0.2f, 400.0f}}) {
        coin->Per = per;
        coin->UpdatePosition();
        EXPECT_EQ(coin->x, 300);
        EXPECT_NEAR(coin->y, y, 1e-3);
    }
    // A carried chip overshoots the end first and backs up before the start.
    const std::shared_ptr<TFlyObject>& carried = cases[6].o;
    // The way from (10, 20) to (110, 220) is (100, 200). The first control point is the end plus a
    // fifth of it, (130, 260), the second the start minus a quarter, (-15, -30).
    EXPECT_NEAR(carried->mx1, 130, 1e-3);
    EXPECT_NEAR(carried->my1, 260, 1e-3);
    EXPECT_NEAR(carried->mx2, -15, 1e-3);
    EXPECT_NEAR(carried->my2, -30, 1e-3);
    // The plain chip was made later from the same chip and did not take over this link.
    EXPECT_EQ(chip->myM3FlyingChip, carried.get());
}

TEST(M3FlyObjects, AttackChipRisesTowardTheTopCornerOnItsOwnSide) {
    struct Case {
        int x;
        int side; // -1 left, 1 right
    };
    // 512 is exactly the middle and counts as left; 513 is the first position on the right.
    for (const Case c : {Case{200, -1}, Case{512, -1}, Case{513, 1}, Case{824, 1}}) {
        SCOPED_TRACE(c.x);
        Board b(BoardText(Rows({{"1"}}), 1, 1));
        CentreMonster monster;
        b.host.monster = &monster;
        const std::shared_ptr<TFlyObject> o =
            CreateFlyAttackChip(*b.game().GetChipDataById(1), c.x, 600, 1000);
        EXPECT_EQ(o->mx1, c.x);
        EXPECT_EQ(o->my1, 600);
        EXPECT_EQ(o->my2, 0);
        if (c.side < 0) {
            // The second control point lies 64 to 128 units inside the side edge, at a height of
            // 0, and varies within that band.
            EXPECT_GE(o->mx2, 64);
            EXPECT_LE(o->mx2, 128);
        } else {
            EXPECT_GE(o->mx2, 1024 - 128);
            EXPECT_LE(o->mx2, 1024 - 64);
        }
        // Halfway through its time it is above its start and out toward its own side, though
        // the monster stands in the middle.
        FramesUntil(b, [&] { return o->Per >= 0.5f; });
        EXPECT_LT(o->y, 600);
        // Multiplying by the side turns a move to the left into a positive number, so one
        // comparison serves both directions.
        EXPECT_GT((o->x - static_cast<float>(c.x)) * static_cast<float>(c.side), 0);
        FramesUntil(b, [&] { return FlyObjectsList.empty(); });
        EXPECT_EQ(monster.hits, 1);
    }
}

// ---- The list

class Counted : public TFlyObject {
public:
    // Counts steps here and arrivals below, so a test can tell an object that was skipped or
    // stepped twice from one that simply left.
    void OnUpdate() override { ++updates; }
    void OnDestroy() override { ++arrivals; }
    int updates = 0;
    int arrivals = 0;
};

// Keeps the object made by GiveBirth within the test's reach. It is null until then, and the test
// sets it back to null when done.
std::shared_ptr<Counted> Born;

// Runs as an arrival function, that is, during the walk over the list, which therefore has to cope
// with growing under it.
void GiveBirth(TFlyObject&) {
    Born = std::make_shared<Counted>();
    Born->FlyTime = 1000;
    FlyObjectsList.push_back(Born);
}

TEST(M3FlyObjects, ObjectsLeavingOrJoiningTheListMidWalkAreUpdatedOncePerFrame) {
    Board b(BoardText(Rows({{"1"}}), 1, 1));
    std::shared_ptr<Counted> first = std::make_shared<Counted>(), middle = std::make_shared<Counted>(),
                             last = std::make_shared<Counted>();
    first->FlyTime = last->FlyTime = 1000;
    middle->FlyTime = 50; // three steps to the end, arrives on the fourth frame
    middle->SetFunc(GiveBirth);
    FlyObjectsList = {first, middle, last};
    for (int frame = 1; frame <= 10; ++frame) {
        Frames(b, 1);
        EXPECT_EQ(first->updates, frame);
        EXPECT_EQ(last->updates, frame);
        // Four updates in all: three steps and the frame of arrival, after which the object is out
        // of the list and its count stands still.
        EXPECT_EQ(middle->updates, std::min(frame, 4));
        // Joined during the fourth frame's walk: its first step is in the next frame.
        EXPECT_EQ(Born ? Born->updates : 0, std::max(frame - 4, 0));
    }
    // The arrived object is gone, the others keep their order and the new one stands at the end.
    EXPECT_EQ(FlyObjectsList, (TFlyObjectList{first, last, Born}));
    Born = nullptr;

    // An arrival that empties the list: the objects after it are not updated that frame.
    const auto clear = [](TFlyObject&) { ClearFlyObjects(); };
    std::shared_ptr<Counted> early = std::make_shared<Counted>(), later = std::make_shared<Counted>();
    early->FlyTime = 50;
    early->SetFunc(clear);
    later->FlyTime = 1000;
    FlyObjectsList = {early, later};
    Frames(b, 6);
    // The arrival in frame 4 clears the list before the later object's turn comes, so that one
    // stays at 3 updates.
    EXPECT_EQ(early->updates, 4);
    EXPECT_EQ(later->updates, 3);
    EXPECT_TRUE(FlyObjectsList.empty());
    // Out of the list, an object arrives no more.
    early->Destroy();
    later->Destroy();
    // The early object has arrived once and a second Destroy adds nothing. The later one was
    // cleared away, so it gets no arrival at all.
    EXPECT_EQ(early->arrivals, 1);
    EXPECT_EQ(later->arrivals, 0);
}

TEST(M3FlyObjects, WaitingObjectStaysAtItsStartWithItsInitialValues) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(BoardText(Rows({{"1 1"}}), 1, 1), fd);
        // Starts at (-100, 50), waits 500 ms and flies for 1000 ms. Opacity and scale grow from 0
        // to 1 and the rotation goes from 0 to -90.
        const std::shared_ptr<TFlyObject> o = CreateM3FlyingTile(*b.at(0, 0), -100, 50, 200, 100, 0, 60, 100,
                                                                 80, 500, 1000, 0, 1, 0, -90, 0, 1);
        auto& tile = static_cast<TM3FlyingTile&>(*o);
        const int start = b.Now();
        const int waited = FramesUntil(b, [&] {
            if (tile.Per > 0) return true;
            EXPECT_EQ(tile.x, -100);
            EXPECT_EQ(tile.y, 50);
            // Opacity and scale stay at 1 during the wait although both tweens begin at 0, so a
            // waiting cell is fully visible.
            EXPECT_EQ(tile.CurrA, 1);
            EXPECT_EQ(tile.CurrS, 1);
            EXPECT_EQ(tile.CurrRot, 0);
            return false;
        });
        // Still for 500 ms: 30 frames, moving on the 31st.
        EXPECT_EQ(waited, 31);
        EXPECT_GE(b.Now() - start, 500);
        EXPECT_EQ(tile.CurrA, 0); // the tweens start from their own start values
    }
}

// ---- Links

TEST(M3FlyObjects, ClearingTheListUnlinksCellsAndChipsWithoutArrivals) {
    Board b(BoardText(Rows({{"1 1", "1 2"}}), 1, 2));
    std::shared_ptr<TM3Chip> shuffled = b.at(0, 1)->chip;
    CreateM3FlyingTile(*b.at(0, 0), 0, 0, 9, 9, 3, 3, 6, 6, 0, 500, 1, 1, 0, 0, 1, 1);
    // The same chip carries two flights at once, each with its own link, and both links have to be
    // cleared.
    CreateFlyOutAndFlyInChip(shuffled, b.game().GetChipDataById(4), 10, 10, 0, 4000);
    CreateM3FlyingChip(shuffled, 0, 0, 50, 50, 0, 500, 1, 1, 0, 0, 1, 1);
    CreateFlyingCash(10, 10);
    Frames(b, 5);
    ClearFlyObjects();
    EXPECT_TRUE(FlyObjectsList.empty());
    EXPECT_EQ(b.at(0, 0)->myM3FlyingTile, nullptr);
    EXPECT_EQ(shuffled->myFlyOut, nullptr);
    EXPECT_EQ(shuffled->myM3FlyingChip, nullptr);
    // The kind is still 2, not the 4 waiting in the flight: clearing drops an arrival, whereas
    // DestroyFlyObjects would run it.
    EXPECT_EQ(shuffled->cd->id, 2);
    EXPECT_EQ(b.host.cash, 0);
}

TEST(M3FlyObjects, LaterFlightOfACellKeepsItsLinkWhenTheEarlierOneArrives) {
    Board b(BoardText(Rows({{"1 1"}}), 1, 1));
    TM3Tile* const cell = b.at(0, 0);
    CreateM3FlyingTile(*cell, 0, 0, 9, 9, 3, 3, 6, 6, 0, 100, 1, 1, 0, 0, 1, 1);
    const std::shared_ptr<TFlyObject> later =
        CreateM3FlyingTile(*cell, 0, 0, 9, 9, 3, 3, 6, 6, 0, 1000, 1, 1, 0, 0, 1, 1);
    // Ten frames are enough for the 100 ms flight and far too few for the 1000 ms one.
    Frames(b, 10);
    EXPECT_EQ(FlyObjectsList, TFlyObjectList{later});
    // An ending flight may clear the cell's link only if the link still points to itself;
    // otherwise it would cut off the later flight.
    EXPECT_EQ(cell->myM3FlyingTile, later.get());
}

TEST(M3FlyObjects, FreedLevelLeavesFlightsWithoutTheirCells) {
    Board b(Board3x3());
    const std::shared_ptr<TFlyObject> held =
        CreateM3FlyingTile(*b.at(0, 0), 0, 0, 9, 9, 3, 3, 6, 6, 0, 100, 1, 0, 0, -90, 1, 1);
    held->DontDestroy = 1;
    const std::shared_ptr<TFlyObject> bomb = CreateFlyBomb(*b.at(1, 1), 100, 700, 0, 1500);
    // By now the held cell has arrived and stays listed, while the bomb is still under way, so
    // both states meet the freed level.
    Frames(b, 10);
    // Leaving in the other order: the level goes while the flights still point at its cells.
    b.game().FreeLevel();
    // Freeing the level has to null these pointers, since the flights live on in the global list
    // after their cells are gone.
    EXPECT_EQ(static_cast<TM3FlyingTile&>(*held).t, nullptr);
    EXPECT_EQ(static_cast<TFlyBomb&>(*bomb).t, nullptr);
    b.game().SetLevel(nullptr);
    b.level.reset();
    // Held cell and bomb go on being drawn without a cell, and the bomb then arrives with nothing
    // to fire.
    Frames(b, 5);
    DestroyFlyObjects();
    EXPECT_EQ(FlyObjectsList, TFlyObjectList{held});
    // DestroyFlyObjects keeps a held flight, so the global list is emptied explicitly before the
    // next test uses it.
    ClearFlyObjects();
}

// ---- Drawing

TEST(M3FlyObjects, EveryKindFliesAndDrawsHeadlessWithoutItsPictures) {
    Board b(BoardText(Rows({{"1 1 1", "1 2"}, {"1 3", "1 4"}}), 2, 2));
    b.host.monster = &b.host.fakeMonster;
    // These pictures are globals shared by all flights of their type, so they are set to null here
    // rather than relying on test order.
    CashImage = nullptr;
    ShieldPowerImage = nullptr;
    std::shared_ptr<TM3Chip> chip = b.at(1, 1)->chip;
    TM3ChipData& kind = *b.game().GetChipDataById(2);
    CreateFlyingCash(300, 400);
    CreateFlyCollectChip(kind, TM3CollectTarget{1, {900, 100}}, 120, 340);
    CreateFlyAttackChip(kind, 300, 500, 1000);
    CreateFlyBomb(*b.at(1, 0), 100, 700, 100, 1500);
    CreateFlyModeReverser(nullptr, 600, 500, 100, 60, 2, 1500);
    CreateM3FlyingTile(*b.at(0, 0), 0, 0, 200, 100, 66, 33, 133, 66, 100, 500, 0, 1, 0, 0, 0, 1);
    CreateM3FlyingChip(chip, 10, 20, 110, 220, 0, 500, 1, 0, 0, 90, 1, 2);
    CreateFlyOutAndFlyInChip(chip, b.game().GetChipDataById(6), 100, 100, 0, 1000);
    CreateFlyChip(chip, 10, 20, 110, 220, 500);
    const std::shared_ptr<TFlyObject> falling = CreateFlyOdpadChip(chip, 300, 700);
    FlyObjectsList.push_back(std::make_shared<TFlyEnemyAttack>());
    qvtest::CaptureStdout out;
    // The longest wait and flight in the list, 100 + 1500 ms for the bomb, is about 97 frames, so
    // 200 leave room. A result of 0 would mean that something never left.
    const int n = FramesUntil(
        b, [] { return FlyObjectsList.empty(); }, 200);
    out.finish();
    EXPECT_GT(n, 0);
    // The falling chip left only once below the screen.
    EXPECT_GT(falling->y, 800);
    EXPECT_EQ(b.host.cash, 1);
    // The single hit comes from the attack chip; the TFlyEnemyAttack pushed by hand adds none.
    EXPECT_EQ(b.host.fakeMonster.hits, 1);
}

TEST(M3FlyObjects, PicturesComeFromTheGameFolderCentred) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    // The pictures are looked up relative to the working folder. The old one is restored right
    // after loading, before the checks, so a failed check cannot leave later tests in another
    // folder.
    ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
    LoadFlyObjectImages();
    ASSERT_EQ(chdir(here), 0);
    for (const ImgRef& img : {CashImage, ShieldPowerImage}) {
        ASSERT_TRUE(img);
        EXPECT_GT(img->w, 0);
        EXPECT_EQ(img->hx, img->w / 2);
        EXPECT_EQ(img->hy, img->h / 2);
    }
    // Releases the globals, so other tests start without these pictures.
    CashImage = nullptr;
    ShieldPowerImage = nullptr;
}

class M3FlyObjectsDraw : public ::testing::Test {
protected:
    static constexpr int kW = 1024, kH = 768;
    // A failed ASSERT in OpenDrawWindow only returns from that function. This wrapper passes the
    // failure on, so the test body does not run without a window.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(kW, kH)); }
    void TearDown() override {
        // The picture is a global loaded while the window was open, so it is let go before the
        // platform shuts down.
        ShieldPowerImage = nullptr;
        plat::ResetPen();
        plat::Shutdown();
    }
};

TEST_F(M3FlyObjectsDraw, WaitingObjectsDrawStillWithTheirInitialValues) {
    Board b(BoardText(Rows({{"2 1", "1 2"}}), 1, 2));
    qvtest::TempDir pics;
    // Plain colours make each picture recognisable from one pixel. Centred, the floor reaches 20
    // units from its middle and the chips and the bomb 15.
    b.game().GetTileDataById(2)->gfx.path = m3test::Square(pics, "floor.png", 40, 0xFFFF0000u);
    b.game().GetChipDataById(1)->gfx[0].path = m3test::Square(pics, "c1.png", 30, 0xFF00FF00u);
    b.game().GetChipDataById(2)->gfx[0].path = m3test::Square(pics, "c2.png", 30, 0xFF0000FFu);
    ShieldPowerImage = LoadImg(m3test::Square(pics, "bomb.png", 30, 0xFFFFFFFFu), "");
    MidHandleImg(*ShieldPowerImage);
    // A waiting shuffled chip shows its kind upright at scale 1, whatever the pen was left at.
    std::shared_ptr<TM3Chip> chip = b.at(0, 1)->chip;
    // The chip is of kind 2, blue, and is to become kind 1, green. During the 1000 ms wait the old
    // colour has to show.
    CreateFlyOutAndFlyInChip(chip, b.game().GetChipDataById(1), 400, 500, 1000, 4000);
    // A cell waiting to fly in from nothing shows at full size and opacity where it waits; its
    // chip over its floor.
    CreateM3FlyingTile(*b.at(0, 0), 200, 200, 500, 500, 300, 300, 400, 400, 1000, 1000, 0, 1, 0, 0, 0, 1);
    // A waiting shield bomb is invisible.
    CreateFlyBomb(*b.at(0, 1), 600, 200, 1000, 1500);
    // Leaves the pen turned, enlarged and half transparent, so an object that fails to set its own
    // values shows up in the pixels below.
    plat::CurrentPen().rotation = 45;
    plat::CurrentPen().scale = {3, 3};
    plat::CurrentPen().alpha = 0.5f;
    DrawFlyObjects();
    const plat::Pixmap frame = plat::ReadFrame();
    // Masks out the alpha byte, so only the colours are compared.
    const auto rgb = [&](int x, int y) { return frame.at(x, y) & 0xFFFFFFu; };
    EXPECT_EQ(rgb(200, 200), 0x00FF00u); // the chip
    EXPECT_EQ(rgb(218, 200), 0xFF0000u); // the floor round it, 40 wide
    EXPECT_EQ(rgb(222, 200), 0x000000u);
    EXPECT_EQ(rgb(600, 200), 0x000000u); // the bomb
    EXPECT_EQ(rgb(400, 500), 0x0000FFu); // chip 2's kind, drawn opaque
    // 14 units out on both axes lies inside an upright square of half width 15, but outside one
    // turned by 45 degrees, whose corners reach about 21 along the axes. The points 17 units out
    // would be covered at the pen's scale of 3 and are black at scale 1.
    EXPECT_EQ(rgb(414, 514), 0x0000FFu);
    EXPECT_EQ(rgb(417, 500), 0x000000u);
    EXPECT_EQ(rgb(400, 517), 0x000000u);
}

} // namespace
