// The boss on its own, on small figures of the test's own and on the shipped five: its clock, its
// wounds and death, its shaking, its face, its bar and its kinds.
#include "tests/screens/MainGameWorld.h"

#include "App/config/Tunables.h"
#include "match3/M3Lightning.h"
#include "tests/anim/FigureFixture.h"

#include <cmath>

namespace {

using animtest::Anim;
using animtest::Node;
using animtest::Pose;

class MonsterUnit : public mgtest::World {
protected:
    void SetUp() override {
        World::SetUp();
        FrameDelta = 1;
        // The screen stays out of the way: a dying boss hands no win to a level not in play.
        mg().State = MG_LOSE;
        mg().BoltsAtEnd.clear();
    }
    void TearDown() override {
        mg().BoltsAtEnd.clear();
        World::TearDown();
    }
    // A figure of a body and, with `angry`, an "ANGRY" face over it, animation 0 from 0 to 1.
    std::string Figure(bool angry) {
        Node root{"root", 0, {Pose{0, 0, 0, 1, 1, 1, -1, 0, 0, "rest"}}, {}};
        root.children.push_back({"body", 1, {Pose{0, 0, 0, 1, 1, 1, 0, 20, 10, ""}}, {}});
        std::vector<animtest::Picture> pictures{{"body.png", animtest::kRed}};
        if (angry) {
            root.children.push_back({"Angry", 2, {Pose{0, 0, 0, 1, 1, 1, 1, 20, 10, ""}}, {}});
            pictures.push_back({"angry.png", animtest::kGreen});
        }
        const std::string folder = std::string(angry ? "angry" : "calm") + std::to_string(++made);
        return animtest::WriteFigure(dir, folder, root, pictures, {Anim{"idle", {0, 0}, {0, 1}}}) +
               "vectors.avo";
    }
    std::unique_ptr<TMonster> Make(bool angry, int hp = 6) {
        return std::make_unique<TMonster>(5, Figure(angry), 0.7f, hp, 5);
    }
    // n frames of 16 ms at frame delta 1, the monster updated in each.
    void Updates(TMonster& m, int n) {
        for (int i = 0; i < n; ++i) {
            now += 16;
            m.Update();
        }
    }
    static bool FaceShown(const TMonster& m) { return m.Angry && m.Angry->isImageDisabled == 0; }
    // Frames until the face hides, in ms of the game clock; -1 when it never did within 200.
    int MsUntilFaceHides(TMonster& m) {
        const int start = AppMilliSecs();
        for (int i = 0; i < 200; ++i) {
            if (!FaceShown(m)) return AppMilliSecs() - start;
            Updates(m, 1);
        }
        return -1;
    }

