// The board pictures the picture tool makes: every one the engine files and the game name is
// in the built game folder, loads with the game's loader at its size, and the border frames
// join round any board into one bar without gaps or overlaps.
#include "App/base/Paths.h"
#include "match3/M3Data.h"
#include "match3/M3Game.h"
#include "match3/M3Level.h"
#include "match3/M3Lightning.h"
#include "match3/M3Tile.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace {

constexpr int kCell = 56;
constexpr int kFrame = 72;

class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(chdir(QV_BINARY_DIR), 0);
        qvtest::CaptureStdout out;
        game = CreateM3GameFromData().release();
        out.finish();
    }
    static void TearDownTestSuite() {
        delete game;
        game = nullptr;
    }
    static TM3Game* game;
};
TM3Game* Pictures::game = nullptr;

void ExpectPicture(const std::string& path, const int w, const int h) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(plat::FileExists(path));
    const plat::ImageRef image = plat::LoadImage(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(plat::ImageWidth(*image), w);
    EXPECT_EQ(plat::ImageHeight(*image), h);
}

TEST_F(Pictures, EngineFilesNameCellSizedPictures) {
    int count = 0;
    for (const auto& td : game->tilesList) {
        ExpectPicture(td->gfx.path, kCell, kCell);
        ++count;
    }
    for (const auto& ob : game->obstaclesList) {
        ExpectPicture(ob->gfx.path, kCell, kCell);
        ++count;
    }
    for (const auto& cd : game->chipsList) {
        EXPECT_FALSE(cd->gfx.empty()) << cd->id;
        for (const TM3ImgRef& ref : cd->gfx) {
            ExpectPicture(ref.path, kCell, kCell);
            ++count;
        }
        for (const TM3ImgRef& ref : cd->gfxShadow) {
            ExpectPicture(ref.path, kCell, kCell);
            ++count;
        }
    }
    // Five cell kinds, three obstacles, 18 gems of four frames and four shadows, three power-ups.
    EXPECT_EQ(count, 5 + 3 + 18 * 8 + 3);
}

TEST_F(Pictures, FixedPathPicturesLoadAtTheirSizes) {
    struct Case {
        const char* path;
        int w, h;
    };
    const Case cases[] = {
        {"gfx/Match3/BoardBorder.png", kFrame * 24, kFrame},
        {"gfx/gui/mainGame/HintArrow.png", 48, 40},
        {"gfx/gui/mainGame/ChipLight.png", 96, 96},
        {"gfx/effects/cash.png", 30, 30},
        {"gfx/effects/shieldpower.png", 40, 40},
        // The sixteen shards of a crashed floor are cut from the top-left 52 x 52.
        {"gfx/effects/Board/Tile0.png", kCell, kCell},
        {"gfx/effects/Board/Tile1.png", kCell, kCell},
        {"gfx/effects/Board/board-0.png", 50, 22},
        {"gfx/effects/Board/board-1.png", 28, 30},
        {"gfx/effects/Board/board-2.png", 28, 30},
        {"gfx/effects/Board/chain-0.png", 22, 22},
        {"gfx/effects/Board/chain-1.png", 22, 22},
        {"gfx/effects/Board/chain-2.png", 22, 22},
        {"gfx/effects/Board/chain-3.png", 22, 22},
        // The bolt's cap, and its body stretched along each segment: 1 px wide, as tall as the cap.
        {"gfx/effects/Lightning/line0.png", 8, 16},
        {"gfx/effects/Lightning/line1.png", 1, 16},
        {"gfx/effects/Lightning/line2.png", 1, 16},
    };
    for (const Case& c : cases)
        ExpectPicture(GetBaseDir() + c.path, c.w, c.h);
    const plat::ImageRef strip =
        plat::LoadFrames(GetBaseDir() + "gfx/Match3/BoardBorder.png", kFrame, kFrame, 0, 24);
    ASSERT_TRUE(strip);
    EXPECT_EQ(plat::ImageFrames(*strip), 24);
    EXPECT_EQ(plat::ImageWidth(*strip), kFrame);
}

TEST_F(Pictures, BoltCapEndsOnTheSegmentStartAndJoinsItsBody) {
    qvtest::CaptureStdout out;
    LoadLightningImages();
    EXPECT_EQ(out.finish(), "");
    ASSERT_TRUE(LightningLineImages[0] && LightningLineImages[1] && LightningLineImages[2]);
    const plat::Image& cap = *LightningLineImages[0];
    EXPECT_EQ(plat::Handle(cap).x, plat::ImageWidth(cap) - 1);
    EXPECT_EQ(plat::Handle(cap).y, plat::ImageHeight(cap) / 2);
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(plat::Handle(*LightningLineImages[k]).x, 0) << k;
        EXPECT_EQ(plat::Handle(*LightningLineImages[k]).y, plat::ImageHeight(cap) / 2) << k;
    }
    LightningLineImages = {};

    plat::Pixmap capPx, body;
    ASSERT_TRUE(plat::LoadPixmap(GetBaseDir() + "gfx/effects/Lightning/line0.png", capPx));
    ASSERT_TRUE(plat::LoadPixmap(GetBaseDir() + "gfx/effects/Lightning/line1.png", body));
    ASSERT_EQ(capPx.height, body.height);
    const auto alphaOf = [](std::uint32_t argb) { return static_cast<int>(argb >> 24); };
    for (int y = 0; y < body.height; ++y) {
        SCOPED_TRACE(y);
        // Tinted and added: white wherever it shows, so the tint alone gives the colour.
        if (alphaOf(body.at(0, y)) > 0) {
            EXPECT_EQ(body.at(0, y) & 0xFFFFFFu, 0xFFFFFFu);
        }
        // The cap's last column is the body, so the two join without a seam.
        EXPECT_EQ(capPx.at(capPx.width - 1, y), body.at(0, y));
        // Round: it fades toward its far end.
        EXPECT_LE(alphaOf(capPx.at(0, y)), alphaOf(capPx.at(capPx.width - 1, y)));
    }
    // Brightest in the middle, clear at the rims.
    EXPECT_EQ(alphaOf(body.at(0, 0)), 0);
    EXPECT_GT(alphaOf(body.at(0, body.height / 2)), 200);
    EXPECT_EQ(alphaOf(capPx.at(0, 0)), 0);
}

