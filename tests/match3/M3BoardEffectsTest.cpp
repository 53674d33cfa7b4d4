/*
 * Checks the pieces that fly off a broken chest, chain or tile: their delay, motion, fade and end,
 * how a burst lays them out, and what they draw. The pieces sit in the shared BoardEffectsList,
 * take the time from the test Board's clock and are aged and moved by being drawn. Most tests
 * therefore make a Board first, then the pieces, and step both with Frame. Speeds and delays vary
 * within limits, so those are tested as ranges. The last tests draw single pieces into a window
 * and read the pixels back.
 */
#include "match3/M3BoardEffects.h"
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Effects;
using m3test::Rows;

constexpr float kPi = 3.14159265358979f;

// One cell is enough, as the tests use only the board's clock and frame delta.
std::string OneCell() {
    return BoardText(Rows({{"1 1"}}), 1, 1);
}

// The clock moves first, so the pieces are drawn, and thereby aged, at the new time.
void Frame(Board& b) {
    b.Tick();
    DrawBoardEffects();
}

// Compares addresses, so the caller must still hold the piece: the address of a freed one could
// belong to another.
bool InList(const TGameBoardEffect* e) {
    return std::any_of(BoardEffectsList.begin(), BoardEffectsList.end(),
                       [e](const auto& p) { return p.get() == e; });
}

// Only the id is filled in; it decides which picture the shards get.
TM3TileData Layer(int id) {
    TM3TileData td;
    td.id = id;
    return td;
}

// One piece of each kind, made as the bursts make them.
struct Kind {
    const char* name;
    // Returns a shared reference, so a test can still read the piece after it has left the list.
    std::function<std::shared_ptr<TGameBoardEffect>(int delay)> make;
};
const Kind kKinds[] = {
    {"chest", [](int delay) { return TChestEffect::CreateNew(0, 100, 200, delay, 1500, 1); }},
    {"chain", [](int delay) { return TChainEffect::CreateNew(3, 100, 200, delay, 1500, -45, 1); }},
    {"shard",
     [](int) {
         // A tile's burst takes no delay and adds sixteen shards. The front one belongs to this
         // burst only if the list was empty before. A test that wants it alone resets the list to
         // that piece.
         TM3TileData td = Layer(2);
         CreateCrashedTile(td, 100, 200);
         return BoardEffectsList.front();
     }},
};

// Every kind keeps its sideways speed for its whole life.
float SideSpeed(const TGameBoardEffect& e) {
    // The sideways speed is adx in chest pieces and ax in the other two. The last cast is to a
    // reference, so a kind not handled here throws instead of giving a wrong number.
    if (const auto* chest = dynamic_cast<const TChestEffect*>(&e)) return chest->adx;
    if (const auto* link = dynamic_cast<const TChainEffect*>(&e)) return link->ax;
    return dynamic_cast<const TCrashedTilePart&>(e).ax;
}

TEST(M3BoardEffects, DelayedPieceStaysStillAtItsStartUntilTheDelayPasses) {
    // The shard is left out, as its maker ignores the delay.
    for (const Kind& k : {kKinds[0], kKinds[1]}) {
        SCOPED_TRACE(k.name);
        Board b(OneCell());
        const std::shared_ptr<TGameBoardEffect> e = k.make(80);
        const int start = e->startTime;
        ASSERT_EQ(start, b.Now() + 80);
        int frames = 0;
        while (true) {
            Frame(b);
            // Leaves before counting, so frames holds only those drawn wholly within the delay.
            // Four ticks end before 80 ms and the fifth passes it.
            if (b.Now() >= start) break;
            ++frames;
            EXPECT_EQ(e->x, 100.0f);
            EXPECT_EQ(e->y, 200.0f);
            EXPECT_EQ(e->rot, 0.0f);
            EXPECT_EQ(e->lifeTime, 0);
            ASSERT_TRUE(InList(e.get()));
        }
        // lifeTime is the clock time at which the motion began, not a length of time; it stays 0
        // while the piece waits.
        EXPECT_EQ(frames, 4); // 80 ms
        // The frame that reaches the start time starts the motion.
        EXPECT_EQ(e->lifeTime, b.Now());
        EXPECT_TRUE(e->x != 100.0f || e->y != 200.0f);
    }
}