    qvtest::TempDir dir;
    int made = 0;
};

TEST_F(MonsterUnit, ShowsUpThenAttacksOnItsClockAndEachWoundPutsTheAttackOff) {
    const auto m = Make(true);
    const int t = AppMilliSecs();
    m->Reset();
    EXPECT_EQ(m->y, 1060);
    EXPECT_EQ(m->AttackTime, t + 15000);
    int frame = 0;
    while (m->State == 0 && frame < 500) {
        Updates(*m, 1);
        ++frame;
    }
    EXPECT_EQ(frame, 102);
    EXPECT_FLOAT_EQ(m->y, 668);
    // A wound 14 s after the start puts the attack 15 s after the wound.
    while (AppMilliSecs() < t + 14000)
        Updates(*m, 1);
    const int wound = AppMilliSecs();
    m->Hit(1);
    EXPECT_EQ(m->AttackTime, wound + 15000);
    while (AppMilliSecs() <= wound + 15000 - 16) {
        Updates(*m, 1);
        ASSERT_TRUE(mg().BoltsAtEnd.empty()) << "attacked before its time";
    }
    // The base kind has no bolt of its own: the attack shows in its face and its next time.
    Updates(*m, 2);
    EXPECT_GE(m->AttackTime, wound + 30000);
    EXPECT_TRUE(FaceShown(*m));
}

TEST_F(MonsterUnit, TheSixthWoundKillsTwoFramesLaterAndTheBossSinksAfterItsTremor) {
    const auto m = Make(true);
    m->Reset();
    Updates(*m, 110);
    ASSERT_EQ(m->State, 1);
    for (int i = 0; i < 6; ++i) {
        m->Hit(1);
        Updates(*m, 3);
    }
    // The bar's value walks down half a point a frame: the last point is gone two frames later.
    EXPECT_EQ(m->State, 2);
    m->Hit(1);
    EXPECT_EQ(m->HitPoints, 0);
    const int died = m->DelayTime - 2000;
    // It trembles in place until its delay, then sinks back to where it rose from.
    while (AppMilliSecs() < m->DelayTime - 16) {
        Updates(*m, 1);
        ASSERT_NEAR(m->y, 668, 0.01f);
    }
    EXPECT_GE(AppMilliSecs(), died + 1984);
    Updates(*m, 203);
    EXPECT_FLOAT_EQ(m->per, 1);
    EXPECT_FLOAT_EQ(m->y, 1060);
    EXPECT_TRUE(FaceShown(*m)) << "a dead boss keeps its angry face";
    // The level was no longer in play when the sinking ended: it wins nothing.
    Updates(*m, 10);
    EXPECT_EQ(mg().State, MG_LOSE);
}

TEST_F(MonsterUnit, AFigureWithoutAFaceFightsAndDiesNamingTheMissingNodeOnce) {
    qvtest::CaptureStdout out;
    const auto m = Make(false);
    EXPECT_EQ(m->Angry, nullptr);
    m->Reset();
    Updates(*m, 110);
    m->Atack();
    for (int i = 0; i < 6; ++i) {
        m->Hit(1);
        Updates(*m, 2);
    }
    Updates(*m, 400);
    m->Reset();
    EXPECT_EQ(m->State, 0);
    const std::string text = out.finish();
    const std::string line = "has no node \"ANGRY\"";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line), text.rfind(line)) << text;
    EXPECT_NE(text.find("calm"), std::string::npos) << "the line names the figure's folder";
}

TEST_F(MonsterUnit, AResetAfterADeathHidesTheFaceAgainAfterAWound) {
    const auto m = Make(true);
    m->Reset();
    Updates(*m, 110);
    m->Hit(10000);
    Updates(*m, 30);
    ASSERT_EQ(m->State, 2);
    m->Reset();
    EXPECT_FALSE(FaceShown(*m));
    Updates(*m, 110);
    m->Hit(1);
    ASSERT_TRUE(FaceShown(*m));
    const int ms = MsUntilFaceHides(*m);
    EXPECT_GE(ms, 600);
    EXPECT_LE(ms, 1016);
}

TEST_F(MonsterUnit, TheFaceOfAnAttackHidesAfterItsTime) {
    const auto m = Make(true);
    m->Reset();
    Updates(*m, 110);
    for (int i = 0; i < 10; ++i) {
        m->Atack();
        const int ms = MsUntilFaceHides(*m);
        EXPECT_GE(ms, 1300);
        EXPECT_LE(ms, 1716);
    }
}

TEST_F(MonsterUnit, AShakeSwingsSevenTimesThenRests) {
    const auto m = Make(true);
    EXPECT_EQ(m->ShakeOffset().x, 0);
    EXPECT_EQ(m->ShakeOffset().y, 0);
    m->Shake(5, 0.3f, 0);
    int swings = 0, last = m->eCount;
    float largest = 0;
    for (int frame = 1; frame <= 1056; ++frame) {
        m->UpdateZatrzas();
        if (m->eCount != last) ++swings;
        last = m->eCount;
        const plat::Vec2 d = m->ShakeOffset();
        largest = std::max(largest, std::abs(d.x) + std::abs(d.y));
        EXPECT_LE(std::abs(d.x), 10.001f);
        if (frame >= 56) {
            ASSERT_EQ(std::abs(d.x) + std::abs(d.y), 0) << "frame " << frame;
        }
    }
    EXPECT_EQ(swings, 7);
    EXPECT_EQ(m->eCount, 0);
    EXPECT_GT(largest, 0);
}

