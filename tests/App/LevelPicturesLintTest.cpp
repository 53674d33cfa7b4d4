// The level screen's pictures and its popups' texts as the build ships them, read with the game's
// own image loader and text reader, spelled the way the screens spell them, and checked against
// the places the screens give them.
#include "App/base/Convert.h"
#include "App/base/Paths.h"
#include "App/formats/TextFile.h"
#include "App/image/Img.h"
#include "App/shell/Screen.h"
#include "App/text/FontText.h"
#include "platform/Draw.h"
#include "platform/Files.h"

#include "tests/App/GameWindow.h"
#include "tests/support/Pixels.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qvtest::Blue;
using qvtest::Green;
using qvtest::Red;

int Alpha(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}
int Luma(std::uint32_t p) {
    return (Red(p) * 3 + Green(p) * 6 + Blue(p)) / 10;
}
int Saturation(std::uint32_t p) {
    return std::max({Red(p), Green(p), Blue(p)}) - std::min({Red(p), Green(p), Blue(p)});
}

const std::string kLocal = "local/en/";
const std::string kGui = "gfx/gui/mainGame/";

std::string Button(int i, const char* look) {
    return kGui + "PowerUp" + std::to_string(i) + look + ".png";
}

class LevelPictures : public qvtest::GameWindow {
protected:
    void SetUp() override {
        saved = fs::current_path();
        fs::current_path(fs::path(QV_GAME_DIR).parent_path());
        savedLang = LANG;
        LANG = Trim(plat::ReadText("Game/Local.txt"));
        GameWindow::SetUp();
    }
    void TearDown() override {
        GameWindow::TearDown();
        LANG = savedLang;
        fs::current_path(saved);
    }
    // Through the game's loader, as a screen loads it; 0 x 0 when it is missing.
    static ImgRef Image(const std::string& path) {
        ImgRef img = LoadImgPath("Game/" + path);
        EXPECT_NE(img, nullptr) << path;
        EXPECT_GT(img ? GetImgWidth(*img) : 0, 0) << path << " does not load";
        return img;
    }
    static plat::Pixmap Pixels(const std::string& path) {
        plat::Pixmap pic;
        EXPECT_TRUE(plat::LoadPixmap("Game/" + path, pic)) << path;
        return pic;
    }
    fs::path saved;
    std::string savedLang;
};

struct Size {
    std::string path;
    int minW, maxW, minH, maxH;
    const char* why;
};

TEST_F(LevelPictures, EveryPictureLoadsAtTheSizeItsPlaceNeeds) {
    std::vector<Size> table = {
        // The top bar at (-75, 0): it reaches the wide screen's right edge, holds the level text's
        // box that ends at 1084, and stops above a boss board's top row at y 64.
        {kLocal + "gfx/MainGame/TopPanel.png", 1270, 1400, 40, 64, "top bar"},
        // At (-171, 90) down to the bottom bar at 727, behind six 140 x 104 buttons.
        {"gfx/gui/mainGame/LeftPanel.png", 140, 171, 637, 637, "power-up column"},
        // At (1061, 194): its bar at (90, 53) is 24 x 304, and it stays on the 1366 area.
        {kLocal + "gfx/mainGame/BonusPanel.png", 114, 134, 357, 574, "time panel"},
        {kLocal + "gfx/mainGame/BonusPanel2.png", 114, 134, 357, 574, "life panel"},
        // At (-171, 727): the whole width and down to the bottom edge.
        {"gfx/gui/mainGame/BottomPanel.png", 1366, 1366, 41, 41, "bottom bar"},
        {"gfx/gui/mainGame/timeline.png", 24, 24, 304, 304, "time bar"},
        {"gfx/gui/mainGame/Lifeline.png", 24, 24, 304, 304, "life bar"},
        // At (24, 8) on the top bar: wide enough to show on a 4:3 screen, inside the bar.
        {kLocal + "gfx/mainGame/InGameMenuButton.png", 110, 200, 30, 56, "menu button"},
        {"gfx/effects/smallstar.png", 40, 60, 40, 60, "hud star"},
        {"gfx/gui/mainGame/PowerUpRes.png", 32, 44, 32, 44, "resource disk"},
        {"gfx/gui/mainGame/Lock.png", 24, 80, 24, 80, "lock"},
        {"gfx/gui/mainGame/Light.png", 104, 256, 104, 256, "charge glow"},
        {"gfx/gui/summary/coin.png", 8, 32, 8, 32, "summary coin"},
        // Centred on the screen from their places: the window is twice its offset from the middle.
        {kLocal + "gfx/Summary/StageResultWindow.png", 406, 406, 444, 444, "summary window"},
        {"gfx/GUI/Lose/Window.png", 424, 424, 382, 382, "lose window"},
        {kLocal + "gfx/inGameMenu/InGameMenuWindow.png", 256, 256, 448, 448, "in-game menu"},
    };
    for (const char* mode : {"Mode_Hammer", "Mode_Potion", "Mode_Book"})
        table.push_back({kGui + mode + ".png", 16, 64, 16, 64, "cursor"});
    for (int id = 1; id <= 18; ++id)
        table.push_back({kGui + "Chip" + std::to_string(id) + ".png", 32, 32, 32, 32, "chip icon"});
    for (int i = 0; i < 6; ++i)
        for (const char* look : {"-Normal", "-Over", "-Disabled"})
            // The power point (70, 52) is the middle; six of them stack 106 apart.
            table.push_back({Button(i, look), 140, 140, 104, 104, "power-up button"});
    // Four buttons at x 80 on the menu window: inside it, each above the next (117, 182, 245, 312).
    for (const char* name : {"Resume", "Restart", "Options", "ToMenu"})
        table.push_back(
            {kLocal + "gfx/inGameMenu/InGame" + name + "Button.png", 80, 176, 30, 60, "menu item"});
    EXPECT_EQ(table.size(), 59u);
    for (const Size& row : table) {
        SCOPED_TRACE(row.path + " (" + row.why + ")");
        const ImgRef img = Image(row.path);
        if (!img) continue;
        const float w = GetImgWidth(*img), h = GetImgHeight(*img);
        EXPECT_GE(w, row.minW);
        EXPECT_LE(w, row.maxW);
        EXPECT_GE(h, row.minH);
        EXPECT_LE(h, row.maxH);
    }
}

