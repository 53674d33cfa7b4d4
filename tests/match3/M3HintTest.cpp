// The no-moves test, the hint's pick of a swap, and the hint's fade and arrows.
#include "App/base/Paths.h"
#include "App/image/Img.h"
#include "App/image/Mouse.h"
#include "match3/M3Images.h"
#include "match3/M3SwapHint.h"
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using m3test::Board;
using m3test::BoardText;

// Rows of cells at single blanks: a digit is a chip of that kind on a floor, with "c" under a
// chain, with "L" on a locked cell, after "#" on a cell without floor; "." an empty floor.
std::string Grid(const std::vector<std::string>& rows) {
    std::vector<std::vector<std::string>> cells;
    int cols = 0;
    for (const std::string& row : rows) {
        std::istringstream in(row);
        std::vector<std::string> line;
        for (std::string t; in >> t;) {
            std::string cell;
            if (t == ".") {
                cell = "1";
            } else if (t[0] == '#') {
                cell = "0 " + t.substr(1);
            } else if (t.back() == 'c') {
                cell = "1 " + t.substr(0, t.size() - 1) + " 1";
            } else if (t.back() == 'L') {
                cell = "1 " + t.substr(0, t.size() - 1) + " 0 0 1";
            } else {
                cell = "1 " + t;
            }
            line.push_back(cell);
        }
        cols = static_cast<int>(line.size());
        cells.push_back(line);
    }
    return BoardText(m3test::Rows(cells), static_cast<int>(rows.size()), cols);
}

// What each cell holds, to see that a test put every chip back where it was.
std::vector<std::pair<TM3Chip*, TM3Tile*>> Snapshot(Board& b) {
    std::vector<std::pair<TM3Chip*, TM3Tile*>> out;
    for (const auto& t : b.level->tile)
        out.emplace_back(t->chip.get(), t->chip ? t->chip->myTile : nullptr);
    return out;
}

// Every chip's draw position, as the board's draw leaves it.
void PlaceChips(Board& b) {
    for (const auto& t : b.level->tile)
        if (t->chip) t->chip->CountDrawPosition();
}