TEST(M3BoardEffects, PieceMovesForItsLifeAndLeavesTheFrameAfterItsEnd) {
    for (const float fd : {1.0f, 2.0f})
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(k.name) + " at frame delta " + std::to_string(fd));
            Board b(OneCell(), fd);
            const std::shared_ptr<TGameBoardEffect> e = k.make(0);
            // Puts the piece alone in the list, which drops the other fifteen shards.
            BoardEffectsList = {e};
            int frame = 0, fullAt = 0;
            float lastStep = 0;
            // The limit of 200 frames ends the test if a piece never leaves.
            while (InList(e.get()) && frame < 200) {
                const float x0 = e->x;
                Frame(b);
                ++frame;
                lastStep = e->x - x0;
                EXPECT_NE(lastStep, 0.0f) << frame; // moving in every frame, the last included
                if (e->per < 1.0f) {
                    // per is the part of its life the piece has used: below 1 the age must be
                    // under MaxLifeTime, and from 1 on it must have reached it.
                    EXPECT_LT(b.Now() - e->lifeTime, e->MaxLifeTime) << frame;
                } else if (!fullAt) {
                    fullAt = frame;
                    EXPECT_GE(b.Now() - e->lifeTime, e->MaxLifeTime);
                }
            }
            // The first frame only sets the start of life; 90 more ticks of about 16.7 ms make up
            // the 1500 ms.
            EXPECT_EQ(fullAt, 91); // 1500 ms from the first frame
            // The frame that brings per to 1 still keeps the piece. The next one moves it once
            // more and then takes it out.
            EXPECT_EQ(frame, fullAt + 1);
            // The step grows with the frame delta: at 2 a piece goes twice as far in a frame,
            // while its life still follows the clock.
            EXPECT_NEAR(lastStep, SideSpeed(*e) * fd, 1e-3f);
        }
}

TEST(M3BoardEffects, PieceWithoutLifeLeavesAtOnceUnmoved) {
    Board b(OneCell());
    auto base = std::make_shared<TGameBoardEffect>();
    const std::shared_ptr<TChestEffect> chest = TChestEffect::CreateNew(0, 10, 20, 0, 0, 1);
    // CreateNew puts its piece in the list itself; a piece made by hand has to be added.
    TGameBoardEffect::Add(base);
    Frame(b);
    EXPECT_TRUE(BoardEffectsList.empty());
    // Still 0, so the piece left before its motion began. It can be read here because chest holds
    // a reference of its own.
    EXPECT_EQ(chest->lifeTime, 0);
    EXPECT_EQ(chest->x, 10.0f);
    EXPECT_EQ(chest->y, 20.0f);
}

TEST(M3BoardEffects, OpacityDropsAtThreeQuartersThenFadesOut) {
    struct Case {
        int kind;
        int ms; // of 1000
        float alpha;
    };
    // Chest and chain pieces follow 1 - (per - 0.7) / 0.3, but only from 0.75 on, so opacity jumps
    // there from 1 to about 0.83. Shards follow 2 * (1 - per) and jump to 0.5. The cases at 749
    // and 750 ms pin both sides of the jump.
    const Case cases[] = {
        {0, 749, 1.0f},
        {0, 750, 1 - 0.05f / 0.3f},
        {0, 900, 1 - 0.2f / 0.3f},
        {0, 1000, 0.0f},
        {1, 749, 1.0f},
        {1, 750, 1 - 0.05f / 0.3f},
        {1, 900, 1 - 0.2f / 0.3f},
        {1, 1000, 0.0f},
        {2, 749, 1.0f},
        {2, 750, 0.5f},
        {2, 900, 0.2f},
        {2, 1000, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kKinds[c.kind].name) + " at " + std::to_string(c.ms));
        Board b(OneCell());
        const std::shared_ptr<TGameBoardEffect> e = kKinds[c.kind].make(0);
        BoardEffectsList = {e};
        e->MaxLifeTime = 1000;
        // Setting the start back by c.ms gives the piece exactly that age in a single draw,
        // without any ticks.
        e->lifeTime = b.Now() - c.ms;
        DrawBoardEffects();
        EXPECT_FLOAT_EQ(e->per, c.ms / 1000.0f);
        EXPECT_NEAR(e->alpha, c.alpha, 1e-5f);
    }
}