TEST_F(LevelPictures, CentredPicturesHaveEvenSizes) {
    // A centred handle then falls on a whole pixel and the filtered picture stays sharp.
    std::vector<std::string> centred = {"gfx/effects/smallstar.png", kGui + "PowerUpRes.png",
                                        kGui + "Lock.png", kGui + "Light.png"};
    for (int id = 1; id <= 18; ++id)
        centred.push_back(kGui + "Chip" + std::to_string(id) + ".png");
    for (const std::string& path : centred) {
        const plat::Pixmap pic = Pixels(path);
        EXPECT_EQ(pic.width % 2, 0) << path;
        EXPECT_EQ(pic.height % 2, 0) << path;
        // What shows is centred too.
        int left = pic.width, right = -1, top = pic.height, bottom = -1;
        for (int y = 0; y < pic.height; ++y)
            for (int x = 0; x < pic.width; ++x)
                if (Alpha(pic.at(x, y)) > 128)
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        ASSERT_GE(right, 0) << path << " is empty";
        EXPECT_LE(std::abs(left + right + 1 - pic.width), 6) << path;
        EXPECT_LE(std::abs(top + bottom + 1 - pic.height), 6) << path;
    }
}

TEST_F(LevelPictures, TheBarsFillTheirWholeHeight) {
    // Only the lowest rows show, so every cut must look like a full bar.
    for (const char* name : {"timeline.png", "Lifeline.png"}) {
        const plat::Pixmap bar = Pixels(kGui + name);
        ASSERT_EQ(bar.width, 24);
        ASSERT_EQ(bar.height, 304);
        const std::uint32_t top = bar.at(12, 0);
        for (int y = 0; y < bar.height; ++y) {
            ASSERT_EQ(Alpha(bar.at(12, y)), 255) << name << " row " << y;
            ASSERT_EQ(Alpha(bar.at(6, y)), 255) << name << " row " << y;
            EXPECT_LT(std::abs(Luma(bar.at(12, y)) - Luma(top)), 90) << name << " row " << y;
        }
    }
    // The life bar is red, the time bar is not.
    const plat::Pixmap life = Pixels(kGui + "Lifeline.png"), time = Pixels(kGui + "timeline.png");
    EXPECT_GT(Red(life.at(8, 150)), 2 * Blue(life.at(8, 150)));
    EXPECT_GT(Blue(time.at(8, 150)), 2 * Red(time.at(8, 150)));
}

