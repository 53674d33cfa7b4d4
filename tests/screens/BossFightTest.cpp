// Boss fights played through the real screen on scripted boards: the boss is wounded by the chips
// that reach it and by nothing else, it attacks on its clock and each bolt that arrives takes the
// player's hit points, and the level ends only with one of them beaten. Also pictures of each
// stage's boss over its level, to look at.
#include "tests/screens/MainGameWorld.h"

#include "App/image/VirtualScreen.h"
#include "match3/M3FlyKinds.h"
#include "match3/M3Lightning.h"

namespace {

using mgtest::LevelText;

// Kronos counting the wounds that reach him.
class RecordingKronos : public TKronos {
public:
    int hits = 0;
    void Hit(int n) override {
        ++hits;
        TKronos::Hit(n);
    }
};

// Every cell cleared from the start. Swapping (1, 2) with (2, 2) lines up three 1s on row 1;
// after the fall, swapping (3, 2) with (4, 2) lines up three more on row 3; then no move is left.
const std::vector<std::vector<std::string>> kTwoStrikes = {
    {"1 2", "1 3", "1 4"}, {"1 1", "1 1", "1 5"}, {"1 6", "1 2", "1 1"},
    {"1 1", "1 1", "1 3"}, {"1 4", "1 5", "1 1"},
};

class BossFight : public mgtest::World {
protected:
    void SetUp() override {
        World::SetUp();
        saved = std::move(AllMonsters[4]);
        auto k = std::make_unique<RecordingKronos>();
        kronos = k.get();
        AllMonsters[4] = std::move(k);
    }
    void TearDown() override {
        AllMonsters[4] = std::move(saved);
        World::TearDown();
    }
    static int AttackChipsInFlight() {
        int n = 0;
        for (const auto& o : FlyObjectsList)
            n += dynamic_cast<const TFlyAttackChip*>(o.get()) != nullptr;
        return n;
    }
    // A frame, keeping count of the attack chips that took off.
    void Watch() {
        const int before = AttackChipsInFlight();
        Frame();
        // Chips take off and land in separate frames: a take-off shows as a rise.
        const int after = AttackChipsInFlight();
        if (after > before) launched += after - before;
        // Every chip that is no longer in flight has reached the boss, and only those wound him.
        ASSERT_EQ(kronos->hits, launched - after);
        EXPECT_NE(mg().State, MG_NO_MORE_MOVES);
        if (kronos->HitPoints > 0) {
            ASSERT_NE(mg().State, MG_WIN) << "won with the boss alive";
        }
    }
    void WatchFor(int frames) {
        for (int i = 0; i < frames; ++i)
            Watch();
    }