TEST_F(MonsterUnit, HitPointsOfNothingOrBelowDrawAnEmptyBarAndStillDie) {
    for (const int hp : {0, -3}) {
        const auto m = Make(true, hp);
        m->Reset();
        Updates(*m, 2);
        // Hit points below nothing fall to nothing at the first wound.
        if (hp < 0) {
            EXPECT_EQ(m->State, 0) << hp;
            m->Hit(1);
            Updates(*m, 2);
        }
        EXPECT_EQ(m->State, 2) << hp;
        EXPECT_EQ(m->HitPointsRatio(), 0) << hp;
        for (int i = 0; i < 30; ++i) {
            m->Draw();
            ASSERT_TRUE(std::isfinite(m->CurrP)) << hp;
            ASSERT_GE(m->CurrP, 0) << hp;
        }
    }
}

TEST_F(MonsterUnit, ChipsAimWithinReachOfTheRootWhateverTheSway) {
    const auto m = Make(true);
    m->Reset();
    Updates(*m, 110);
    m->MoveX = 64;
    for (int i = 0; i < 1000; ++i) {
        const plat::Vec2 p = m->GetRandHitDim();
        ASSERT_LE(std::hypot(p.x - 512, p.y - m->y), 64.01f);
    }
}

// The bar rises with the boss and sinks with it, its left edge half its width left of the root; its
// fill is cut to the share of hit points the bar shows.
TEST_F(MonsterUnit, TheBarFollowsTheBossAndShowsItsShare) {
    const auto m = Make(true);
    m->Reset();
    m->y = 5000; // the figure out of sight
    m->CurrHitPoints = 3;
    struct Case {
        int state;
        float per;
        int top;
    } const cases[] = {{1, 1, 700}, {0, 0.9f, 720}, {2, 0.15f, 730}};
    for (const Case& c : cases) {
        m->State = c.state;
        m->per = c.per;
        m->CurrP = 0.5f;
        plat::Clear(0, 0, 0);
        m->DrawBar();
        const plat::Pixmap shot = plat::ReadFrame();
        const plat::ViewSetup& view = plat::View();
        const auto at = [&](float vx, float vy) {
            const int px = static_cast<int>((view.origin.x + vx) * shot.width / view.resolution.x);
            const int py = static_cast<int>((view.origin.y + vy) * shot.height / view.resolution.y);
            if (px < 0 || py < 0 || px >= shot.width || py >= shot.height) return 0u;
            return shot.argb[static_cast<std::size_t>(py) * shot.width + px] & 0xFFFFFFu;
        };
        const float top = static_cast<float>(c.top);
        SCOPED_TRACE(c.top);
        EXPECT_EQ(at(512, top - 1.5f), 0u);
        EXPECT_NE(at(512, top + 2.5f), 0u);
        EXPECT_EQ(at(512, top + 27.5f), 0u);
        EXPECT_EQ(at(359.5f, top + 13), 0u);
        EXPECT_NE(at(364.5f, top + 13), 0u);
        EXPECT_NE(at(659.5f, top + 13), 0u);
        EXPECT_EQ(at(664.5f, top + 13), 0u);
        // Half the fill's 288 pixels: red up to x 362 + 6 + 144, the frame's dark well after.
        const std::uint32_t filled = at(362 + 6 + 140, top + 13), empty = at(362 + 6 + 150, top + 13);
        EXPECT_GT((filled >> 16) & 0xFF, 120u);
        EXPECT_LT((empty >> 16) & 0xFF, 80u);
    }
}

