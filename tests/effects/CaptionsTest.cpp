#include "effects/Captions.h"
#include "App/base/Paths.h"
#include "App/config/Settings.h"
#include "App/shell/Control.h"
#include "App/sound/Sound.h"
#include "effects/CaptionsLoader.h"
#include "platform/Random.h"
#include "tests/effects/EffectKit.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Stands in for catalogue entry 20 and counts how often it is asked to play.
class CountingSound : public TAppSound {
public:
    void Play(float volume, float, float) override {
        ++plays;
        lastVolume = volume;
    }
    int plays = 0;
    float lastVolume = 0;
};

class Captions : public ::testing::Test {
protected:
    void SetUp() override {
        FrameDelta = 1;
        CaptionsList.clear();
        sound->id = 20;
        savedSounds = GlobalSnd.Sounds;
        GlobalSnd.Sounds = {sound};
        Settings.SoundOn = 1;
    }
    void TearDown() override {
        CaptionsList.clear();
        GlobalSnd.Sounds = savedSounds;
        CaptionImages = {};
    }
    bool Listed(const CaptionRef& c) const {
        return std::find(CaptionsList.begin(), CaptionsList.end(), c) != CaptionsList.end();
    }
    // One frame of `ms` milliseconds.
    void Frame(int ms) {
        clock.Advance(ms);
        DrawCaptions();
    }

    qvtest::HandClock clock;
    std::shared_ptr<CountingSound> sound = std::make_shared<CountingSound>();
    std::vector<AppSoundRef> savedSounds;
};

// A level start, in frames of 16 ms: get ready from 750 to 3750, go from 3000 to 5000 with its
// sound once, at 4000.
TEST_F(Captions, LevelStartSchedule) {
    ShowBeginCaptions();
    ASSERT_EQ(CaptionsList.size(), 2u);
    const CaptionRef ready = CaptionsList.front(), go = CaptionsList.back();
    const int start = clock.Elapsed();
    int readyBegan = -1, readyGone = -1, goBegan = -1, goGone = -1, soundAt = -1;
    while (clock.Elapsed() - start < 5200) {
        Frame(16);
        const int t = clock.Elapsed() - start;
        if (readyBegan < 0 && ready->begun) readyBegan = t;
        if (goBegan < 0 && go->begun) goBegan = t;
        if (readyGone < 0 && !Listed(ready)) readyGone = t;
        if (goGone < 0 && !Listed(go)) goGone = t;
        if (soundAt < 0 && sound->plays > 0) soundAt = t;
        if (!ready->begun) {
            EXPECT_FLOAT_EQ(ready->per, 0);
        }
    }
    EXPECT_TRUE(readyBegan >= 750 && readyBegan < 766) << readyBegan;
    EXPECT_TRUE(readyGone > 3750 && readyGone <= 3750 + 32) << readyGone;
    EXPECT_TRUE(goBegan >= 3000 && goBegan < 3016) << goBegan;
    EXPECT_TRUE(soundAt >= 4000 && soundAt <= 4032) << soundAt;
    EXPECT_TRUE(goGone > 5000 && goGone <= 5000 + 48) << goGone;
    EXPECT_EQ(sound->plays, 1);
    EXPECT_FLOAT_EQ(sound->lastVolume, 1);
}

struct Phase {
    float per;
    float x, alpha, scale, rot;
};

// Sets a caption's progress and runs its phases once.
template <class Caption> std::shared_ptr<Caption> At(float per) {
    auto c = std::make_shared<Caption>();
    c->per = per;
    c->update();
    return c;
}

TEST_F(Captions, GetReadySlidesThrough) {
    const Phase phases[] = {{0, -488, 0, 1, 0},
                            {0.25f, 462, 1, 1, 0},
                            {0.5f, 512, 1, 1, 0},
                            {0.75f, 562, 1, 1, 0},
                            {1, 1512, 0, 1, 0}};
    for (const Phase& p : phases) {
        const auto c = At<TBeginCaption>(p.per);
        EXPECT_NEAR(c->x, p.x, 0.01f) << p.per;
        EXPECT_NEAR(c->alpha, p.alpha, 1e-5f) << p.per;
        EXPECT_FLOAT_EQ(c->scalex, p.scale);
    }
}

