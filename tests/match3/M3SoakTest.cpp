// Random play: every level we ship, and a busy board of our own with side falls on and off,
// at one and two frame units a frame. Swaps by drag and by clicks, illegal swaps, presses on
// power-up chips, the hammer, amulet bolts and the reshuffle, with the board's invariants
// checked every frame, and the board coming to rest once the input stops.
#include "App/base/FrameTime.h"
#include "App/image/Mouse.h"
#include "match3/M3Lightning.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/match3/BoardChecks.h"
#include "tests/match3/BoardDriver.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <unistd.h>

namespace {

using m3test::BoardChecker;
using m3test::DriverHost;

// Read as kStageLevels[stage - 1], for stages 1 to 5. The range given to ShippedStage below has to
// match the number of entries.
constexpr int kStageLevels[5] = {14, 20, 21, 22, 23};

// The screen's clocks, one frame of 1000/60 ms times FrameDelta at a time.
class FakeClocks {
public:
    // The clock function holds a pointer to this object, so it may only be in use while the object
    // lives; the destructor takes it out again.
    FakeClocks() {
        plat::SetClockForTests([this] { return wall_; });
        PauseAppClock();
        AppMilliSecs();
    }
    ~FakeClocks() {
        plat::SetClockForTests({});
        PauseAppClock();
        // Play sets the global FrameDelta for its run, and this puts it back for whoever comes
        // next.
        FrameDelta = 1.0f;
    }
    void Tick() {
        acc_ += 1000.0 / 60.0 * FrameDelta;
        // The wall clock counts whole milliseconds and the fraction is carried over. At one frame
        // unit the first tick adds 16 and keeps two thirds, the next adds 17, so three frames make
        // about 50 ms instead of 48.
        const int whole = static_cast<int>(acc_);
        acc_ -= whole;
        wall_ += whole;
    }

private:
    int wall_ = 50000;
    double acc_ = 0;
};

class Player {
public:
    Player(TM3Game& engine, DriverHost& host) : engine_(engine), host_(host) {}

    // One of the player's actions, every 20 to 60 frames.
    void Act(int frame) {
        // Nothing new starts while an earlier drag or click is still being fed, or while the host
        // is frozen and waits for Reshuffle.
        if (frame < next_ || !script_.empty() || host_.frozen) return;
        // The next turn is set before the choice, so an action that finds nothing to do uses up
        // its turn as well.
        next_ = frame + plat::RandomInt(20, 60);
        // Out of ten turns, on average three are drags along a hint and two are clicks on one. The
        // other five kinds get one each.
        switch (plat::RandomInt(0, 9)) {
        case 0:
        case 1:
        case 2:
            DragHint();
            break;
        case 3:
        case 4:
            ClickHint();
            break;
        case 5:
            IllegalSwap();
            break;
        case 6:
            PressPowerUp();
            break;
        case 7:
            // The hammer strikes the cell directly, whatever its chip is doing at that moment.
            // Neither it nor the fly-out below adds to the action count.
            if (TM3Tile* const t = RandomCell()) t->MatchWithDestroy();
            break;
        case 8:
            AmuletBolt();
            break;
        default:
            if (TM3Tile* const t = RandomCell(); t && t->chip && engine_.level->availableChips[0])
                t->chip->FlyOutAndFlyIn(engine_.level->availableChips[0], plat::RandomInt(0, 300));
            break;
        }
    }

    // The mouse as the next frame sees it.
    void FeedMouse() { script_.Feed(); }

    int actions = 0;

private:
    // Draws one cell and does not try again: a cell without a floor gives null, so each caller has
    // to check.
    TM3Tile* RandomCell() {
        const auto& cells = engine_.level->tile;
        TM3Tile* const t =
            cells[static_cast<std::size_t>(plat::RandomInt(0, static_cast<int>(cells.size()) - 1))].get();
        return t->HasFloor() ? t : nullptr;
    }