TEST(M3BoardEffects, OnlyChestPiecesHaveAFallSpeedLimit) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(OneCell(), fd);
        CreateChestPieces(100, 100);
        CreateChainPieces(100, 100);
        const TM3TileData floor = Layer(3);
        CreateCrashedTile(floor, 100, 100);
        // The copy keeps the pieces alive, so their heights can be read after they have left the
        // real list.
        const TBoardEffectList all = BoardEffectsList;
        // Starts far below any real speed, since pieces first fly up and their early steps are
        // negative.
        std::vector<float> y0(all.size()), fastest(all.size(), -100.0f);
        while (!BoardEffectsList.empty()) {
            for (std::size_t k = 0; k < all.size(); ++k)
                y0[k] = all[k]->y;
            Frame(b);
            for (std::size_t k = 0; k < all.size(); ++k)
                fastest[k] = std::max(fastest[k], (all[k]->y - y0[k]) / fd);
        }
        for (std::size_t k = 0; k < all.size(); ++k) {
            if (dynamic_cast<TChestEffect*>(all[k].get())) {
                EXPECT_NEAR(fastest[k], 6.0f, 1e-3f) << k; // reached, never passed
            } else {
                EXPECT_GT(fastest[k], 6.0f) << k;
            }
        }
    }
}

TEST(M3BoardEffects, BurstsPlaceTheirPiecesAroundTheCell) {
    Board b(OneCell());
    const int now = b.Now();
    CreateChestPieces(100, 200);
    struct Chest {
        int n;
        float x, y;
        int delayFrom, delayTo;
        float side;
    };
    // Picture number, place, delay range and side: -1 flies left, 1 right, 0 either way. The
    // places are offsets from the cell at 100, 200, so the first piece starts one to the right and
    // one up.
    const Chest chests[] = {{1, 101, 199, 0, 50, -1}, {0, 107, 202, 50, 100, 1}, {2, 100, 208, 35, 70, 0}};
    const std::vector<TChestEffect*> made = Effects<TChestEffect>();
    ASSERT_EQ(made.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Chest& c = chests[k];
        const TChestEffect& e = *made[static_cast<std::size_t>(k)];
        EXPECT_EQ(e.n, c.n);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.MaxLifeTime, 1500);
        EXPECT_GE(e.startTime - now, c.delayFrom);
        EXPECT_LE(e.startTime - now, c.delayTo);
        if (c.side != 0) {
            // Multiplying by the side turns a left-going speed positive, so one range covers both:
            // -3 with side -1 is tested as 3.
            EXPECT_GE(e.adx * c.side, 2.0f);
            EXPECT_LT(e.adx * c.side, 4.0f);
            EXPECT_GE(e.rotSpeed * c.side, 4.0f);
            EXPECT_LT(e.rotSpeed * c.side, 8.0f);
        } else {
            EXPECT_GE(e.adx, -2.0f);
            EXPECT_LT(e.adx, 2.0f);
            EXPECT_GE(e.rotSpeed, -8.0f);
            EXPECT_LT(e.rotSpeed, 8.0f);
        }
        // The upward speed is one of three whole values, unlike the sideways speed, which lies
        // anywhere in its range.
        EXPECT_TRUE(e.ady == -2.0f || e.ady == -3.0f || e.ady == -4.0f) << e.ady;
    }

    struct Link {
        float dx, dy;
        int delayFrom, delayTo;
        float angle;
    };
    // Offsets from the cell, delay range and flight angle in degrees. As y grows downward,
    // negative angles point up: -25 is up and to the right, -155 up and to the left.
    const Link links[] = {
        {-17, 18, 10, 20, -25}, {-5, 5, 20, 30, -45}, {4, -5, 30, 40, -135}, {18, -18, 40, 50, -155}};
    for (const float flip : {1.0f, -1.0f}) {
        SCOPED_TRACE(flip);
        // The earlier burst must go first, as Effects gathers from the whole list.
        BoardEffectsList.clear();
        if (flip > 0) {
            CreateChainPieces(100, 200);
        } else {
            CreateChainPiecesMirrored(100, 200);
        }
        const std::vector<TChainEffect*> chain = Effects<TChainEffect>();
        ASSERT_EQ(chain.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const Link& l = links[k];
            const TChainEffect& e = *chain[static_cast<std::size_t>(k)];
            EXPECT_EQ(e.n, 3 + k);
            // Mirroring turns only the offset and the picture. The first link starts at 83
            // normally and at 117 mirrored, and flies at -25 degrees in both.
            EXPECT_EQ(e.x, 100 + flip * l.dx);
            EXPECT_EQ(e.y, 200 + l.dy);
            EXPECT_EQ(e.FlipScaleX, flip);
            EXPECT_GE(e.startTime - now, l.delayFrom);
            EXPECT_LE(e.startTime - now, l.delayTo);
            // The same angles either way: up and to the sides.
            const float speed = std::hypot(e.ax, e.ay);
            EXPECT_GE(speed, 4.5f - 1e-4f);
            EXPECT_LT(speed, 5.5f + 1e-4f);
            EXPECT_NEAR(std::atan2(e.ay, e.ax) * 180 / kPi, l.angle, 1e-3f);
            EXPECT_GE(e.rotSpeed, -3.0f);
            EXPECT_LT(e.rotSpeed, 3.0f);
        }
    }
}

