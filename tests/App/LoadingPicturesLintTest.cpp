// The loading screen's and the screen change's pictures the build makes, loaded from the game
// folder the way the game finds them, and drawn the way the game draws them.
#include "App/shell/Control.h"
#include "App/shell/Crosser.h"
#include "App/shell/LoadingScreen.h"
#include "platform/Draw.h"

#include "tests/App/GameWindow.h"
#include "tests/App/ImgCanvas.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using qvtest::GameWindow;

int Alpha(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}
int Rgb(std::uint32_t p) {
    return static_cast<int>(p & 0xFFFFFF);
}
double FromCentre(const plat::Pixmap& pic, int x, int y) {
    return std::hypot(x + 0.5 - pic.width / 2.0, y + 0.5 - pic.height / 2.0);
}

class LoadingPictures : public GameWindow {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        GameWindow::SetUp();
    }
    void TearDown() override {
        TransDarkImage = TransSpinImage = nullptr;
        GameWindow::TearDown();
        fs::current_path(saved);
    }
    // Spelled as the game spells it; the files may differ in case.
    static plat::Pixmap Load(const std::string& path) {
        plat::Pixmap pic;
        EXPECT_TRUE(plat::LoadPixmap("Game/" + path, pic)) << path;
        return pic;
    }
    fs::path saved;
};

class WhiteScreen : public TScreen {
public:
    void Draw() override {
        plat::CurrentPen().r = plat::CurrentPen().g = plat::CurrentPen().b = 255;
        plat::FillRect(-3000, -3000, 9000, 9000);
    }
};

TEST_F(LoadingPictures, TheLoadingScreenPicturesFitTheirPlaces) {
    const plat::Pixmap back = Load("gfx/gui/loading/back.jpg");
    EXPECT_EQ(back.width, 1366);
    EXPECT_EQ(back.height, 768);
    int black = 0; // the default flags would mask them out
    for (const std::uint32_t p : back.argb)
        black += Rgb(p) == 0;
    EXPECT_EQ(black, 0);

    const plat::Pixmap panel = Load("gfx/gui/loading/LoadingBarBG.png");
    const plat::Pixmap bar = Load("gfx/gui/loading/Bar.png");
    EXPECT_EQ(panel.width % 2, 0);
    EXPECT_EQ(panel.height % 2, 0);
    EXPECT_EQ(bar.width, 342); // centred on the design area
    EXPECT_LE(bar.height, 69);
    // The bar lands at this pixel of the panel and stays inside it.
    const int bx = panel.width / 2 - 171, by = panel.height - 69;
    EXPECT_GE(bx, 0);
    EXPECT_LE(bx + bar.width, panel.width);
    EXPECT_GE(by, 0);
    EXPECT_LE(by + bar.height, panel.height);
    for (const std::uint32_t p : bar.argb)
        ASSERT_EQ(Alpha(p), 255);
}

TEST_F(LoadingPictures, TheIrisIsClearInTheMiddleAndTheSpinnerStaysOnItsRim) {
    const plat::Pixmap dark = Load("gfx/TransDark.png");
    const plat::Pixmap spin = Load("gfx/TransSpin.png");
    ASSERT_GT(dark.width, 0);
    EXPECT_EQ(dark.width, dark.height);
    EXPECT_EQ(dark.width % 2, 0);
    EXPECT_EQ(spin.width, dark.width);
    EXPECT_EQ(spin.height, dark.height);
    // At six times its size the hole holds a 21:9 window's corners (165 units from the centre
    // at scale 1) and the picture covers its width.
    EXPECT_GT(6 * dark.width, 1820);
    int darkInHole = 0, clearOutside = 0, spinInHole = 0, spinOnRim = 0;
    for (int y = 0; y < dark.height; ++y)
        for (int x = 0; x < dark.width; ++x) {
            const double r = FromCentre(dark, x, y);
            if (r < 166 && Alpha(dark.at(x, y)) != 0) ++darkInHole;
            if (r < 166 && Alpha(spin.at(x, y)) != 0) ++spinInHole;
            if (r > 195 && (Alpha(dark.at(x, y)) != 255 || Rgb(dark.at(x, y)) != 0)) ++clearOutside;
            if (r > 170 && r < 200 && Alpha(spin.at(x, y)) > 200) ++spinOnRim;
        }
    EXPECT_EQ(darkInHole, 0);
    EXPECT_EQ(clearOutside, 0);
    EXPECT_EQ(spinInHole, 0);
    EXPECT_GT(spinOnRim, 1000);
}

TEST_F(LoadingPictures, TheIrisOpensOverEverythingAndShutsOverEverything) {
    for (const int w : {1366, 2560}) {
        OpenGameWindow(w, w == 1366 ? 768 : 1080);
        CreateCrosser();
        Crosser->Setup();
        ASSERT_NE(TransDarkImage, nullptr);
        ASSERT_GT(GetImgWidth(*TransDarkImage), 0);
        WhiteScreen white;
        Crosser->OldScreen = &white;
        Control.SetCurrScreenInstantly(Crosser);
        for (const float per : {0.0f, 1.0f}) {
            SCOPED_TRACE(std::to_string(w) + (per == 0 ? " open" : " shut"));
            Crosser->Per = per;
            Control.Draw();
            const plat::Pixmap frame = plat::ReadFrame();
            int off = 0;
            for (const std::uint32_t p : frame.argb)
                off += per == 0 ? Rgb(p) != 0xFFFFFF : Rgb(p) != 0;
            EXPECT_EQ(off, 0);
        }
        Control.SetCurrScreenInstantly(nullptr);
    }
}

TEST_F(LoadingPictures, TheBarShowsTheProgressOnThePanel) {
    TLoadingScreen screen;
    screen.Init(-1, "LoadingScreen", false);
    screen.Setup();
    ASSERT_NE(screen.Bar, nullptr);
    ASSERT_GT(GetImgWidth(*screen.Bar), 0);
    TScreen queued;
    LoadQueue = {&queued, &queued};
    LoadingCount = 4; // half done
    screen.Fade = 0;
    screen.ByloStart = 1;
    Control.SetCurrScreenInstantly(&screen);
    Control.Draw();
    const plat::Pixmap frame = plat::ReadFrame();
    const plat::Pixmap bar = Load("gfx/gui/loading/Bar.png");
    const std::uint32_t drawn = At(frame, 341 + 60, 699 + 20), shipped = bar.at(60, 20);
    EXPECT_NEAR(qvtest::Red(drawn), qvtest::Red(shipped), 4);
    EXPECT_NEAR(qvtest::Green(drawn), qvtest::Green(shipped), 4);
    // Beyond half the bar the trough of the panel shows.
    EXPECT_LT(qvtest::Red(At(frame, 341 + 250, 699 + 20)), 60);
    LoadQueue.clear();
    LoadingCount = 0;
    Control.SetCurrScreenInstantly(nullptr);
}

} // namespace