    bool HintCells(TM3Tile*& a, TM3Tile*& b) {
        const std::unique_ptr<TSwapHint> hint = engine_.GetSwapHint();
        if (!hint) return false;
        // The hint holds its chips weakly. Both must still exist and sit in a cell; otherwise the
        // answer is false and a and b stay unset.
        const auto c1 = hint->Chip1.lock();
        const auto c2 = hint->Chip2.lock();
        if (!c1 || !c2 || !c1->myTile || !c2->myTile) return false;
        a = c1->myTile;
        b = c2->myTile;
        return true;
    }

    void DragHint() {
        TM3Tile *a, *b;
        if (!HintCells(a, b)) return;
        ++actions;
        // The cells' difference gives the direction. With b one column to the right of a, the
        // factor is 1 for x and 0 for y, so the mouse travels MinMoveX + 6 sideways, first half of
        // it and then the rest.
        const float dx = static_cast<float>(b->c - a->c) * (engine_.MinMoveX + 6);
        const float dy = static_cast<float>(b->r - a->r) * (engine_.MinMoveY + 6);
        script_.Step(a->ActDrawX, a->actDrawY, 1, 1);
        script_.Step(a->ActDrawX + dx * 0.5f, a->actDrawY + dy * 0.5f, 0, 1);
        script_.Step(a->ActDrawX + dx, a->actDrawY + dy, 0, 1);
        script_.Step(a->ActDrawX + dx, a->actDrawY + dy, 0, 0);
    }

    void ClickHint() {
        TM3Tile *a, *b;
        if (!HintCells(a, b)) return;
        ++actions;
        // Both clicks are queued at once and fed over the coming frames, during which Act starts
        // nothing else.
        script_.Click(*a);
        script_.Click(*b);
    }