TEST(M3Moves, NoMovesTestFindsTheOneSwapThatLinesUpThree) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool move;
    };
    const Case cases[] = {
        {"stuck", {"1 2 3 4 5 6", "3 4 5 6 1 2", "5 6 1 2 3 4", "1 2 3 4 5 6"}, false},
        {"horizontal at the end of the bottom row",
         {"1 2 3 4 5 6", "3 4 5 6 1 2", "5 6 1 2 3 4", "3 1 4 4 6 4"},
         true},
        {"vertical at the end of the last column",
         {"1 2 3 4", "3 4 5 2", "5 6 1 2", "1 2 3 6", "3 4 5 2"},
         true},
        // The chip moved between two of its kind: only a real exchange of the chips finds it.
        {"A X A", {"1 2 3 1", "3 5 4 6", "5 4 6 4", "1 2 3 5"}, true},
        {"only a line already there", {"1 2 3 4", "3 4 5 1", "6 6 6 2", "1 2 3 4"}, true},
        {"free first cell, chain on the second", {"1 2 3 4", "3 4 5 1", "6 1c 6 6", "1 2 3 4"}, true},
        {"chain on the first cell", {"1 2 3 4", "3 4 5 1", "6c 1 6 6", "1 2 3 4"}, false},
        {"an empty cell ends the run", {"3 . 1 1", "1 4 5 6", "5 6 2 4"}, false},
        {"no chips", {". . .", ". . ."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(Grid(c.rows));
        const auto before = Snapshot(b);
        EXPECT_EQ(b.game().isAnyMoveAvailable_SWAP(), c.move);
        EXPECT_EQ(Snapshot(b), before);
        // The hint finds a swap on the same boards, apart from the one the chain blocks.
        EXPECT_EQ(b.game().GetSwapHint() != nullptr, c.move);
    }
}

TEST(M3Moves, NoLevelNoMove) {
    TM3Game game;
    EXPECT_FALSE(game.isAnyMoveAvailable_SWAP());
    EXPECT_EQ(game.GetSwapHint(), nullptr);
}

TEST(M3Moves, LineTestCountsChipsOfTheKindWhateverLiesOnThem) {
    // Column 2 and row 2 cross at a 1 with a 1 on each side; a chain and a falling chip still count.
    Board b(Grid({"2 3 1c 4 5", "4 5 1 6 2", "1 1 1 2 3", "3 4 2 5 6", "5 6 1 3 4"}));
    b.chip(1, 2)->state = M3CHIP_FALL;
    TM3Game& g = b.game();
    struct Case {
        int r, c;
        bool any, left, right, up, down;
    };
    const Case cases[] = {
        {2, 2, true, true, false, true, false},   // the end of the row and of the column
        {2, 1, true, false, false, false, false}, // in the middle of the row only
        {2, 0, true, false, true, false, false},
        {0, 2, true, false, false, false, true}, // under the chain
        {1, 2, true, false, false, false, false},
        {4, 2, false, false, false, false, false}, // the 2 above breaks the column
        {3, 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.c);
        const TM3Tile& t = *b.at(c.r, c.c);
        EXPECT_EQ(g.CheckIfSwapPossible(t), c.any);
        EXPECT_EQ(g.CheckIfSwapPossible_LEFT(t), c.left);
        EXPECT_EQ(g.CheckIfSwapPossible_RIGHT(t), c.right);
        EXPECT_EQ(g.CheckIfSwapPossible_UP(t), c.up);
        EXPECT_EQ(g.CheckIfSwapPossible_DOWN(t), c.down);
    }
    b.at(2, 1)->chip.reset();
    EXPECT_FALSE(g.CheckIfSwapPossible(*b.at(2, 1)));
    EXPECT_FALSE(g.CheckIfSwapPossible(*b.at(2, 0)));
}

TEST(M3Moves, HintPicksTheDrawnCandidateAndNeverStartsOnAnUnpickableCell) {
    // Matching swaps start at (0,1) locked, (0,2), (2,1), (2,2), (2,3) without floor and (3,2);
    // the chain at (3,1) blocks its swap for both tests. A locked second cell is no bar.
    Board b(Grid({"4 4L 3 2 1", "1 2 4L 3 1", "3 3 4 #1 2", "1 4c 3 2 3", "3 4 4 1 3"}));
    PlaceChips(b);
    EXPECT_TRUE(b.game().isAnyMoveAvailable_SWAP());
    const int expected[4][4] = {{0, 2, 1, 2}, {2, 1, 2, 2}, {2, 2, 3, 2}, {3, 2, 4, 2}};
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        plat::SeedRandom(seed);
        const int k = plat::RandomInt(1, 4);
        plat::SeedRandom(seed);
        const std::unique_ptr<TSwapHint> hint = b.game().GetSwapHint();
        ASSERT_NE(hint, nullptr);
        const int* const e = expected[k - 1];
        EXPECT_EQ(hint->Chip1.lock(), b.at(e[0], e[1])->chip) << seed;
        EXPECT_EQ(hint->Chip2.lock(), b.at(e[2], e[3])->chip) << seed;
        picked.insert(k);
    }
    EXPECT_EQ(picked.size(), 4u);
}

TEST(M3Moves, HintArrowsPointAlongTheSwap) {
    Board b(Grid({"1 2 1", "3 1 4", "5 6 2"}));
    b.level->mx = 100;
    b.level->my = 50;
    PlaceChips(b);
    struct Case {
        int r1, c1, r2, c2, rot1;
    };
    const Case cases[] = {{0, 0, 0, 1, 0}, {0, 1, 1, 1, 90}, {0, 1, 0, 0, 180}, {1, 1, 0, 1, -90}};
    for (const Case& c : cases) {
        TSwapHint hint;
        hint.Set(b.at(c.r1, c.c1)->chip, b.at(c.r2, c.c2)->chip);
        EXPECT_EQ(hint.x1, 100 + 56 * c.c1);
        EXPECT_EQ(hint.y1, 50 + 56 * c.r1);
        EXPECT_EQ(hint.x2, 100 + 56 * c.c2);
        EXPECT_EQ(hint.y2, 50 + 56 * c.r2);
        EXPECT_EQ(hint.rot1, c.rot1);
        EXPECT_EQ(hint.rot2, c.rot1 + 180);
    }
    // The swap of this board, from its last drawn positions.
    const std::unique_ptr<TSwapHint> hint = b.game().GetSwapHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->x1, 156);
    EXPECT_EQ(hint->y1, 50);
    EXPECT_EQ(hint->y2, 106);
    EXPECT_EQ(hint->rot1, 90);
}

// One hint's life, frame by frame, on the board's clocks.
class HintLife : public ::testing::TestWithParam<float> {
protected:
    void TearDown() override { Mouse.leftPressed = 0; }
    // One frame: the clocks move by FrameDelta frames, then the hint updates.
    bool Frame(Board& b, TSwapHint& hint) {
        for (int i = 0; i < static_cast<int>(GetParam()); ++i)
            b.Tick();
        return hint.Update();
    }
    int FadeFrames() const { return static_cast<int>(20 / GetParam()); }
};