TEST_F(Captions, GoSpinsInAndOut) {
    const Phase phases[] = {{0, 512, 0, 0.25f, 0}, {0.5f, 512, 1, 1, 1440}, {1, 512, 0, 0.25f, 0}};
    for (const Phase& p : phases) {
        const auto c = At<TBeginGoCaption>(p.per);
        EXPECT_NEAR(c->alpha, p.alpha, 1e-5f) << p.per;
        EXPECT_NEAR(c->scalex, p.scale, 1e-5f) << p.per;
        EXPECT_NEAR(c->rot, p.rot, 1e-3f) << p.per;
        EXPECT_FLOAT_EQ(c->y, 383.5f); // risen by one frame's step
    }
    EXPECT_EQ(sound->plays, 0);
}

// A frame that carries Go from its first phase past the settling one plays no sound.
TEST_F(Captions, GoSoundNeedsAFrameInItsWindow) {
    auto go = std::make_shared<TBeginGoCaption>();
    go->per = 0.45f;
    go->update();
    go->per = 0.75f;
    go->update();
    EXPECT_EQ(sound->plays, 0);
    go->per = 0.45f;
    go->update();
    for (const float per : {0.55f, 0.6f, 0.65f}) {
        go->per = per;
        go->update();
    }
    EXPECT_EQ(sound->plays, 1);
}

TEST_F(Captions, CompletedPulses) {
    const Phase phases[] = {
        {0, 512, 0, 1.25f, 0}, {0.165f, 512, 0.7071f, 0.75f, 0}, {0.33f, 512, 1, 1.25f, 0}};
    for (const Phase& p : phases) {
        const auto c = At<TWinCaption>(p.per);
        EXPECT_NEAR(c->scalex, p.scale, 1e-4f) << p.per;
        EXPECT_NEAR(c->alpha, p.alpha, 1e-4f) << p.per;
    }
}

// The lose words fade in over two seconds and stay; emptying the list removes them.
TEST_F(Captions, LoseCaptionsStay) {
    ShowLoseCaption();
    ShowLoseMonsterCaption();
    ShowNoMovesCaption();
    ASSERT_EQ(CaptionsList.size(), 3u);
    EXPECT_EQ(CaptionsList.front()->n, 4);
    EXPECT_EQ((*std::next(CaptionsList.begin()))->n, 5);
    EXPECT_EQ(CaptionsList.back()->n, 3);
    Frame(16); // progress counts from the first frame after the start
    Frame(1000);
    EXPECT_NEAR(CaptionsList.front()->alpha, std::sin(0.25f * std::acos(-1.0f)), 1e-4f);
    for (int i = 0; i < 10; ++i)
        Frame(1000);
    ASSERT_EQ(CaptionsList.size(), 3u);
    for (const CaptionRef& c : CaptionsList)
        EXPECT_FLOAT_EQ(c->alpha, 1);
    ClearCaptions();
    EXPECT_TRUE(CaptionsList.empty());
}

// A caption that ends leaves the list in the middle of the walk; the others still run.
TEST_F(Captions, EndingCaptionLeavesDuringTheWalk) {
    ShowWinCaption();
    const CaptionRef win = CaptionsList.front();
    Frame(200);
    win->per = 1;
    ShowLoseCaption();
    auto go = std::make_shared<TBeginGoCaption>();
    go->StartTime = 0;
    CaptionsList.push_back(go);
    const float winY = win->y;
    Frame(16);
    EXPECT_FALSE(Listed(win));
    EXPECT_LT(win->y, winY); // updated once more on its last pass
    EXPECT_EQ(CaptionsList.size(), 2u);
    EXPECT_TRUE(go->begun);
    EXPECT_TRUE(CaptionsList.front()->begun);
}

