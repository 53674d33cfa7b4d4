// The water backdrop's fish and bubbles: spawning, paths and steps at frame delta 1 and 2, the
// walk that loses a fish, the bursts from the emitter file.
#include "platform/System.h"
#include "tests/effects/BackdropKit.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

using qvtest::BackdropWindow;
using qvtest::ShippedBackdrop;

// Fish and bubbles moved without pictures.
class FishTest : public BackdropWindow {
protected:
    // Moves the clock by fd frames of 1/60 s, cut to whole milliseconds after adding a half: 17
    // for fd 1, 33 for fd 2. It only sets the time and FrameDelta, so a test must still call
    // update or draw itself.
    void Step(float fd) {
        now += static_cast<int>(fd * 1000.0f / 60.0f + 0.5f);
        FrameDelta = fd;
    }
    // Texts of the message boxes raised during a test, kept so that a test can count them and
    // search their words.
    std::vector<std::string> boxes;
    void SetUp() override {
        BackdropWindow::SetUp();
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        plat::SetMessageBoxSinkForTests([this](std::string_view text) { boxes.emplace_back(text); });
    }
    void TearDown() override {
        plat::SetMessageBoxSinkForTests({});
        BackdropWindow::TearDown();
    }
};

TEST_F(ShippedBackdrop, TheFirstFrameSpawnsASchoolASlowFishABigFishAndABurst) {
    const BackgroundRef water = Loaded(2);
    Frame(water);
    int school = 0, slow = 0, big = 0;
    // IsSlow is asked first, so a slow fish counts as slow whatever its isBig says.
    for (const FishRef& fish : FishList)
        (fish->IsSlow() ? slow : fish->isBig ? big : school) += 1;
    EXPECT_EQ(school, 10);
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(big, 1);
    EXPECT_GE(BubblesList.size(), 8u);
    EXPECT_LE(BubblesList.size(), 16u);
    // The burst starts at one of the shipped emitters on the sea floor.
    const auto& water2 = dynamic_cast<const TWaterBackground&>(*water);
    ASSERT_EQ(water2.bubbleDim.size(), 6u);
    bool atEmitter = false;
    // Only the first bubble is compared, by StartX and y, and it has to match both numbers of the
    // same emitter.
    for (const DimRef& d : water2.bubbleDim)
        atEmitter = atEmitter || (BubblesList.front()->StartX == d->x && BubblesList.front()->y == d->y);
    EXPECT_TRUE(atEmitter);
    water->Free();
    EXPECT_TRUE(FishList.empty());
    EXPECT_TRUE(BubblesList.empty());
}

// The fish and bubble pictures load on the first water backdrop of the run and are kept; a
// freed backdrop only empties the lists.
TEST_F(ShippedBackdrop, FishPicturesLoadOncePerRun) {
    const BackgroundRef first = Loaded(2);
    const plat::Image* fish = FishImages[0].get();
    const plat::Image* bubble = BubbleImage.get();
    // Both pointers must be set here, since two nulls would pass the equality checks below.
    ASSERT_TRUE(fish);
    ASSERT_TRUE(bubble);
    first->Free();
    EXPECT_EQ(FishImages[0].get(), fish);
    const BackgroundRef second = Loaded(2);
    EXPECT_EQ(FishImages[0].get(), fish);
    EXPECT_EQ(BubbleImage.get(), bubble);
    // Unlike the pictures, the emitter points belong to each backdrop, so the second one has six
    // of its own.
    EXPECT_EQ(dynamic_cast<const TWaterBackground&>(*second).bubbleDim.size(), 6u);
    second->Free();
}

TEST_F(FishTest, SchoolsStartOffOneSideTogether) {
    // The starts are random, so many schools are tried. Clearing first keeps the count at exactly
    // ten.
    for (int school = 0; school < 40; ++school) {
        TFish::Clear();
        TFish::GenerateLawica();
        ASSERT_EQ(FishList.size(), 10u);
        std::set<int> shapes;
        std::set<float> directions;
        for (const FishRef& fish : FishList) {
            shapes.insert(fish->FuncType);
            directions.insert(fish->MoveSgn);
            // The two start bands mirror each other about x 533: -500 pairs with 1566 and -268
            // with 1334. With a dist of 1760, a fish starting at -268 ends at 1492, beyond the
            // other side's band start.
            if (fish->MoveSgn > 0) {
                EXPECT_GE(fish->x, -500);
                EXPECT_LE(fish->x, -268);
            } else {
                EXPECT_GE(fish->x, 1334);
                EXPECT_LE(fish->x, 1566);
            }
            EXPECT_GE(fish->y, 100);
            EXPECT_LE(fish->y, 300);
            EXPECT_EQ(fish->dist, 1760);
            EXPECT_EQ(fish->H, 96);
        }
        // A set keeps equal values once, so a size of 1 means that all ten fish share the value.
        EXPECT_EQ(shapes.size(), 1u);
        EXPECT_EQ(directions.size(), 1u);
    }
}