TEST_P(HintLife, FadesInHoldsThreeSecondsAndFadesOut) {
    Board b(Grid({"1"}), GetParam());
    const int born = b.Now();
    TSwapHint hint;
    EXPECT_EQ(hint.Time, born + 3000);
    EXPECT_EQ(hint.Alpha, 0.0f);
    EXPECT_EQ(hint.p1.p, 1.0f);
    EXPECT_EQ(hint.p1.speed, 0.025f);
    int frame = 0;
    for (; frame < FadeFrames() - 1; ++frame)
        EXPECT_FALSE(Frame(b, hint));
    EXPECT_LT(hint.Alpha, 1.0f);
    EXPECT_FALSE(Frame(b, hint));
    EXPECT_EQ(hint.Alpha, 1.0f);
    // dAlpha drops in the first update past the hold; the fade runs from the next.
    while (hint.dAlpha != 0.0f) {
        ASSERT_FALSE(Frame(b, hint));
        ASSERT_LT(++frame, 1000);
    }
    EXPECT_GT(b.Now() - born, 3000);
    EXPECT_LE(b.Now() - born, 3000 + 17 * static_cast<int>(GetParam()) + 1);
    EXPECT_EQ(hint.Alpha, 1.0f);
    for (int n = 1; n < FadeFrames(); ++n)
        EXPECT_FALSE(Frame(b, hint)) << n;
    EXPECT_TRUE(Frame(b, hint));
    EXPECT_EQ(hint.Alpha, 0.0f);
}

TEST_P(HintLife, PressOrHideStartsTheFadeAtOnce) {
    for (const bool press : {true, false}) {
        SCOPED_TRACE(press ? "press" : "hide");
        Board b(Grid({"1"}), GetParam());
        TSwapHint hint;
        const int before = FadeFrames() / 4; // a quarter faded in
        for (int n = 0; n < before; ++n)
            Frame(b, hint);
        if (press) {
            Mouse.leftPressed = 1;
        } else {
            hint.Hide();
        }
        EXPECT_FALSE(Frame(b, hint));
        Mouse.leftPressed = 0;
        EXPECT_EQ(hint.dAlpha, 0.0f);
        // From the next frame it falls each frame, from a quarter faded in (float steps may
        // leave a crumb for one frame more).
        int frames = 0;
        for (float last = hint.Alpha; !Frame(b, hint); last = hint.Alpha) {
            ASSERT_LT(hint.Alpha, last);
            ASSERT_LT(++frames, before + 2);
        }
        EXPECT_GE(frames, before);
    }
}

TEST_P(HintLife, ChipsOffOneRowOrColumnHideAtOnce) {
    Board b(Grid({"1 2", "3 4"}), GetParam());
    b.at(1, 1)->chip->adx = 10; // a chip sliding sideways while the hint is set
    PlaceChips(b);
    TSwapHint hint;
    hint.Set(b.at(0, 0)->chip, b.at(1, 1)->chip);
    EXPECT_TRUE(Frame(b, hint));
    TSwapHint sliding;
    sliding.Set(b.at(0, 1)->chip, b.at(1, 1)->chip);
    EXPECT_TRUE(Frame(b, sliding));
    TSwapHint aligned;
    aligned.Set(b.at(0, 0)->chip, b.at(1, 0)->chip);
    EXPECT_FALSE(Frame(b, aligned));
}

INSTANTIATE_TEST_SUITE_P(FrameDelta, HintLife, ::testing::Values(1.0f, 2.0f));

TEST(M3HintDraw, WithoutWindowOrPictureDrawsNothingAndStillFades) {
    Board b(Grid({"1 2"}));
    const ImgRef saved = HintArrowImage;
    HintArrowImage = nullptr;
    TSwapHint hint;
    for (int n = 0; n < 20; ++n)
        hint.Draw();
    EXPECT_EQ(hint.Alpha, 1.0f);
    // Each arrow's pulsar was read twice a frame: 40 steps of 0.025 down from 1 and back.
    EXPECT_NEAR(hint.p1.p, 0.0f, 1e-5f);
    EXPECT_NEAR(hint.p2.p, 0.0f, 1e-5f);
    HintArrowImage = saved;
}