    void IllegalSwap() {
        TM3Tile* const a = RandomCell();
        if (!a) return;
        static const int around[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        const auto& d = around[plat::RandomInt(0, 3)];
        ++actions;
        // Goes straight to the engine without the mouse. The direction is drawn blindly, so it may
        // point off the board, at a hole or at a chip in motion, and now and then the swap is a
        // legal one.
        engine_.SwapTiles(a, a->GetTileNeighbor(d[0], d[1]));
    }

    void PressPowerUp() {
        // Takes the first free power-up chip in the order of the cells. If there is none, nothing
        // is queued and no action is counted.
        for (const auto& t : engine_.level->tile)
            if (t->chip && t->chip->cd && t->chip->cd->id > M3_POWER_UP_CHIP_ID && t->chip->isFree()) {
                ++actions;
                script_.Click(*t);
                return;
            }
    }

    void AmuletBolt() {
        TM3Tile* const t = RandomCell();
        if (!t || !t->chip) return;
        ++actions;
        // The bolt is given the chip it strikes, so an empty cell is turned away above. It then
        // lives in the host's list, which ListsEmpty waits for.
        host_.bolts.push_back(
            CreateChipBolt(512, 0, t->ActDrawX, t->actDrawY, 0.3f, 0, 255, 255, 500, t->chip));
    }

    TM3Game& engine_;
    DriverHost& host_;
    m3test::MouseScript script_;
    int next_ = 30;
};

// A stuck board gets new kinds and play goes on, as a level started again would.
void Reshuffle(TM3Game& engine, DriverHost& host) {
    ++host.reshuffles;
    std::vector<TM3ChipData*> kinds;
    // The list of kinds can hold empty entries, which must not be drawn. At least one real kind
    // has to remain, since the draw below runs from 0 to the size less one.
    for (TM3ChipData* const cd : engine.level->availableChips)
        if (cd) kinds.push_back(cd);
    for (const auto& t : engine.level->tile)
        if (t->chip && t->chip->isFree())
            t->chip->ChangeInto_NOW(
                kinds[static_cast<std::size_t>(plat::RandomInt(0, static_cast<int>(kinds.size()) - 1))]);
    host.frozen = false;
}

// Covers the engine's lists, the host's and the global ones. A settled board alone is not enough,
// as flights, debris and bolts can outlast the last falling chip.
bool ListsEmpty(const TM3Game& engine, const DriverHost& host) {
    return engine.pairsList.empty() && engine.dropsList.empty() && host.drops.empty() &&
           FantomsList.empty() && FlyObjectsList.empty() && BoardEffectsList.empty() && host.bolts.empty() &&
           host.boltsAtEnd.empty();
}

// Plays the level for `frames`, then lets it come to rest. Returns the frames run.
int Play(TM3Game& engine, TM3Level& level, std::uint64_t seed, float frameDelta, int frames) {
    // Made first and so destroyed last, which keeps the false clock in place for everything below.
    FakeClocks clocks;
    FrameDelta = frameDelta;
    // The seed fixes the player's choices and the other draws from the same generator, so a
    // failing run can be played again.
    plat::SeedRandom(seed);
    m3test::ClearBoardLists();
    engine.SetLevel(&level);
    engine.ClearTempData();
    engine.MoveLevelCenterToPosition(512, 410);
    DriverHost host(engine);
    // A global pointer to a local object; it has to be cleared before this function returns.
    MainGame = &host;
    Mouse = TMouse{};
    BoardChecker check(engine, host.drops, host.cash);
    Player player(engine, host);
    int frame = 0;
    for (; frame < frames && !::testing::Test::HasFatalFailure(); ++frame) {
        // Comes before the player's turn, because Act does nothing while the host is frozen.
        if (host.frozen) Reshuffle(engine, host);
        player.Act(frame);
        player.FeedMouse();
        host.Frame(false);
        clocks.Tick();
        check.Check(frame);
    }
    // The input may stop in the middle of a drag. Resetting the mouse lets go of the button, and
    // the rest of the script is never fed.
    Mouse = TMouse{};
    const int stop = frame;
    for (; frame < stop + 600 && !::testing::Test::HasFatalFailure(); ++frame) {
        if (engine.isBoardSettled() && ListsEmpty(engine, host)) break;
        host.Frame(false);
        clocks.Tick();
        check.Check(frame);
    }
    // These are EXPECTs and not ASSERTs, so that a failure still reaches the clearing up below.
    EXPECT_TRUE(engine.isBoardSettled()) << "still busy 600 frames after the input stopped";
    EXPECT_TRUE(ListsEmpty(engine, host))
        << "something never ended: pairs " << engine.pairsList.size() << " drops " << engine.dropsList.size()
        << "+" << host.drops.size() << " phantoms " << FantomsList.size() << " flights "
        << FlyObjectsList.size() << " debris " << BoardEffectsList.size() << " bolts " << host.bolts.size()
        << "+" << host.boltsAtEnd.size();
    if (!engine.isBoardSettled())
        for (const auto& t : level.tile)
            if (t->chip && t->chip->state != M3CHIP_IDLE)
                ADD_FAILURE() << "chip at " << t->r << "," << t->c << " in state " << t->chip->state
                              << " ady " << t->chip->ady << " fly-out " << (t->chip->myFlyOut != nullptr);
    // A turn comes about every 40 frames, some 25 in a thousand. A run of 1000 frames must show
    // more than 5 actions, one of 10000 more than 50.
    EXPECT_GT(player.actions, frames / 200) << "the player hardly played";
    // The engine is shared and the level belongs to the caller, so flights, effects and pairs are
    // dropped and the level is unhooked before the host dies and the caller frees the level.
    DestroyFlyObjects();
    m3test::ClearBoardLists();
    MainGame = nullptr;
    engine.ClearPairs();
    engine.SetLevel(nullptr);
    return frame;
}

class Soak : public ::testing::Test {
protected:
    // The engine is built once for the whole suite and handed from test to test, so a test that
    // changes one of its settings must put it back. What loading prints is caught.
    static void SetUpTestSuite() {
        // The game reads "Game/" beside the program.
        ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
        qvtest::CaptureStdout out;
        engine = CreateM3GameFromData().release();
        out.finish();
    }
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
    }
    static std::unique_ptr<TM3Level> Load(const std::string& path) {
        qvtest::CaptureStdout out;
        std::unique_ptr<TM3Level> level = CreateM3Level(path, engine, 0);
        out.finish();
        return level;
    }
    static TM3Game* engine;
};
TM3Game* Soak::engine = nullptr;

// One test a stage, so each runs in its own program run beside the others.
class ShippedStage : public Soak, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedStage, EveryLevel) {
    const int s = GetParam();
    int total = 0;
    for (int l = 1; l <= kStageLevels[s - 1]; ++l) {
        SCOPED_TRACE("stage " + std::to_string(s) + " level " + std::to_string(l));
        const std::unique_ptr<TM3Level> level = Load(M3LevelPath(s, l));
        // Stage 2, level 7 plays with seed 207 and, being odd, at two frame units. No stage has a
        // hundred levels, so no two levels share a seed.
        total += Play(*engine, *level, static_cast<std::uint64_t>(100 * s + l), l % 2 ? 2.0f : 1.0f, 1000);
        level->Free();
        if (HasFatalFailure()) return;
    }
    // A thousand frames of play a level, and its rest.
    EXPECT_GE(total, 1000 * kStageLevels[s - 1]);
}
INSTANTIATE_TEST_SUITE_P(Soak, ShippedStage, ::testing::Range(1, 6));