// The extra word is not shown near another caption, and is kept inside the design area.
TEST_F(Captions, ExtraCaptionKeepsItsDistance) {
    plat::SeedRandom(5);
    ShowExtraCaption(-50, 900);
    ASSERT_EQ(CaptionsList.size(), 1u);
    const CaptionRef extra = CaptionsList.front();
    EXPECT_TRUE(extra->n >= 3 && extra->n <= 5);
    EXPECT_FLOAT_EQ(extra->x, 0);
    EXPECT_FLOAT_EQ(extra->y, 768);
    ShowExtraCaption(200, 700);
    EXPECT_EQ(CaptionsList.size(), 1u);
    ShowExtraCaption(256, 768);
    EXPECT_EQ(CaptionsList.size(), 2u);
}

// The cash word's phase values stick to 0 below their range and 1 above it.
TEST_F(Captions, CashPhasesPinTheirValues) {
    auto cash = std::make_shared<TCashCaption>(100, 100);
    EXPECT_EQ(cash->n, 7);
    EXPECT_FALSE(cash->CheckPer(1, 0.1f, 0.25f, 0.4f));
    EXPECT_FLOAT_EQ(cash->Pe[1], 0);
    EXPECT_FALSE(cash->CheckPer(1, 0.9f, 0.25f, 0.4f));
    EXPECT_FLOAT_EQ(cash->Pe[1], 1);
    cash->per = 0.5f;
    cash->update();
    EXPECT_NEAR(cash->alpha, std::cos(0.5f * std::acos(-1.0f) / 6), 1e-5f);
    EXPECT_FLOAT_EQ(cash->y, 98);
}

// The loader reads the language's words, centred; a word that is missing draws nothing.
TEST_F(Captions, LoaderReadsTheLanguageWords) {
    const qvtest::TempDir dir;
    const std::string savedBase = BDIR, savedLang = LANG;
    BDIR = dir.path() + "/";
    LANG = "en";
    const std::uint32_t pixels[6 * 4] = {};
    const plat::Pixmap pixmap{6, 4, std::vector<std::uint32_t>(pixels, pixels + 24)};
    dir.write("Local/en/gfx/captions/.keep", "");
    ASSERT_TRUE(plat::SavePixmapPng(dir / "Local/en/gfx/captions/Go.png", pixmap));
    auto loader = CreateCaptionsLoader();
    EXPECT_EQ(loader->Name, "CaptionsLoader");
    ASSERT_FALSE(Loaders.empty());
    EXPECT_EQ(Loaders.back(), loader.get());
    EXPECT_EQ(Control.GetScreenByName("CaptionsLoader"), nullptr);
    loader->Setup(); // the set-up alone: no text file and no layout are read
    ASSERT_NE(CaptionImages[0], nullptr);
    ASSERT_NE(CaptionImages[0]->image, nullptr);
    EXPECT_FLOAT_EQ(CaptionImages[0]->hx, 3);
    EXPECT_FLOAT_EQ(CaptionImages[0]->hy, 2);
    for (int slot = 1; slot <= 5; ++slot) {
        ASSERT_NE(CaptionImages[static_cast<std::size_t>(slot)], nullptr);
        EXPECT_EQ(CaptionImages[static_cast<std::size_t>(slot)]->image, nullptr);
    }
    EXPECT_EQ(CaptionImages[7], nullptr);
    ShowLoseCaption();
    Frame(16); // draws a missing word: nothing happens
    BDIR = savedBase;
    LANG = savedLang;
    const TLoader* gone = loader.get();
    loader.reset();
    EXPECT_EQ(std::find(Loaders.begin(), Loaders.end(), gone), Loaders.end());
}

// The shipped words load through the same loader.
TEST_F(Captions, ShippedWordsLoad) {
    const std::string savedBase = BDIR, savedLang = LANG;
    BDIR = std::string(QV_GAME_DIR) + "/";
    LANG = "en";
    LoadCaptionImages();
    for (int slot = 0; slot <= 5; ++slot) {
        const ImgRef& image = CaptionImages[static_cast<std::size_t>(slot)];
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->image, nullptr) << slot;
        EXPECT_GT(GetImgWidth(*image), 0);
    }
    BDIR = savedBase;
    LANG = savedLang;
}

} // namespace