TEST(M3BoardEffects, CrashedTileBreaksIntoSixteenSquaresOfItsPicture) {
    struct Case {
        int id;
        int picture; // -1 for none
    };
    // Floor 2 shows the first picture and floor 3 the second. Other ids have none, but still break
    // into shards.
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{1, -1}, Case{4, -1}}) {
        SCOPED_TRACE(c.id);
        Board b(OneCell());
        const std::uint32_t px[1] = {0xFFFFFFFFu};
        // Single pixels will do, since this test compares only which image a shard points to.
        CrashedTileImages = {plat::CreateImage(px, 1, 1), plat::CreateImage(px, 1, 1)};
        const int now = b.Now();
        CreateCrashedTile(Layer(c.id), 100, 200);
        const std::vector<TCrashedTilePart*> shards = Effects<TCrashedTilePart>();
        ASSERT_EQ(shards.size(), 16u);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
                // Shards are made row by row. For i 1 and j 2 that is number 6, placed at 100, 187
                // and cut from 26, 13 of the picture. The 52 wide grid is centred on the cell,
                // hence 74 and 174.
                const TCrashedTilePart& s = *shards[static_cast<std::size_t>(i * 4 + j)];
                EXPECT_EQ(s.myImg,
                          c.picture < 0 ? nullptr : CrashedTileImages[static_cast<std::size_t>(c.picture)]);
                EXPECT_EQ(s.x, 74.0f + 13 * j);
                EXPECT_EQ(s.y, 174.0f + 13 * i);
                EXPECT_EQ(s.DrawX, 13.0f * j);
                EXPECT_EQ(s.DrawY, 13.0f * i);
                EXPECT_EQ(s.DrawW, 13.0f);
                EXPECT_EQ(s.DrawH, 13.0f);
                EXPECT_EQ(s.MaxLifeTime, 1500);
                EXPECT_EQ(s.startTime, now);
                // At least 1 either way, so no shard drops straight down.
                EXPECT_GE(std::abs(s.ax), 1.0f);
                EXPECT_LT(std::abs(s.ax), 2.0f);
                EXPECT_GE(s.ay, -2.0f);
                EXPECT_LT(s.ay, -1.5f);
                EXPECT_GE(s.rotSpeed, -2.0f);
                EXPECT_LT(s.rotSpeed, 2.0f);
            }
        // Shards without a picture draw nothing, yet live and leave like the others.
        int frames = 0;
        while (!BoardEffectsList.empty() && frames < 200) {
            Frame(b);
            ++frames;
        }
        // The same 91 frames to full age and one to leave as in the life test.
        EXPECT_EQ(frames, 92);
        CrashedTileImages = {};
    }
}

