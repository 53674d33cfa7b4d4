// Each backdrop run for a long while on the hand clock at frame delta 1 and then 6, without its
// pictures: the bands and falls keep their counts, the short-lived kinds stay bounded, and every
// position stays finite.
#include "effects/BackClouds.h"
#include "effects/BackSparks.h"
#include "effects/BackWaterFalls.h"
#include "tests/effects/BackdropKit.h"

#include <cmath>

namespace {

class BackdropSoak : public qvtest::BackdropWindow, public ::testing::WithParamInterface<int> {};

#ifdef __SANITIZE_ADDRESS__
// The first count runs at frame delta 1 and the second at 6, so this build covers 4000 + 400 * 6 =
// 6400 units of frame time, against 20000 + 2000 * 6 = 32000 in the other.
constexpr int kLong = 4000, kShort = 400;
#else
constexpr int kLong = 20000, kShort = 2000;
#endif

TEST_P(BackdropSoak, CountsHoldAndNothingRunsAway) {
    base.write("Data/effects/bubles-1.txt", "Dim = \"160,744\"\nDim = \"960,755\"\n");
    // Loading the giant ends the program when its figure cannot be read, so the figure has to be
    // in place before Loaded runs.
    animtest::WriteFigure(base, "gfx/backgrounds/Giants/Giant", animtest::ThreeNodes(),
                          {{"red.png", animtest::kRed}}, {{"swing", {0, 2}, {0, 1}}});
    const BackgroundRef background = Loaded(GetParam());
    ASSERT_TRUE(background);
    // What each object starts with and must keep.
    struct Kept {
        // The lambdas stored here capture nothing, so a plain function pointer holds them. Each
        // casts back to the kind its object was found as and must stay paired with it.
        std::size_t (*count)(TBackObject&);
        TBackObject* object;
        std::size_t start;
    };
    std::vector<Kept> kept;
    // Plain pointers into the layers' objects, good only until Free empties the layers.
    std::vector<TWaterSparks*> sparks;
    std::vector<TFogBox*> fogs;
    for (const BackLayerRef& layer : background->Layers)
        for (const BackObjectRef& object : layer->Objects) {
            if (auto* band = dynamic_cast<TCloudObject*>(object.get()))
                kept.push_back({[](TBackObject& o) { return dynamic_cast<TCloudObject&>(o).List.size(); },
                                band, band->List.size()});
            if (auto* fall = dynamic_cast<TWaterFallBack*>(object.get()))
                kept.push_back({[](TBackObject& o) { return dynamic_cast<TWaterFallBack&>(o).list.size(); },
                                fall, fall->list.size()});
            if (auto* s = dynamic_cast<TWaterSparks*>(object.get())) sparks.push_back(s);
            if (auto* f = dynamic_cast<TFogBox*>(object.get())) fogs.push_back(f);
        }
    std::size_t mostFish = 0, mostBubbles = 0;
    for (int frame = 0; frame < kLong + kShort; ++frame) {
        Frame(background, frame < kLong ? 1.0f : 6.0f);
        for (const Kept& k : kept)
            ASSERT_EQ(k.count(*k.object), k.start) << frame;
        // The limit grows with the object's own ile: with ile 3 the list may hold 33.
        for (const TWaterSparks* s : sparks)
            ASSERT_LE(static_cast<int>(s->list.size()), 11 * s->ile) << frame;
        for (const TFogBox* f : fogs)
            ASSERT_LE(f->list.size(), 120u) << frame;
        mostFish = std::max(mostFish, FishList.size());
        mostBubbles = std::max(mostBubbles, BubblesList.size());
        // Positions are sampled on frame 0 and each 97th after it, while the counts above are
        // checked on each frame.
        if (frame % 97 == 0) {
            for (const FishRef& fish : FishList)
                ASSERT_TRUE(std::isfinite(fish->x) && std::isfinite(fish->y) && std::isfinite(fish->r))
                    << frame;
            for (const BubbleRef& bubble : BubblesList)
                ASSERT_TRUE(std::isfinite(bubble->x) && std::isfinite(bubble->y)) << frame;
        }
    }
    EXPECT_LE(mostFish, 80u);
    EXPECT_LE(mostBubbles, 600u);
    // Without these lower limits the upper ones would also pass on lists that stayed empty.
    if (GetParam() == 2) {
        EXPECT_GT(mostFish, 10u);
        EXPECT_GT(mostBubbles, 8u);
    }
    background->Free();
    // Both lists live outside the backdrop, so leftovers would carry over into the next stage's
    // run.
    EXPECT_TRUE(FishList.empty());
    EXPECT_TRUE(BubblesList.empty());
}

INSTANTIATE_TEST_SUITE_P(Stages, BackdropSoak, ::testing::Range(1, 6));

} // namespace