TEST_F(FishTest, FishFollowTheirWaveByTheFrameDelta) {
    auto fish = std::make_shared<TFish>();
    fish->startX = -400;
    fish->startY = 200;
    fish->dist = 1760;
    fish->H = 96;
    fish->MoveSgn = 1;
    fish->FuncType = 0;
    // A time far beyond the test's clock, so the fish lets out no bubbles during the walk.
    fish->NextBubble = 1 << 30;
    // Wave 0 is at its full height H halfway along: x is -400 + 1760 / 2 = 480 and y is 200 + 96 =
    // 296.
    const plat::Vec2 mid = fish->PathAt(0.5f);
    EXPECT_NEAR(mid.x, -400 + 880, 1e-3f);
    EXPECT_NEAR(mid.y, 200 + 96, 1e-3f);
    for (const float fd : {1.0f, 2.0f}) {
        fish->p = 0;
        fish->speed = 0.002f;
        // The fish is alone in the list, so an empty list means it has finished. The frame cap
        // below ends the loop if it never does.
        FishList = {fish};
        int frames = 0;
        while (!FishList.empty() && frames < 5000) {
            Step(fd);
            const float before = fish->p;
            fish->update();
            // The last step is cut short at the end of the path, so only steps that leave the fish
            // in the list are compared. At frame delta 1 such a step is 0.002 x 0.3 = 0.0006.
            if (!FishList.empty()) {
                EXPECT_NEAR(fish->p - before, 0.002f * fd * 0.3f, 1e-6f);
            }
            ++frames;
        }
        // 1 / (0.002 x 0.3) frame units.
        EXPECT_NEAR(frames * fd, 1667, 2 * fd) << fd;
        EXPECT_FLOAT_EQ(fish->x, -400 + 1760);
    }
}

TEST_F(FishTest, TheSlowFishRisesAsItSwimsLeftWithoutTheSpeedFactor) {
    for (const float fd : {1.0f, 2.0f}) {
        TFish::Clear();
        TFish::AddSecondFish();
        ASSERT_EQ(FishList.size(), 1u);
        // The cast to a reference throws if the fish is of another type, which fails the test.
        auto& fish = dynamic_cast<TFish2&>(*FishList.front());
        EXPECT_EQ(fish.MoveSgn, -1);
        EXPECT_GE(fish.y, 560);
        EXPECT_LE(fish.y, 730);
        EXPECT_GE(fish.ms, 0.05f);
        EXPECT_LT(fish.ms, 0.1f);
        ASSERT_EQ(fish.trasa.size(), 1u);
        // Taken before the draw, because draw also moves the fish and lowers startY.
        const float startY = fish.startY, speed = fish.speed;
        Step(fd);
        fish.draw();
        // One step is the whole speed times the frame delta, without the 0.3 that slows the school
        // fish.
        EXPECT_NEAR(fish.p, speed * fd, 1e-7f);
        EXPECT_NEAR(fish.startY, startY - fish.ms * fd, 1e-4f);
        // Drawn unmirrored and about level: its picture faces left.
        EXPECT_EQ(plat::CurrentPen().scale.x, 1);
        // The remainder brings an angle into -180 to 180, so 350 counts as -10 and passes as
        // nearly level.
        EXPECT_NEAR(std::remainder(plat::CurrentPen().rotation, 360.0f), 0, 30);
    }
}

// A right-facing picture mirrored for a fish swimming left, level either way.
TEST_F(FishTest, SchoolFishAreMirroredWhenSwimmingLeft) {
    for (const float sgn : {1.0f, -1.0f}) {
        auto fish = std::make_shared<TFish>();
        fish->startX = 600;
        fish->startY = 200;
        fish->dist = 1760;
        // No wave height makes the path a straight level line, so the rotation can be held to a
        // tight tolerance in both directions.
        fish->H = 0;
        fish->scale = 0.75f;
        fish->MoveSgn = sgn;
        fish->speed = 0.002f;
        fish->NextBubble = 1 << 30;
        FishList = {fish};
        Step(1);
        fish->draw();
        EXPECT_EQ(plat::CurrentPen().scale.x, 0.75f * sgn);
        EXPECT_NEAR(std::remainder(plat::CurrentPen().rotation, 360.0f), 0, 1e-3f);
    }
}