    std::unique_ptr<TMonster> saved;
    RecordingKronos* kronos = nullptr;
    int launched = 0;
};

TEST_F(BossFight, TheChipsThatReachTheBossKillItAndOnlyThenIsTheLevelWon) {
    WriteLevel(1, 14, LevelText(kTwoStrikes, 100, "1 2 3 4 5 6"));
    // Two frame units a frame: the waits are long and the timing is not the point.
    delta = 2;
    Play(1, 14, 0, 3, true);
    ASSERT_EQ(mg().Boss, kronos);
    ASSERT_EQ(game().UnclearedTiles, 0);
    WatchFor(60);
    EXPECT_EQ(kronos->State, 1);
    Click(*cell(1, 2));
    Click(*cell(2, 2));
    WatchFor(100);
    EXPECT_EQ(launched, 3);
    EXPECT_EQ(kronos->HitPoints, 3);
    // A cleared board with the boss alive goes on.
    WatchFor(50);
    EXPECT_EQ(mg().State, MG_NORMAL);
    Click(*cell(3, 2));
    Click(*cell(4, 2));
    int frames = 0;
    while (kronos->State != 2 && frames++ < 200)
        Watch();
    EXPECT_EQ(kronos->HitPoints, 0);
    EXPECT_EQ(launched, 6);
    ASSERT_FALSE(game().isAnyMoveAvailable_SWAP()) << "the board is stuck once the boss is dead";
    // The tremor and the sinking, then the win, once.
    WatchFor(60);
    EXPECT_EQ(mg().State, MG_NORMAL);
    ASSERT_TRUE(RunUntil([&] { return mg().State != MG_NORMAL; }, 200));
    EXPECT_EQ(mg().State, MG_WIN);
    EXPECT_FLOAT_EQ(kronos->per, 1);
    ASSERT_TRUE(RunUntil([] { return Ended(); }));
    Frame(5);
    EXPECT_TRUE(SummaryShown());
    EXPECT_FALSE(LoseShown());
}

TEST_F(BossFight, EachBoltThatArrivesTakesThePlayersHitPointsUntilTheLevelIsLost) {
    WriteLevel(1, 14, LevelText(kTwoStrikes, 100, "1 2 3 4 5 6"));
    delta = 2;
    Play(1, 14, 0, 4, true);
    kronos->AttackPower = 50;
    const int reset = kronos->AttackTime - 15000;
    std::vector<int> attacks, blows;
    std::vector<int> left;
    int hp = CurrProfile->HitPoints;
    ASSERT_EQ(hp, 100);
    for (int i = 0; i < 1500 && !LoseShown(); ++i) {
        const std::size_t bolts = mg().BoltsAtEnd.size();
        Frame();
        if (mg().BoltsAtEnd.size() > bolts) attacks.push_back(AppClock);
        if (CurrProfile->HitPoints != hp) {
            blows.push_back(AppClock);
            hp = CurrProfile->HitPoints;
            left.push_back(hp);
        }
    }
    ASSERT_EQ(attacks.size(), 2u);
    ASSERT_EQ(blows.size(), 2u);
    EXPECT_EQ(left, (std::vector<int>{50, 0}));
    for (std::size_t k = 0; k < attacks.size(); ++k) {
        EXPECT_NEAR(attacks[k], reset + 15000 * static_cast<int>(k + 1), 70) << k;
        // The bolt waits 1500 ms, then its head runs to the life bar in a few frames.
        EXPECT_GE(blows[k] - attacks[k], 1500) << k;
        EXPECT_LE(blows[k] - attacks[k], 1800) << k;
    }
    EXPECT_EQ(LoseReason(), LOSE_REASON_MONSTER);
    EXPECT_FALSE(SummaryShown());
    EXPECT_EQ(kronos->hits, 0);
}

// Each stage's boss level as shipped, its boss risen and wounded, its face angry.
class BossShot : public mgtest::World {};

TEST_F(BossShot, EachStagesBossOverItsLevel) {
    OpenedGraphics.WindowWidth = 1366;
    OpenedGraphics.WindowHeight = 768;
    OpenWindowed();
    for (int stage = 1; stage <= 5; ++stage) {
        const int level = StageLevelCount(stage);
        delta = 1;
        Play(stage, level, 0, static_cast<std::uint64_t>(stage), true);
        delta = 2;
        ASSERT_NE(mg().Boss, nullptr) << stage;
        TMonster& boss = *mg().Boss;
        EXPECT_EQ(boss.id, BossIdOfLevel(stage, level));
        ASSERT_TRUE(RunUntil([&] { return boss.State == 1; }, 400)) << stage;
        // The build-up's captions gone, then a wound that shows the angry face.
        Frame(120);
        boss.Hit(2);
        Frame(15);
        const plat::Pixmap frame = plat::ReadFrame();
        const std::string path =
            std::string(QV_BINARY_DIR) + "/screenshots/boss-stage" + std::to_string(stage) + ".png";
        mgtest::fs::create_directories(mgtest::fs::path(path).parent_path());
        ASSERT_TRUE(plat::SavePixmapPng(path, frame));
        EXPECT_EQ(mg().State, MG_NORMAL);
    }
}

} // namespace