TEST_F(LevelPictures, ThePowerUpButtonsLooksAlignPixelForPixel) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("button " + std::to_string(i));
        const plat::Pixmap normal = Pixels(Button(i, "-Normal"));
        const plat::Pixmap over = Pixels(Button(i, "-Over"));
        const plat::Pixmap off = Pixels(Button(i, "-Disabled"));
        ASSERT_EQ(normal.width, off.width);
        ASSERT_EQ(normal.height, off.height);
        ASSERT_EQ(normal.width, over.width);
        ASSERT_EQ(normal.height, over.height);
        // The charge fill draws the normal look's lower part over the disabled one.
        long satNormal = 0, satOff = 0, lumNormal = 0, lumOver = 0;
        int misaligned = 0;
        for (std::size_t k = 0; k < normal.argb.size(); ++k) {
            misaligned += std::abs(Alpha(normal.argb[k]) - Alpha(off.argb[k])) > 1;
            misaligned += std::abs(Alpha(normal.argb[k]) - Alpha(over.argb[k])) > 1;
            if (Alpha(normal.argb[k]) < 255) continue;
            satNormal += Saturation(normal.argb[k]);
            satOff += Saturation(off.argb[k]);
            lumNormal += Luma(normal.argb[k]);
            lumOver += Luma(over.argb[k]);
        }
        EXPECT_EQ(misaligned, 0);
        EXPECT_LT(satOff * 2, satNormal) << "the disabled look is not grey";
        EXPECT_GT(lumOver, lumNormal) << "the hover look is not brighter";
        // Opaque at its middle, where the power point lies, and clear at its corners.
        EXPECT_EQ(Alpha(normal.at(70, 52)), 255);
        EXPECT_EQ(Alpha(normal.at(0, 0)), 0);
        EXPECT_EQ(Alpha(normal.at(139, 103)), 0);
    }
}

TEST_F(LevelPictures, TheGlowIsWhiteLightAndTheCursorsPointWithTheirCorner) {
    const plat::Pixmap light = Pixels(kGui + "Light.png");
    int coloured = 0;
    for (const std::uint32_t p : light.argb)
        coloured += Alpha(p) > 8 && std::min({Red(p), Green(p), Blue(p)}) < 250;
    EXPECT_EQ(coloured, 0) << "the light blend adds the colour: it must be white";
    EXPECT_EQ(Alpha(light.at(0, 0)), 0);
    EXPECT_GT(Alpha(light.at(light.width / 2, light.height / 2)), 200);
    // The handle is the top-left corner, so the pointer's tip must be there.
    for (const char* mode : {"Mode_Hammer.png", "Mode_Potion.png", "Mode_Book.png"}) {
        const plat::Pixmap cursor = Pixels(kGui + mode);
        EXPECT_GT(Alpha(cursor.at(1, 1)), 200) << mode;
        EXPECT_EQ(Alpha(cursor.at(cursor.width - 1, 0)), 0) << mode;
    }
}

TEST_F(LevelPictures, TextsStandOnDarkGround) {
    struct Spot {
        std::string path;
        int x, y;
        const char* what;
    };
    const std::string top = kLocal + "gfx/MainGame/TopPanel.png";
    const std::string summary = kLocal + "gfx/Summary/StageResultWindow.png";
    const std::string lose = "gfx/GUI/Lose/Window.png";
    // The middles of the text boxes the screens put on these pictures, in white or yellow.
    const Spot spots[] = {
        {top, 571, 34, "gold"},
        {top, 545, 34, "gold, left"},
        {top, 597, 34, "gold, right"},
        {top, 930, 36, "score"},
        {top, 1054, 36, "level"},
        {summary, 300, 222, "time"},
        {summary, 300, 262, "score"},
        {summary, 300, 304, "coins"},
        {summary, 300, 346, "total"},
        {lose, 200, 135, "reason"},
        {lose, 200, 236, "replay"},
        {lose, 200, 316, "menu"},
        {kGui + "PowerUpRes.png", 22, 22, "chip icon"},
    };
    for (const Spot& spot : spots) {
        const plat::Pixmap pic = Pixels(spot.path);
        ASSERT_GT(pic.width, spot.x);
        const std::uint32_t p = pic.at(spot.x, spot.y);
        EXPECT_EQ(Alpha(p), 255) << spot.path << " " << spot.what;
        EXPECT_LT(Luma(p), 110) << spot.path << " " << spot.what;
    }
}