// The shipped tunables give every fight an end: bosses that can die, bars that move.
TEST_F(MonsterUnit, TheShippedFightTunablesLetEveryFightEnd) {
    for (const int hp : {CollosusHP, GriffinAresHP, GriffinHP, KrakenHP, KronosHP})
        EXPECT_GE(hp, 1);
    for (const int power : {CollosusAttackPower, GriffinAresAttackPower, GriffinAttackPower,
                            KrakenAttackPower, KronosAttackPower})
        EXPECT_GE(power, 1);
    EXPECT_GT(EnemyHitPointsSpeed, 0);
    EXPECT_GT(PlayerHitPointsSpeed, 0);
}

// The bar's pictures as shipped, through the game's loader: the fill fits the frame's well, and the
// frame keeps above the lower panel at its highest.
TEST_F(MonsterUnit, TheBarPicturesFitEachOther) {
    const plat::Image* const frame = MonsterBarImages[0].get();
    const plat::Image* const fill = MonsterBarImages[1].get();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(plat::ImageWidth(*frame), 300);
    EXPECT_EQ(plat::ImageHeight(*frame), 26);
    EXPECT_EQ(plat::ImageWidth(*fill), 288);
    EXPECT_EQ(plat::ImageHeight(*fill), 14);
    EXPECT_EQ(plat::Handle(*frame).x, 0);
    EXPECT_EQ(plat::Handle(*fill).y, 0);
}

// The five shipped bosses as the loader made them.
TEST_F(MonsterUnit, TheFiveKindsTheirFiguresFacesAndBolts) {
    struct Kind {
        int id;
        float scale;
        float originDy;
        float thick;
        int r, g, b;
    };
    const Kind kinds[] = {{1, 0.5f, 0, 1.0f, 255, 150, 50},
                          {2, 0.7f, 0, 0.3f, 150, 255, 255},
                          {3, 0.7f, 64, 0.2f, 255, 255, 255},
                          {4, 0.7f, 64, 0.5f, 0, 150, 255},
                          {5, 0.7f, 0, 0.5f, 255, 150, 0}};
    ASSERT_EQ(AllMonsters.size(), 5u);
    for (const Kind& k : kinds) {
        TMonster* const m = GetMonster(k.id);
        ASSERT_NE(m, nullptr) << k.id;
        EXPECT_EQ(AllMonsters[static_cast<std::size_t>(k.id - 1)].get(), m);
        EXPECT_EQ(m->Scale, k.scale);
        EXPECT_EQ(m->MaxHitPoints, 6);
        EXPECT_EQ(m->AttackPower, 5);
        ASSERT_NE(m->Angry, nullptr) << k.id;
        m->Reset();
        EXPECT_EQ(m->Angry->isImageDisabled, 1);
        m->y = 668;
        mg().BoltsAtEnd.clear();
        m->Atack();
        ASSERT_EQ(mg().BoltsAtEnd.size(), 1u) << k.id;
        const TLightningBolt& bolt = *mg().BoltsAtEnd[0];
        EXPECT_EQ(bolt.x1, 512);
        EXPECT_EQ(bolt.y1, 668 + k.originDy);
        EXPECT_EQ(bolt.x2, 1164);
        EXPECT_EQ(bolt.y2, 543);
        EXPECT_EQ(bolt.Monster, m);
        EXPECT_EQ(bolt.lifetime2, 1000);
        EXPECT_EQ(bolt.StartTime, AppMilliSecs() + 1500);
        EXPECT_FLOAT_EQ(bolt._thick, k.thick);
        EXPECT_EQ(bolt.red, k.r);
        EXPECT_EQ(bolt.green, k.g);
        EXPECT_EQ(bolt.blue, k.b);
        m->Reset();
    }
    const auto* colossus = dynamic_cast<TCollosus*>(GetMonster(1));
    ASSERT_NE(colossus, nullptr);
    ASSERT_NE(colossus->FaceEffect, nullptr);
    EXPECT_EQ(colossus->FaceEffect->isImageDisabled, 1);
    EXPECT_EQ(GetMonster(6), nullptr);
    EXPECT_EQ(GetMonster(0), nullptr);
}

} // namespace
