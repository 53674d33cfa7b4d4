// The main game mid-level on a shipped level, written as pictures to look at: at 1366x768 and at
// 1024x768, in the timed mode, a few moves in while chips still fall.
#include "tests/screens/MainGameWorld.h"

#include "App/image/VirtualScreen.h"
#include "match3/M3Chip.h"
#include "match3/M3SwapHint.h"

namespace {

class MainGameShot : public mgtest::World {
protected:
    // Swaps the two chips the engine's own hint names.
    bool MakeAMove() {
        const std::unique_ptr<TSwapHint> hint = game().GetSwapHint();
        if (!hint) return false;
        const auto a = hint->Chip1.lock();
        const auto b = hint->Chip2.lock();
        if (!a || !b || !a->myTile || !b->myTile) return false;
        Click(*a->myTile);
        Click(*b->myTile);
        return true;
    }
    void Shoot(int w, int level = 1, const char* tag = "", int moves = 1) {
        OpenedGraphics.WindowWidth = w;
        OpenedGraphics.WindowHeight = 768;
        OpenWindowed();
        Play(1, level, 1, 5, true);
        Frame(25); // the panels slide in
        // A few moves the engine's hint finds, the last one still falling at the shot.
        for (int i = 0; i < moves && MakeAMove(); ++i)
            ASSERT_TRUE(RunUntil([&] { return game().isBoardSettled(); }, 600));
        MakeAMove();
        Frame(6); // mid-cascade
        const plat::Pixmap frame = plat::ReadFrame();
        ASSERT_EQ(frame.width, w);
        const std::string path =
            std::string(QV_BINARY_DIR) + "/screenshots/maingame" + tag + "-" + std::to_string(w) + "x768.png";
        mgtest::fs::create_directories(mgtest::fs::path(path).parent_path());
        ASSERT_TRUE(plat::SavePixmapPng(path, frame));
        // The board and the panels are on show, the level is still being played.
        EXPECT_EQ(mg().State, MG_NORMAL);
        EXPECT_TRUE(mg().UpperPanel->isEnabled);
        EXPECT_TRUE(mg().Boss ? mg().LifePanel->isEnabled
                              : mg().TimePanel->isEnabled && mg().LeftPanel->isEnabled);
    }
};

TEST_F(MainGameShot, Wide) {
    Shoot(1366);
}

TEST_F(MainGameShot, FourByThree) {
    Shoot(1024);
}

TEST_F(MainGameShot, BossFight) {
    Shoot(1366, 14, "-boss");
}

} // namespace