// Frames are drawn centred one pixel right of the cell's centre; what matters is that each
// pixel round the board is covered once, and only next to the board.
struct Board {
    int rows, cols;
    std::vector<int> on;
    bool at(int r, int c) const { return r >= 0 && c >= 0 && r < rows && c < cols && on[r * cols + c]; }
};

std::string LevelText(const Board& b) {
    std::string text =
        "level {\n\tdata {\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t\tsize = " + std::to_string(b.rows) +
        ", " + std::to_string(b.cols) + "\n\t}\n\ttile {\n";
    for (int r = 0; r < b.rows; ++r) {
        text += "\t\trow" + std::to_string(r) + " = ";
        for (int c = 0; c < b.cols; ++c)
            text += std::string(c ? ", " : "") + (b.at(r, c) ? "\"1\"" : "\"0\"");
        text += "\n";
    }
    return text + "\t}\n}\n";
}

// How far a point lies outside the board's cells, up to a cell away; 0 inside.
double OutsideBy(const Board& b, const double x, const double y) {
    double best = 1e9;
    const int pr = static_cast<int>(std::floor(y / kCell)), pc = static_cast<int>(std::floor(x / kCell));
    for (int r = pr - 1; r <= pr + 1; ++r)
        for (int c = pc - 1; c <= pc + 1; ++c) {
            if (!b.at(r, c)) continue;
            const double dx = std::max({c * kCell - x, x - (c + 1) * kCell, 0.0});
            const double dy = std::max({r * kCell - y, y - (r + 1) * kCell, 0.0});
            best = std::min(best, std::hypot(dx, dy));
        }
    return best;
}

TEST_F(Pictures, BorderFramesJoinRoundAnyBoard) {
    plat::Pixmap strip;
    ASSERT_TRUE(plat::LoadPixmap(GetBaseDir() + "gfx/Match3/BoardBorder.png", strip));
    ASSERT_EQ(strip.width, kFrame * 24);
    qvtest::TempDir dir;
    plat::SeedRandom(7);
    for (int round = 0; round < 40; ++round) {
        Board b{plat::RandomInt(1, 6), plat::RandomInt(1, 6), {}};
        for (int i = 0; i < b.rows * b.cols; ++i)
            b.on.push_back(plat::RandomInt(0, 99) < 65);
        b.on[0] = 1;
        qvtest::CaptureStdout out;
        const std::unique_ptr<TM3Level> level = CreateM3Level(dir.write("level.txt", LevelText(b)), game, 0);
        out.finish();
        ASSERT_TRUE(level);
        // The summed alpha of every frame drawn, over the board and a margin of one frame.
        const int margin = kFrame;
        const int w = b.cols * kCell + 2 * margin, h = b.rows * kCell + 2 * margin;
        std::vector<double> alpha(static_cast<std::size_t>(w) * h, 0);
        for (int r = 0; r < b.rows; ++r)
            for (int c = 0; c < b.cols; ++c) {
                const TM3Tile* const t = level->GetTileByPosition(r, c);
                if (!b.at(r, c)) {
                    EXPECT_TRUE(!t || t->Frame.empty());
                    continue;
                }
                ASSERT_TRUE(t);
                for (const int code : t->Frame) {
                    ASSERT_GE(code, 0);
                    ASSERT_LT(code, 24);
                    const int left = margin + c * kCell + kCell / 2 + 1 - kFrame / 2;
                    const int top = margin + r * kCell + kCell / 2 - kFrame / 2;
                    for (int y = 0; y < kFrame; ++y)
                        for (int x = 0; x < kFrame; ++x)
                            alpha[static_cast<std::size_t>(top + y) * w + left + x] +=
                                (strip.at(code * kFrame + x, y) >> 24) / 255.0;
                }
            }
        SCOPED_TRACE(LevelText(b));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Measured against the cells as drawn, one pixel to the right.
                const double out = OutsideBy(b, x + 0.5 - margin - 1, y + 0.5 - margin);
                const double a = alpha[static_cast<std::size_t>(y) * w + x];
                ASSERT_LE(a, 1.01) << "pixel " << x - margin << ", " << y - margin;
                if (out == 0 || out > 8) {
                    ASSERT_EQ(a, 0) << "pixel " << x - margin << ", " << y - margin;
                } else if (out > 1.5 && out < 5.5) {
                    ASSERT_GT(a, 0.97) << "pixel " << x - margin << ", " << y - margin;
                }
            }
    }
}

} // namespace
