// The splash on a hand-driven clock, frame by frame, over pictures placed in a game folder of
// the test's own.
#include "screens/Splash.h"

#include "App/base/FrameTime.h"
#include "App/base/Paths.h"

#include "tests/App/GameWindow.h"
#include "tests/support/PushEvents.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SplashTest : public qvtest::GameWindow {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::create_directories(dir / "Game/Splash");
        fs::current_path(dir.path());
        GameWindow::SetUp();
        BDIR = "Game/";
    }
    void TearDown() override {
        GameWindow::TearDown();
        fs::current_path(saved);
    }
    // A picture the build makes, under a splash name.
    void Place(const char* shipped, const std::string& name) const {
        fs::copy_file(fs::path(QV_GAME_DIR) / shipped, dir / ("Game/Splash/" + name));
    }
    // Frames until the splash is done, each a 1/60 s tick; `eachFrame` runs before each update.
    int RunFrames(TSplash& splash, const std::function<void(int)>& eachFrame = {}) {
        int frames = 0;
        for (; frames < 2000; ++frames) {
            Tick();
            if (eachFrame) eachFrame(frames);
            if (!splash.Update()) break;
            splash.Draw();
        }
        return frames;
    }
    qvtest::TempDir dir;
    fs::path saved;
};

const char* const kJpeg = "gfx/gui/credits/back.jpg";
const char* const kPng = "gfx/gui/options/Bar0.png";

TEST_F(SplashTest, WithoutPicturesThereIsNoSplash) {
    TSplash splash;
    splash.Setup();
    EXPECT_TRUE(splash.images.empty());
    splash.Mainloop(); // returns at once, the clock standing still
}

TEST_F(SplashTest, OnePictureFadesInStaysThreeSecondsAndFadesOut) {
    Place(kJpeg, "Splash2.jpg");
    TSplash splash;
    splash.Setup();
    ASSERT_EQ(splash.images.size(), 1u);
    std::vector<float> fades;
    const int frames = RunFrames(splash, [&](int) { fades.push_back(splash.fade); });
    // 3000 ms from the set-up at 60 frames a second, then 20 frames of fading out.
    EXPECT_NEAR(frames, 180 + 20, 2);
    ASSERT_GT(fades.size(), 25u);
    EXPECT_EQ(fades[0], 1);
    EXPECT_NEAR(fades[21], 0, 1e-5);
    EXPECT_EQ(splash.actN, 1);
}

TEST_F(SplashTest, APngIsTakenBeforeAJpegAndTheNumbersShowInOrder) {
    Place(kJpeg, "Splash4.jpg");
    Place(kJpeg, "Splash0.jpg");
    Place(kPng, "Splash0.png");
    Place(kJpeg, "Splash1.jpg");
    TSplash splash;
    splash.Setup();
    ASSERT_EQ(splash.images.size(), 3u);
    EXPECT_EQ(fs::path(splash.images[0]->url).filename(), "Splash0.png");
    EXPECT_EQ(fs::path(splash.images[1]->url).filename(), "Splash1.jpg");
    EXPECT_EQ(fs::path(splash.images[2]->url).filename(), "Splash4.jpg");
    EXPECT_NEAR(RunFrames(splash), 3 * 200, 6);
}

TEST_F(SplashTest, AClickStartsTheFadeOutInItsFrame) {
    Place(kJpeg, "Splash3.jpg");
    TSplash splash;
    splash.Setup();
    int clickedAt = -1;
    const int frames = RunFrames(splash, [&](int frame) {
        if (frame == 30) qvtest::PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 300);
        if (frame == 31) {
            clickedAt = frame;
            EXPECT_EQ(splash.dFade, 1); // set by the update of frame 30
        }
    });
    EXPECT_EQ(clickedAt, 31);
    EXPECT_NEAR(frames, 31 + 20, 2);
}

} // namespace
