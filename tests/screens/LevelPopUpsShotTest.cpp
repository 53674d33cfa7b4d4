// The level summary, the lose popup, the in-game menu and the mode choice over the game, written
// as pictures to look at, at 1366x768.
#include "tests/screens/MainGameWorld.h"

#include "App/image/VirtualScreen.h"

namespace {

using mgtest::kOneMoveWin;
using mgtest::LevelText;

class LevelPopUpsShot : public mgtest::World {
protected:
    static void Save(const std::string& name) {
        const plat::Pixmap frame = plat::ReadFrame();
        ASSERT_EQ(frame.width, 1366);
        const std::string path = std::string(QV_BINARY_DIR) + "/screenshots/" + name + ".png";
        mgtest::fs::create_directories(mgtest::fs::path(path).parent_path());
        ASSERT_TRUE(plat::SavePixmapPng(path, frame));
        // Something is drawn over the whole window, not one flat colour.
        std::uint32_t first = frame.at(0, 0);
        int differ = 0;
        for (int y = 0; y < frame.height; y += 16)
            for (int x = 0; x < frame.width; x += 16)
                differ += frame.at(x, y) != first;
        EXPECT_GT(differ, 100) << name;
    }
};

TEST_F(LevelPopUpsShot, EachPopUpOverTheGame) {
    OpenedGraphics.WindowWidth = 1366;
    OpenedGraphics.WindowHeight = 768;
    OpenWindowed();
    delta = 1;
    WriteLevel(1, 2, LevelText(kOneMoveWin));
    CurrProfile->Cash = 120;
    Play(1, 2, 1, 3);
    mg().Level->Cash = 30;
    mg().Level->Score = 4500;
    mg().Level->Seconds = 41;
    mg().WIN();
    ASSERT_TRUE(RunUntil(SummaryShown));
    Frame(150); // the stars are on and the numbers in
    Save("summary");

    Play(1, 2, 1, 3);
    Frame(70);
    ClickOn(*mg().MenuButton);
    UntilShown(*InGameMenu);
    Save("ingamemenu");

    mg().LOSE();
    InGameMenu->Hide();
    ASSERT_TRUE(RunUntil(LoseShown));
    Frame(30);
    Save("lose");

    SetScreenInstantly(MainMenu);
    CurrProfile->CurrScreen = nullptr;
    Frame();
    ClickOn(*MainMenuScreen->ButtonPlay);
    UntilShown(*PickMode);
    Save("pickmode");
}

} // namespace