TEST(M3BoardEffects, PiecesLeavingWhileTheListIsWalkedSkipNoOther) {
    Board b(OneCell());
    // Returns a bare pointer, so the list holds the only reference. Pieces made with no life are
    // gone after the first frame and their pointers must not be used then.
    const auto make = [](int life) {
        const std::shared_ptr<TChestEffect> e = TChestEffect::CreateNew(0, 0, 0, 0, life, 1);
        return e.get();
    };
    TGameBoardEffect* const a = make(0);
    TGameBoardEffect* const keepB = make(1500);
    TGameBoardEffect* const c = make(0);
    TGameBoardEffect* const keepD = make(1500);
    (void)a;
    (void)c;
    // Leaving and staying pieces alternate. A walk that stepped on after a removal would miss the
    // piece that moved into the gap, and its lifeTime would still be 0.
    Frame(b);
    ASSERT_EQ(BoardEffectsList.size(), 2u);
    EXPECT_EQ(BoardEffectsList[0].get(), keepB);
    EXPECT_EQ(BoardEffectsList[1].get(), keepD);
    EXPECT_NE(keepB->lifeTime, 0);
    EXPECT_NE(keepD->lifeTime, 0);
    // A piece drawn on its own whose last reference is the list's finishes its frame.
    const std::weak_ptr<TGameBoardEffect> last = BoardEffectsList[1];
    keepD->per = 1.0f;
    // At full age Draw takes the piece out of the list, which drops the last reference while its
    // own method is still running. The piece must live until Draw returns, and no longer.
    keepD->Draw();
    EXPECT_TRUE(last.expired());
    ASSERT_EQ(BoardEffectsList.size(), 1u);
    EXPECT_EQ(BoardEffectsList[0].get(), keepB);
}

// Drawn by the software renderer into a window the test can read.
class M3BoardEffectsDraw : public ::testing::Test {
protected:
    static constexpr int kW = 400, kH = 300;
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(kW, kH)); }
    void TearDown() override {
        // The images and the pen are let go while the platform is still up; Shutdown has to come
        // last.
        CrashedTileImages = {};
        BoardEffectImages = {};
        plat::ResetPen();
        plat::Shutdown();
    }
    // Masks out the opacity byte, leaving the colour alone to compare.
    static std::uint32_t Rgb(const plat::Pixmap& f, int x, int y) { return f.at(x, y) & 0xFFFFFFu; }
};

// A block colour for each 13 x 13 square of a 56 x 56 picture.
std::uint32_t BlockColour(int i, int j) {
    // Red tells the column and green the row, in the steps 40, 100, 160 and 220, so the sixteen
    // squares all differ. Row 1, column 2 gives red 160 and green 100.
    return 0xFF000000u | static_cast<std::uint32_t>(40 + 60 * j) << 16 |
           static_cast<std::uint32_t>(40 + 60 * i) << 8;
}