class M3HintWindow : public ::testing::Test {
protected:
    static constexpr int kW = 640, kH = 480;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(kW, kH));
        saved_ = HintArrowImage;
        savedLight_ = ChipLightImage;
        savedBorder_ = BoardBorderImage;
    }
    void TearDown() override {
        HintArrowImage = saved_;
        ChipLightImage = savedLight_;
        BoardBorderImage = savedBorder_;
        plat::ResetPen();
        plat::Shutdown();
    }
    ImgRef saved_;
    ImgRef savedLight_;
    plat::ImageRef savedBorder_;
};

TEST_F(M3HintWindow, ArrowsSitBesideTheChipsAndPointAtEachOther) {
    // A 20 x 10 arrow: the tail half red, the head half green.
    qvtest::TempDir dir;
    plat::Pixmap arrow;
    arrow.width = 20;
    arrow.height = 10;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            arrow.argb.push_back(x < 10 ? 0xFFFF0000u : 0xFF00FF00u);
    const std::string path = dir.path() + "/arrow.png";
    ASSERT_TRUE(plat::SavePixmapPng(path, arrow));
    HintArrowImage = LoadImg(path, "");
    ASSERT_TRUE(HintArrowImage && HintArrowImage->image);
    MidHandleImg(*HintArrowImage);

    Board b(Grid({"1 2"}));
    const auto drawn = [&](int x1, int y1, int x2, int y2) {
        plat::Clear(0, 0, 0);
        TSwapHint hint;
        hint.x1 = x1, hint.y1 = y1, hint.x2 = x2, hint.y2 = y2;
        hint.rot1 = x1 == x2 ? 90 : 0;
        hint.rot2 = hint.rot1 + 180;
        hint.Alpha = 1.0f;
        hint.Draw();
        return plat::ReadFrame();
    };
    const auto rgb = [](const plat::Pixmap& f, int x, int y) { return f.at(x, y) & 0xFFFFFFu; };
    // The pulsars read 0.975 then 0.95: each arrow is pushed 16 sin(85.5 deg) = 15.95 toward
    // the other chip, and sits 16 off the line between them.
    const plat::Pixmap row = drawn(200, 300, 256, 300);
    EXPECT_EQ(rgb(row, 220, 316), 0x00FF00u); // arrow 1 under chip 1, pointing right
    EXPECT_EQ(rgb(row, 211, 316), 0xFF0000u);
    EXPECT_EQ(rgb(row, 236, 284), 0x00FF00u); // arrow 2 over chip 2, pointing left
    EXPECT_EQ(rgb(row, 245, 284), 0xFF0000u);
    EXPECT_EQ(rgb(row, 200, 300), 0x000000u);
    const plat::Pixmap column = drawn(300, 200, 300, 256);
    EXPECT_EQ(rgb(column, 316, 220), 0x00FF00u); // arrow 1 right of chip 1, pointing down
    EXPECT_EQ(rgb(column, 316, 211), 0xFF0000u);
    EXPECT_EQ(rgb(column, 284, 236), 0x00FF00u); // arrow 2 left of chip 2, pointing up
    EXPECT_EQ(rgb(column, 284, 245), 0xFF0000u);
}

TEST_F(M3HintWindow, GameArrowLoadsCentredAndPointsRight) {
    ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
    const std::string path = GetBaseDir() + "gfx/gui/mainGame/HintArrow.png";
    plat::Pixmap p;
    if (!plat::LoadPixmap(path, p)) GTEST_SKIP() << "no game pictures built";
    qvtest::CaptureStdout out;
    LoadM3BoardImages();
    out.finish();
    ASSERT_NE(HintArrowImage, nullptr);
    EXPECT_EQ(HintArrowImage->HandledMiddle, 1);
    EXPECT_EQ(plat::Handle(*HintArrowImage->image).x, static_cast<float>(p.width / 2));
    // Its tallest column, the back of the head, lies right of the middle and the shape
    // narrows from there to a tip at the right.
    std::vector<int> height(static_cast<std::size_t>(p.width), 0);
    for (int x = 0; x < p.width; ++x)
        for (int y = 0; y < p.height; ++y)
            height[static_cast<std::size_t>(x)] += (p.at(x, y) >> 24) > 128;
    const auto tallest = std::max_element(height.begin(), height.end());
    const int back = static_cast<int>(tallest - height.begin());
    EXPECT_GE(back, p.width / 2);
    int tip = p.width - 1;
    while (tip > 0 && height[static_cast<std::size_t>(tip)] == 0)
        --tip;
    EXPECT_GT(tip, back);
    EXPECT_LE(height[static_cast<std::size_t>(tip)] * 4, *tallest);
    for (int x = back + 1; x <= tip; ++x)
        EXPECT_LE(height[static_cast<std::size_t>(x)], height[static_cast<std::size_t>(x - 1)]) << x;
}

} // namespace
