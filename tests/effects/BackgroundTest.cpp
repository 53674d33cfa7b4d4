// The backdrop framework: layers and their objects in drawing order, handles, missing pictures,
// the load and release sequences, and the choice of backdrop by stage.
#include "effects/BackClouds.h"
#include "effects/BackLayers.h"
#include "effects/BackSwaying.h"
#include "tests/effects/BackdropKit.h"
#include "tests/support/PngBytes.h"

#include <vector>

namespace {

using qvtest::Blue;
using qvtest::Green;
using qvtest::Red;

class BackgroundTest : public qvtest::BackdropWindow {
protected:
    void WriteSolid(const std::string& path, std::uint32_t argb, int w, int h) {
        base.write(path, qvtest::PngBytes(std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb),
                                          w, h, true));
    }
    // An object that paints its own picture where it stands, as the swaying kinds do.
    static BackObjectRef Still(const std::string& url, int x, int y) {
        return NewShakingObject(url, x, y, 0, 0, 0, 0);
    }
};

TEST_F(BackgroundTest, LayersDrawInOrderWithTheirObjectsBetweenThem) {
    WriteSolid("back.png", qvtest::Argb(255, 200, 0, 0), 1366, 768);
    WriteSolid("front.png", qvtest::Argb(255, 0, 0, 200), 400, 200);
    WriteSolid("a.png", qvtest::Argb(255, 0, 200, 0), 100, 100);
    WriteSolid("b.png", qvtest::Argb(255, 200, 200, 0), 100, 100);
    auto background = std::make_shared<TBackground>();
    background->AddLayer(NewBackLayer("back.png", 171, 0));
    background->AddLayer(NewBackLayer("front.png", -600, -500));
    background->AddObject(Still("a.png", 100, 100), 0);
    background->AddObject(Still("b.png", 150, 150), 0); // over a, inserted later
    background->AddObject(Still("a.png", 650, 550), 0); // under the front picture
    background->AddObject(Still("a.png", 0, 0), 7);     // no such layer: nothing
    ASSERT_EQ(background->Layers.size(), 2u);
    background->Load();
    Frame(background);
    const plat::Pixmap frame = plat::ReadFrame();
    // The full-width picture with handle (171, 0) covers -171..1195.
    for (const float x : {-171.0f, 0.0f, 1194.0f})
        EXPECT_EQ(Red(At(frame, x, 10)), 200) << x;
    EXPECT_EQ(Green(At(frame, 120, 120)), 200);
    EXPECT_EQ(Red(At(frame, 120, 120)), 0);
    EXPECT_EQ(Red(At(frame, 170, 170)), 200);
    EXPECT_EQ(Green(At(frame, 170, 170)), 200);
    // The second layer lands at minus its handle, over the first layer's objects.
    EXPECT_EQ(Blue(At(frame, 700, 600)), 200);
    EXPECT_EQ(Blue(At(frame, 599, 499)), 0);
}

TEST_F(BackgroundTest, AMissingPictureDrawsNothingOfItsOwnAndTheLayerStillDrawsItsObjects) {
    WriteSolid("a.png", qvtest::Argb(255, 0, 200, 0), 100, 100);
    auto background = std::make_shared<TBackground>();
    background->AddLayer(NewBackLayer("missing.jpg", 171, 0));
    background->AddObject(Still("missing.png", 300, 300), 0);
    background->AddObject(Still("a.png", 100, 100), 0);
    background->Load();
    Frame(background);
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_EQ(Green(At(frame, 120, 120)), 200);
    EXPECT_EQ(Green(At(frame, 320, 320)) + Red(At(frame, 320, 320)), 0);
}

TEST_F(BackgroundTest, FreeEmptiesEveryLayerThenTheBackdrop) {
    struct Counted : TBackground {
        int freed = 0;
        std::size_t layersAtFree = 99;
        void OnFree() override {
            ++freed;
            layersAtFree = Layers.size();
        }
    };
    auto background = std::make_shared<Counted>();
    background->AddLayer(NewBackLayer("x.png", 0, 0));
    const BackLayerRef layer = background->Layers[0];
    background->AddObject(Still("a.png", 0, 0), 0);
    background->Load();
    background->Free();
    EXPECT_EQ(background->freed, 1);
    EXPECT_EQ(background->layersAtFree, 0u);
    EXPECT_TRUE(layer->Objects.empty());
    EXPECT_FALSE(layer->back);
}

// Stage walks: the backdrop is rebuilt only on a change of stage; outside 1 to 5 there is none,
// and a freed backdrop is never drawn again.
TEST_F(BackgroundTest, TheStageChoosesTheBackdropAndAStageOutsideTheFiveLeavesNone) {
    qvtest::CopyBackdropData(base);
    BackgroundRef background;
    int last = 0;
    PrepareBackground(background, last, 6); // none yet, none made
    EXPECT_FALSE(background);
    EXPECT_EQ(last, 6);
    DrawBackground(background);

    PrepareBackground(background, last, 1);
    ASSERT_TRUE(dynamic_cast<TGiantsBackground*>(background.get()));
    const TBackground* first = background.get();
    PrepareBackground(background, last, 1); // a replay keeps it running
    EXPECT_EQ(background.get(), first);

    PrepareBackground(background, last, 2);
    ASSERT_TRUE(dynamic_cast<TWaterBackground*>(background.get()));
    Frame(background);
    EXPECT_FALSE(FishList.empty());

    // Leaving the five: the water backdrop is freed and not drawn, so no fish swim over nothing.
    PrepareBackground(background, last, 6);
    EXPECT_FALSE(background);
    EXPECT_TRUE(FishList.empty());
    for (int i = 0; i < 3; ++i)
        Frame(background);
    EXPECT_TRUE(FishList.empty());
    EXPECT_TRUE(BubblesList.empty());

    PrepareBackground(background, last, 2);
    EXPECT_TRUE(dynamic_cast<TWaterBackground*>(background.get()));
    EXPECT_EQ(last, 2);

    const struct {
        int stage;
        const std::type_info* type;
    } kinds[] = {{1, &typeid(TGiantsBackground)},
                 {2, &typeid(TWaterBackground)},
                 {3, &typeid(TCloudBackground)},
                 {4, &typeid(TColosBackground)},
                 {5, &typeid(TVarnBackground)}};
    for (const auto& kind : kinds) {
        const BackgroundRef made = NewStageBackground(kind.stage);
        ASSERT_TRUE(made);
        EXPECT_EQ(typeid(*made), *kind.type) << kind.stage;
    }
    for (const int outside : {0, -1, 6, 100})
        EXPECT_FALSE(NewStageBackground(outside)) << outside;
}

} // namespace

namespace {

// The giant is required: without its figure the game cannot show stage 1 and ends.
TEST(GiantLayerDeathTest, AMissingFigureEndsTheProgram) {
    const qvtest::TempDir dir;
    const std::string saved = BDIR;
    BDIR = dir.path() + "/";
    EXPECT_EXIT(NewGiantLayer()->Load(), testing::ExitedWithCode(255), "Error reading from stream");
    BDIR = saved;
}

} // namespace