TEST_F(M3BoardEffectsDraw, ShardsShowTheirSquaresWithTheTopLeftAtTheirPosition) {
    Board b(OneCell());
    std::vector<std::uint32_t> px(56 * 56, 0xFFFFFFFFu);
    // Colours the 52 x 52 that the shards cover and leaves a white rim of four pixels at the right
    // and bottom.
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x)
            px[static_cast<std::size_t>(y * 56 + x)] = BlockColour(y / 13, x / 13);
    CrashedTileImages = {plat::CreateImage(px.data(), 56, 56), nullptr};
    plat::MidHandle(*CrashedTileImages[0]); // as loaded; the shards ignore it
    CreateCrashedTile(Layer(2), 200, 150);
    // DrawNormal paints without ageing or moving the piece, so the shards are still at their
    // starting places.
    for (const auto& e : BoardEffectsList)
        e->DrawNormal();
    const plat::Pixmap f = plat::ReadFrame();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(std::to_string(i) + ", " + std::to_string(j));
            // The first and last pixel of each square are read, so a shift or stretch by one pixel
            // would show a neighbour's colour.
            EXPECT_EQ(Rgb(f, 174 + 13 * j, 124 + 13 * i), BlockColour(i, j) & 0xFFFFFFu);
            EXPECT_EQ(Rgb(f, 174 + 13 * j + 12, 124 + 13 * i + 12), BlockColour(i, j) & 0xFFFFFFu);
        }
    // 173 is just left of the grid, and 226 = 174 + 52 is the first pixel past it.
    EXPECT_EQ(Rgb(f, 173, 150), 0u);
    EXPECT_EQ(Rgb(f, 226, 150), 0u); // the picture's white rim is not part of any shard
    // The pen must come back opaque, or whatever is drawn next would be faded.
    EXPECT_EQ(plat::CurrentPen().alpha, 1.0f);

    // The first picture has to be wiped, or its pixels would count as drawn by the shards without
    // one.
    plat::Clear(0, 0, 0);
    BoardEffectsList.clear();
    CreateCrashedTile(Layer(4), 200, 150);
    for (const auto& e : BoardEffectsList)
        e->DrawNormal();
    const plat::Pixmap empty = plat::ReadFrame();
    for (int y = 100; y < 200; y += 3)
        for (int x = 150; x < 250; x += 3)
            ASSERT_EQ(Rgb(empty, x, y), 0u) << x << ", " << y;
}

TEST_F(M3BoardEffectsDraw, MirroredLinkDrawsItsPictureTurnedAboutItsCentre) {
    Board b(OneCell());
    std::vector<std::uint32_t> px(20 * 10);
    // Left half red, right half green, so a mirrored picture can be told from a plain one.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            px[static_cast<std::size_t>(y * 20 + x)] = x < 10 ? 0xFFFF0000u : 0xFF00FF00u;
    ImgRef img = std::make_shared<TImg>();
    img->image = plat::CreateImage(px.data(), 20, 10);
    img->w = 20;
    img->h = 10;
    // With the handle in the middle, the 20 pixels lie evenly about the link's x of 100, and
    // mirroring turns the picture on the spot.
    MidHandleImg(*img);
    // The link looks its picture up by its number, here 3.
    BoardEffectImages[3] = img;
    for (const float flip : {1.0f, -1.0f}) {
        SCOPED_TRACE(flip);
        plat::Clear(0, 0, 0);
        // Never added to the list: drawn directly, it needs no owner.
        TChainEffect link;
        link.n = 3;
        link.x = 100;
        link.y = 100;
        link.FlipScaleX = flip;
        link.DrawNormal();
        const plat::Pixmap f = plat::ReadFrame();
        // 95 and 105 lie in opposite halves, so their colours change places when mirrored. 89 and
        // 111 lie outside and stay black both times, which shows that the picture has not moved
        // sideways.
        EXPECT_EQ(Rgb(f, 95, 100), flip > 0 ? 0xFF0000u : 0x00FF00u);
        EXPECT_EQ(Rgb(f, 105, 100), flip > 0 ? 0x00FF00u : 0xFF0000u);
        EXPECT_EQ(Rgb(f, 89, 100), 0u);
        EXPECT_EQ(Rgb(f, 111, 100), 0u);
        // The mirroring scale must be undone after drawing, or later pictures would be flipped
        // too.
        EXPECT_EQ(plat::CurrentPen().scale.x, 1.0f);
    }
}

} // namespace