TEST_F(FishTest, AFishThatFinishesIsDrawnOnceMoreAndTheWalkGoesOn) {
    // These references keep the finished fish alive after the list drops it, so its last position
    // can still be read.
    std::vector<std::shared_ptr<TFish>> fish;
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_shared<TFish>();
        f->dist = 1760;
        f->MoveSgn = 1;
        f->speed = 0.002f;
        // The middle fish is 0.0001 from its end and one step is 0.0006, so it finishes in this
        // pass while its neighbours go from 0.2 to 0.2006.
        f->p = i == 1 ? 0.9999f : 0.2f;
        f->NextBubble = 1 << 30;
        fish.push_back(f);
        FishList.push_back(f);
    }
    Step(1);
    TFish::DrawAll();
    EXPECT_EQ(FishList.size(), 2u);
    EXPECT_EQ(fish[1]->p, 1);
    EXPECT_FLOAT_EQ(fish[1]->x, 1760); // it moved to its end on its last frame
    // This fish stands after the removed one, so it shows that the removal did not end the walk or
    // skip its neighbour.
    EXPECT_GT(fish[2]->p, 0.2f);
    EXPECT_GT(fish[0]->p, 0.2f);
}

TEST_F(FishTest, BubblesWaitTheirTurnDriftRiseAndLeave) {
    TWaterBackground water;
    // A single emitter fixes the start of the whole burst, so the y of 700 checked below is
    // certain.
    water.bubbleDim = {NewDim(430, 700, 0, 0)};
    const int t = AppMilliSecs();
    // Sets the burst due at the present time, so the next update releases it.
    water.NextBubblesTime = t;
    water.UpdateBubbles();
    const std::size_t count = BubblesList.size();
    ASSERT_GE(count, 8u);
    ASSERT_LE(count, 16u);
    int i = 1;
    for (const BubbleRef& b : BubblesList)
        EXPECT_EQ(b->waitTime, t + 100 * i++);
    // Until its time a bubble neither moves nor shows.
    const BubbleRef first = BubblesList.front();
    first->ax = 2;
    first->MaxX = 6;
    // This step takes 17 ms, less than the first bubble's wait of 100 ms.
    Step(1);
    TBubble::DrawAll();
    EXPECT_EQ(first->y, 700);
    now += 100;
    int slowedOn = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        Step(1);
        // Drawn on its own, so the other bubbles of the burst stay where they are.
        first->Draw();
        if (!slowedOn && first->dontAdX) slowedOn = frame;
    }
    // At 2 a frame the drift reaches MaxX 6 after three frames, so the flag shows on the fourth.
    // By the sixth the drift has nearly died away.
    EXPECT_EQ(slowedOn, 4);
    EXPECT_LT(std::fabs(first->ax), 0.1f);
    // Rising 2 a frame unit at frame delta 2: 4 a frame.
    const float y = first->y;
    Step(2);
    first->Draw();
    EXPECT_FLOAT_EQ(first->y, y - 4);
    // The longest wait is 16 x 100 = 1600 ms, so the whole burst is now free to move.
    now += 5000;
    // Rising 2 a frame from 700 to -64 takes 382 frames, so 500 leave room to spare.
    for (int frame = 0; frame < 500 && !BubblesList.empty(); ++frame) {
        Step(1);
        TBubble::DrawAll();
        for (const BubbleRef& b : BubblesList)
            EXPECT_GE(b->y, -64 - 2);
    }
    EXPECT_TRUE(BubblesList.empty());
}

TEST_F(FishTest, TheEmitterFileGivesPointsQuotedAndAMissingFileGivesNone) {
    base.write("data/effects/bubles-1.txt", "Dim = \"430,758\"\nDim = \"-110,752\"\n");
    TWaterBackground quoted;
    quoted.OnLoad();
    ASSERT_EQ(quoted.bubbleDim.size(), 2u);
    EXPECT_EQ(quoted.bubbleDim[0]->x, 430);
    EXPECT_EQ(quoted.bubbleDim[0]->y, 758);
    EXPECT_EQ(quoted.bubbleDim[1]->x, -110);

    base.write("data/effects/bubles-1.txt", "Dim = 430,758\n");
    TWaterBackground unquoted;
    unquoted.OnLoad();
    ASSERT_EQ(unquoted.bubbleDim.size(), 1u);
    // Without quotes the line still makes a point, but its y reads as 0.
    EXPECT_EQ(unquoted.bubbleDim[0]->y, 0);

    std::filesystem::remove(base / "data/effects/bubles-1.txt");
    TWaterBackground missing;
    missing.OnLoad();
    EXPECT_TRUE(missing.bubbleDim.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("bubles-1.txt"), std::string::npos);
    // A burst is due at once, so the empty list below comes from having no emitters and not from
    // waiting.
    missing.NextBubblesTime = 0;
    missing.UpdateBubbles();
    EXPECT_TRUE(BubblesList.empty());
    // The fish still let out their bubbles.
    TFish::GenerateLawica();
    // After 4001 ms each of the ten fish is due, and one pass gives one bubble from each.
    now += 4001;
    TFish::DrawAll();
    EXPECT_EQ(BubblesList.size(), 10u);
}

} // namespace