TEST_F(LevelPictures, TheHeadUpPanelsMeetAtTheirPlacesOnTheWideScreen) {
    // Drawn the way the level screen places them, over a colour no picture uses.
    plat::ResetPen();
    plat::CurrentPen().r = 255, plat::CurrentPen().g = 0, plat::CurrentPen().b = 255;
    plat::FillRect(-300, -100, 2000, 1000);
    plat::ResetPen();
    const auto draw = [](const std::string& path, float x, float y) {
        const ImgRef img = Image(path);
        if (img) DrawImg(*img, x, y);
    };
    draw(kLocal + "gfx/MainGame/TopPanel.png", -75, 0);
    draw(kLocal + "gfx/mainGame/InGameMenuButton.png", -75 + 24, 8);
    draw("gfx/gui/mainGame/LeftPanel.png", -171, 90);
    for (int i = 0; i < 6; ++i)
        draw(Button(i, "-Normal"), -171, 90 + 106 * i);
    draw(kLocal + "gfx/mainGame/BonusPanel.png", 1061, 194);
    draw("gfx/gui/mainGame/BottomPanel.png", -171, 727);
    // The time bar at 60%: its lowest rows, drawn from the bottom of its place.
    const ImgRef bar = Image("gfx/gui/mainGame/timeline.png");
    ASSERT_NE(bar, nullptr);
    const float h = 304 * 0.6f;
    plat::DrawImageRect(*bar->GetImage(), 1061 + 90, 194 + 53, {0, 304 - h, 24, h}, {0, -(304 - h)});
    const plat::Pixmap frame = plat::ReadFrame();
    const auto backdrop = [&](float x, float y) {
        const std::uint32_t p = At(frame, x, y);
        return Red(p) > 240 && Green(p) < 16 && Blue(p) > 240;
    };
    // The power-up column stands on the bottom bar, which reaches the screen's foot.
    for (float x = -170; x < -31; x += 7) {
        EXPECT_FALSE(backdrop(x, 726)) << x;
        EXPECT_FALSE(backdrop(x, 767)) << x;
        EXPECT_FALSE(backdrop(x, 95)) << x; // the first button is at the column's top
    }
    // The top bar runs to the right edge, the time panel stays inside it.
    EXPECT_FALSE(backdrop(1194, 10));
    EXPECT_FALSE(backdrop(1194, 300));
    EXPECT_FALSE(backdrop(1194, 767));
    // The menu button shows on a 4:3 screen, which starts at x 0.
    EXPECT_FALSE(backdrop(20, 30));
    // The bar's fill shows in the lower part of the trough, the empty trough above it.
    const std::uint32_t filled = At(frame, 1061 + 90 + 12, 194 + 53 + 300),
                        empty = At(frame, 1061 + 90 + 12, 194 + 60);
    EXPECT_GT(Blue(filled), 150);
    EXPECT_LT(Luma(empty), 60);
    EXPECT_GT(Blue(At(frame, 1061 + 90 + 12, 194 + 53 + 304 - h + 2)), 150);
    EXPECT_LT(Blue(At(frame, 1061 + 90 + 12, 194 + 53 + 304 - h - 3)), 110);
    // Where the bar is narrower than the trough, the trough's rim shows on both sides.
    EXPECT_LT(Blue(At(frame, 1061 + 88, 194 + 300)), 130);
    EXPECT_LT(Blue(At(frame, 1061 + 115.5f, 194 + 300)), 130);
    if (const char* dir = std::getenv("QV_SHOT_DIR"))
        plat::SavePixmapPng(std::string(dir) + "/LevelHud.png", frame);
}

struct TextFile {
    const char* screen;
    std::vector<int> styleSizes; // the font2 size of each line's style, in line order; 0 unmeasured
};

TEST_F(LevelPictures, ThePopupTextsHaveEveryLineAndFitTheirBoxes) {
    const TextFile files[] = {
        {"PickMode", {32, 32, 20, 32, 20}}, // title, relaxed, its line, timed, its line
        {"Lose", {32, 32, 32, 32, 32}},     // time up, replay, main menu, boss won, no moves
        {"InGameMenu", {0, 0}},             // the two questions
    };
    for (const TextFile& file : files) {
        SCOPED_TRACE(file.screen);
        TScreen screen;
        screen.Init(-1, file.screen, false);
        screen.Setup();
        ASSERT_NE(screen.TxtFile, nullptr);
        ASSERT_EQ(screen.TxtFile->Lines(), static_cast<int>(file.styleSizes.size()));
        for (int n = 1; n <= screen.TxtFile->Lines(); ++n) {
            const std::string line = screen.GetTxt(n);
            EXPECT_FALSE(Trim(line).empty()) << "line " << n;
            EXPECT_EQ(Trim(line), line) << "line " << n;
            const int size = file.styleSizes[static_cast<std::size_t>(n - 1)];
            if (size == 0) continue;
            // Every box is 280 wide and one line high.
            const plat::FontRef font = plat::LoadFont("Game/gfx/font2.ttf", size);
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(CreateFormatedText(line, font, 280, 0)->lines, 1)
                << "line " << n << " \"" << line << "\"";
        }
    }
}

} // namespace