// 8 x 8, six kinds at random without a line, creators along the top, two holes, chains, double
// chains and a chest.
std::string BusyBoard() {
    // A fixed seed, so every BusyBoardSeed test gets the same board; Play seeds again for the
    // moves.
    plat::SeedRandom(99);
    std::vector<std::vector<int>> kinds(8, std::vector<int>(8));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            do {
                // Cells are filled row by row and one is drawn again until no line runs through
                // it. Only the pair to the left and the pair above can rule out a kind, so at
                // least four of the six always fit and the loop ends.
                kinds[r][c] = plat::RandomInt(1, 6);
            } while (m3test::LineThrough(kinds, r, c));
    std::vector<std::vector<std::string>> cells(8, std::vector<std::string>(8));
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            std::string cell = ((r + c) % 5 == 0 ? "2 " : "1 ") + std::to_string(kinds[r][c]);
            if ((r * 8 + c) % 11 == 4) cell += " 1";
            if ((r * 8 + c) % 17 == 9) cell += " 2";
            if (r == 6 && c == 1) cell += " 3";
            // Comes last because a hole replaces whatever the cell was given. Cell (3, 2) has
            // index 26, which would get both a chain and a double chain from the rules above.
            if ((r == 3 && c == 2) || (r == 5 && c == 6)) cell = "0";
            cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell;
        }
    std::string creators = "creators {\ni = 8\n";
    for (int c = 0; c < 8; ++c)
        creators += "c" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
    return m3test::BoardText(m3test::Rows(cells), 8, 8, creators + "}\n");
}

class BusyBoardSeed : public Soak, public ::testing::WithParamInterface<int> {};

// Odd seeds with side falls, even ones without; seeds 3, 4, 7, 8... at two frame units a frame.
TEST_P(BusyBoardSeed, SideFallsOnAndOff) {
    const int seed = GetParam();
    qvtest::TempDir dir;
    const std::string path = dir.write("busy.txt", BusyBoard());
    // The engine outlives this test, so its own setting is kept here and restored at the end.
    const int sideFalls = engine->isSideFallAvailable;
    engine->isSideFallAvailable = seed % 2;
    const std::unique_ptr<TM3Level> level = Load(path);
    // Seeds that leave 0 or 1 when divided by four, such as 1, 4, 5 and 8, run at one frame unit;
    // 2, 3, 6 and 7 run at two. Each speed therefore meets side falls both on and off.
    Play(*engine, *level, static_cast<std::uint64_t>(seed), seed % 4 < 2 ? 1.0f : 2.0f, 10000);
    level->Free();
    engine->isSideFallAvailable = sideFalls;
}
INSTANTIATE_TEST_SUITE_P(Soak, BusyBoardSeed, ::testing::Range(1, 13));

} // namespace
