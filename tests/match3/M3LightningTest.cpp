/*
 * Runs lightning bolts frame by frame on a board of one cell and checks their shape, timing, hits
 * and drawing. Each frame is a Tick, which moves the clock, followed by draw(), which both
 * advances and paints the bolt and returns true once it is over. The head n runs along the
 * segments and strikes the target at the end; the tail e sets off when the bolt's life is up, and
 * the bolt ends when the tail has covered every segment. LightningBreaks and LightningLineImages
 * are globals: the first describes the bolt built last, and the second has to be emptied again by
 * any test that fills it.
 */
#include "match3/M3Lightning.h"
#include "platform/Draw.h"
#include "platform/Window.h"
#include "tests/match3/M3BoardFixture.h"
#include "tests/match3/M3DrawWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using m3test::Board;
using m3test::BoardText;
using m3test::Rows;

std::string OneCell(const char* cell = "1 1") {
    return BoardText(Rows({{cell}}), 1, 1);
}

struct Span {
    float x1, y1, x2, y2;
};

// The number of segments is the length divided by 10, rounded down, plus one: 9.9 gives 1, 10
// gives 2, 500 gives 51. A bolt without length still has one segment.
TEST(M3Lightning, BoltHasATenthOfItsLengthInSegmentsJoinedEndToEnd) {
    struct Case {
        Span s;
        std::size_t segments;
    };
    const Case cases[] = {
        {{100.7f, 200.9f, 105.7f, 200.9f}, 1},  // length 5
        {{100, 100, 100, 100}, 1},              // no length at all
        {{100, 100, 109.9f, 100}, 1},           // just short of one break
        {{100, 100, 110, 100}, 2},              // length 10
        {{100.5f, 300.5f, 160.5f, 380.5f}, 11}, // length 100, slanted
        {{500, 500, 200, 100}, 51},             // length 500, backwards
    };
    // A fixed seed gives the same random shapes on every run.
    plat::SeedRandom(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segments);
        const auto bolt = CreateChipBolt(c.s.x1, c.s.y1, c.s.x2, c.s.y2, 0.3f, 0, 220, 240, 750, nullptr);
        // RandomizeMe at the end of each round gives the same bolt a new shape, for which
        // everything has to hold again.
        for (int rebuild = 0; rebuild < 3; ++rebuild) {
            ASSERT_EQ(bolt->lines.size(), c.segments);
            // There is one break between each two neighbouring segments. They must be sorted, or
            // the segments would run back and forth along the bolt.
            EXPECT_EQ(LightningBreaks.size(), c.segments - 1);
            EXPECT_TRUE(std::is_sorted(LightningBreaks.begin(), LightningBreaks.end()));
            // The end points in whole units, and no gap between segments.
            EXPECT_EQ(bolt->lines.front().p1.x, std::trunc(c.s.x1));
            EXPECT_EQ(bolt->lines.front().p1.y, std::trunc(c.s.y1));
            EXPECT_EQ(bolt->lines.back().p2.x, std::trunc(c.s.x2));
            EXPECT_EQ(bolt->lines.back().p2.y, std::trunc(c.s.y2));
            for (std::size_t k = 1; k < bolt->lines.size(); ++k) {
                EXPECT_EQ(bolt->lines[k].p1.x, bolt->lines[k - 1].p2.x);
                EXPECT_EQ(bolt->lines[k].p1.y, bolt->lines[k - 1].p2.y);
            }
            for (const TLGLine& l : bolt->lines) {
                EXPECT_NEAR(l.odl, std::hypot(l.p2.x - l.p1.x, l.p2.y - l.p1.y), 1e-3f);
                // odl is the segment's length and rot its angle in degrees, so going odl units
                // from p1 at that angle must arrive at p2. A segment without length has no
                // direction to check.
                if (l.odl > 0) {
                    EXPECT_NEAR(l.p1.x + std::cos(l.rot * 3.14159265f / 180) * l.odl, l.p2.x, 1e-2f);
                    EXPECT_NEAR(l.p1.y + std::sin(l.rot * 3.14159265f / 180) * l.odl, l.p2.y, 1e-2f);
                }
            }
            // The last segment has the bolt's own thickness and one shift for all three channels.
            const TLGLine& last = bolt->lines.back();
            EXPECT_EQ(last.thick, 0.3f);
            EXPECT_EQ(last.g - bolt->_g, last.r - bolt->_r);
            EXPECT_EQ(last.b - bolt->_b, last.r - bolt->_r);
            EXPECT_LE(std::abs(last.r - bolt->_r), 15);
            bolt->RandomizeMe();
        }
    }
}

// Breaks may stray sideways from the straight line, but within the last twentieth the allowed
// distance shrinks to nothing, so the bolt still ends on its target.
TEST(M3Lightning, BreaksStayNearTheLineAndTheLastTwentiethTapersOntoIt) {
    const Span spans[] = {
        {100, 100, 180, 100}, {300, 300, 250, 240}, {50, 400, 50, 330}, {10, 10, 50.5f, 70.25f}};
    int tapered = 0;
    for (int seed = 1; seed <= 150; ++seed)
        for (const Span& s : spans) {
            // Seeded for each bolt, so the seed named in a failure message is enough to build the
            // same shape again.
            plat::SeedRandom(static_cast<std::uint64_t>(seed));
            const auto bolt = CreateChipBolt(s.x1, s.y1, s.x2, s.y2, 0.3f, 255, 255, 255, 750, nullptr);
            const float len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            ASSERT_LE(len, 80.0f);
            // The unit vector along the bolt. For each break, the dot product with it gives the
            // distance along the line and the cross product the distance to the side.
            const float ux = (s.x2 - s.x1) / len, uy = (s.y2 - s.y1) / len;
            for (std::size_t k = 0; k + 1 < bolt->lines.size(); ++k) {
                const TLGVector p = bolt->lines[k].p2;
                // The fraction of the length at which segment k ends. It must be read before
                // another bolt is built, as the list is shared. The last segment ends on the
                // target and has no break, so the loop stops one short.
                const float f = LightningBreaks[k];
                const float along = (p.x - s.x1) * ux + (p.y - s.y1) * uy;
                const float across = std::abs((p.x - s.x1) * uy - (p.y - s.y1) * ux);
                // At 0.95 the factor is 1, at 0.975 it is 0.5 and at the end 0, so a break at
                // 0.975 may lie at most 80 * 0.5 + 1.5 = 41.5 units off.
                const float taper = f > 0.95f ? 20 * (1 - f) : 1.0f;
                tapered += f > 0.95f;
                ASSERT_NEAR(along, f * len, 1.5f) << "seed " << seed << " break " << k;
                ASSERT_LE(across, 80 * taper + 1.5f) << "seed " << seed << " break " << k << " at " << f;
            }
        }
    EXPECT_GT(tapered, 50); // the end's taper was actually exercised
}

// The head covers 10 segments a frame times the frame step. Length 305 has 31 segments: at step 1
// the head stands at 30 after three frames and arrives in the fourth, while at step 2 it needs
// two.
TEST(M3Lightning, HeadArrivesAfterATenthOfItsSegmentsInFramesThenHeatsItsChipEveryFrame) {
    struct Case {
        float fd;
        float length;
        int frames;
    };
    for (const Case c : {Case{1, 100, 2}, Case{1, 305, 4}, Case{2, 100, 1}, Case{2, 305, 2}, Case{1, 5, 1}}) {
        SCOPED_TRACE(std::to_string(c.fd) + " " + std::to_string(c.length));
        Board b(OneCell(), c.fd);
        const std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
        const auto bolt = CreateChipBolt(100, 100, 100 + c.length, 100, 0.2f, 255, 255, 0, 1000, chip);
        int frame = 0;
        while (bolt->n < static_cast<float>(bolt->lines.size()) && frame < 50) {
            // Checked before each draw, so no heat may reach the chip until the frame in which the
            // head arrives.
            EXPECT_EQ(chip->dHeat, 0.0f) << frame;
            b.Tick();
            EXPECT_FALSE(bolt->draw());
            ++frame;
        }
        EXPECT_EQ(frame, c.frames);
        EXPECT_EQ(chip->dHeat, 1.0f);
        EXPECT_EQ(bolt->e, 0.0f); // the tail waits for the bolt's life
        for (int again = 0; again < 3; ++again) {
            // Cleared before each frame, so that a 1 afterwards can only come from that frame's
            // draw.
            chip->dHeat = 0;
            b.Tick();
            bolt->draw();
            EXPECT_EQ(chip->dHeat, 1.0f) << again;
        }
    }
}

// Length 300 makes 31 segments, and the life is 510 ms. The frame step speeds up the tail but not
// the clock, so the tail starts in frame 31 for both steps.
TEST(M3Lightning, TailFollowsAfterItsLifeAndTheBoltEndsWhenItMeetsTheHead) {
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        Board b(OneCell(), fd);
        const int start = b.Now();
        const auto bolt = CreateChipBolt(100, 100, 400, 100, 0.2f, 255, 255, 0, 510, nullptr);
        const float count = static_cast<float>(bolt->lines.size()); // 31
        int frame = 0, tailFrom = 0;
        bool finished = false;
        while (!finished && frame < 200) {
            b.Tick();
            finished = bolt->draw();
            ++frame;
            if (!tailFrom && bolt->e > 0) {
                tailFrom = frame;
                EXPECT_GT(b.Now(), start + 510);
                // The tail does a full step in its very first frame.
                EXPECT_EQ(bolt->e, 10 * fd);
            }
            if (!finished) {
                EXPECT_LT(bolt->e, count) << frame;
            }
        }
        ASSERT_TRUE(finished);
        EXPECT_EQ(tailFrom, 31); // the first frame past 510 ms
        // The starting frame counts as the first of the tail's frames. Step 1 needs ceil(31 / 10)
        // = 4 and ends in frame 34; step 2 needs ceil(31 / 20) = 2 and ends in frame 32.
        EXPECT_EQ(frame, tailFrom - 1 + static_cast<int>(std::ceil(count / (10 * fd))));
        // The tail stops at the number of segments instead of overshooting to 40, and by then
        // every segment has faded out.
        EXPECT_EQ(bolt->e, count);
        for (const TLGLine& l : bolt->lines)
            EXPECT_EQ(l.a, 0.0f);
    }
}

// With a life of 0 head and tail advance side by side at 10 segments a frame. The bolt must not
// count as over just because they are level: it ends in frame 4, when all 31 segments are covered,
// and hits the chip in that same frame.
TEST(M3Lightning, TailStartingWithTheHeadStillLetsTheHeadArriveAndHit) {
    Board b(OneCell());
    const std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    const auto bolt = CreateChipBolt(100, 100, 400, 100, 0.2f, 255, 255, 0, 0, chip);
    int frame = 0;
    bool finished = false;
    while (!finished && frame < 50) {
        b.Tick();
        finished = bolt->draw();
        ++frame;
        if (!finished) {
            EXPECT_EQ(chip->dHeat, 0.0f) << frame;
        }
    }
    EXPECT_EQ(frame, 4); // 31 segments
    EXPECT_EQ(chip->dHeat, 1.0f);
}

TEST(M3Lightning, MonsterBoltWaitsForItsDelayThenDamagesOnceAndSaysSo) {
    Board b(OneCell());
    m3test::FakeMonster monster;
    // Taken before the bolt is created, while the clock stands still, so it is exactly the moment
    // the delay of 1500 ms runs out.
    const int start = b.Now() + 1500;
    const auto bolt = CreateMonsterBolt(300, 200, 1164, 543, 0.5f, 255, 60, 60, 1000, 1500, &monster);
    qvtest::CaptureStdout out;
    int frames = 0;
    while (true) {
        b.Tick();
        // Leaves before drawing, so the first draw that counts is the one after the loop.
        if (b.Now() >= start) break;
        EXPECT_FALSE(bolt->draw());
        ++frames;
        // Neither advanced nor rebuilt.
        ASSERT_EQ(bolt->n, 0.0f);
        ASSERT_EQ(bolt->lifeTime, 0);
        ASSERT_EQ(bolt->stepTime, 0);
    }
    // At 60 frames a second the delay of 1500 ms is over on the 90th tick, which leaves 89 frames
    // of waiting.
    EXPECT_EQ(frames, 89);
    bolt->draw();
    // Its life counts from the first frame it is drawn.
    EXPECT_EQ(bolt->lifeTime, b.Now() + 1000);
    const int firstDrawn = b.Now();
    // The head might arrive in the first drawn frame, so that one is looked at here and the loop
    // starts counting at 2.
    int damagedAt = monster.damage ? 1 : 0;
    bool finished = false;
    for (int frame = 2; frame < 200 && !finished; ++frame) {
        b.Tick();
        finished = bolt->draw();
        if (!damagedAt && monster.damage) damagedAt = frame;
        if (bolt->e == 0 && !finished) {
            // While the bolt is unfinished and the tail has not moved, its life cannot have been
            // over for more than one frame, about 17 ms.
            EXPECT_LE(b.Now(), firstDrawn + 1000 + 17);
        }
    }
    EXPECT_TRUE(finished);
    // The bolt is about 930 units long, which makes 93 segments, so the head arrives in the tenth
    // drawn frame.
    EXPECT_EQ(damagedAt, static_cast<int>(std::ceil(bolt->lines.size() / 10.0)));
    EXPECT_EQ(monster.damage, 1);
    // The bolt lets go of its target after the hit, and the damage stays at 1 although drawing
    // goes on until the tail is through.
    EXPECT_EQ(bolt->Monster, nullptr);
    EXPECT_EQ(out.finish(), "DAMAGE\n");
}

// The bolt holds its chip weakly and does not keep it alive. One bolt loses its chip before the
// head arrives and the other never had one; both must run to their end.
TEST(M3Lightning, TargetMayBeNoneOrGoneBeforeTheHeadArrives) {
    Board b(OneCell());
    std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    auto gone = CreateChipBolt(100, 100, 400, 100, 0.2f, 255, 255, 0, 100, chip);
    auto none = CreateChipBolt(100, 100, 400, 100, 0.2f, 255, 255, 0, 100, nullptr);
    b.at(0, 0)->chip.reset();
    // Removes the chip the way the board would lose it: out of its cell, the link back cut, then
    // the last owner gone. The assertion below confirms that the bolt was not an owner.
    chip->myTile = nullptr;
    chip.reset();
    ASSERT_TRUE(gone->chip.expired());
    int frame = 0;
    bool goneDone = false, noneDone = false;
    while (!(goneDone && noneDone) && frame < 100) {
        b.Tick();
        // Once a bolt has reported its end it is not drawn again.
        goneDone = goneDone || gone->draw();
        noneDone = noneDone || none->draw();
        ++frame;
    }
    EXPECT_TRUE(goneDone);
    EXPECT_TRUE(noneDone);
}

// The update runs before the drawing, so heat given in one frame is taken in by the chip's update
// in the next. The test keeps its own shared pointer, because the chip leaves its cell when it
// drops.
TEST(M3Lightning, HeatedChipFallsOffTheBoardWithoutScoreAboutFiftyFramesAfterTheHit) {
    Board b(OneCell("3 1"));
    const std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    b.host.bolts.push_back(CreateChipBolt(600, 100, 28, 28, 0.2f, 255, 255, 0, 1000, chip));
    TLightningBolt& bolt = *b.host.bolts.back();
    int frame = 0, hitAt = 0, droppedAt = 0;
    while (frame < 200 && !droppedAt) {
        b.Tick();
        ++frame;
        // The cell is empty after the drop, hence the check before each update.
        if (b.chip(0, 0)) b.chip(0, 0)->update(); // the board's update, then its drawing
        bolt.draw();
        if (!hitAt && chip->dHeat > 0) hitAt = frame;
        if (!b.host.drops.empty()) droppedAt = frame;
    }
    ASSERT_GT(hitAt, 0);
    ASSERT_GT(droppedAt, 0);
    EXPECT_GE(droppedAt - hitAt, 49);
    EXPECT_LE(droppedAt - hitAt, 52);
    EXPECT_EQ(b.host.drops.size(), 1u);
    EXPECT_EQ(b.chip(0, 0), nullptr);
    EXPECT_TRUE(b.host.scores.empty());
    EXPECT_EQ(b.floorId(0, 0), 3); // no match on its cell: the floor stays, no coin, no debris
    EXPECT_TRUE(FlyObjectsList.empty());
    EXPECT_TRUE(BoardEffectsList.empty());
    // The bolt goes on heating the falling chip; it falls only once.
    for (int k = 0; k < 60; ++k) {
        b.Tick();
        bolt.draw();
    }
    EXPECT_EQ(b.host.drops.size(), 1u);
}

// Chips passed to CreateLightning are not enough to make bolts: without ActChip none are created,
// and draw reports the end from the first frame on.
TEST(M3Lightning, UnusedChainOfBoltsWithoutAChipMakesNoneAndIsDone) {
    Board b(OneCell());
    TLightning chain;
    chain.CreateLightning(100, 100, {b.at(0, 0)->chip, b.at(0, 0)->chip});
    EXPECT_EQ(chain.life, 190);
    for (int k = 0; k < 20; ++k) {
        b.Tick();
        EXPECT_TRUE(chain.draw());
    }
    EXPECT_TRUE(chain.lightnings.empty());
}

// With ActChip set, the chain waits at least 150 ms and then sends two bolts at the chip together.
// The chip is marked for destruction by the time the chain reports its end.
TEST(M3Lightning, ChainOfBoltsHitsItsChipAndDestroysItWhenItsBoltsEnd) {
    Board b(OneCell());
    TLightning chain;
    const std::shared_ptr<TM3Chip> chip = b.at(0, 0)->chip;
    // Places the target by hand, so that the expected starting point below is known.
    b.at(0, 0)->ActDrawX = 300;
    b.at(0, 0)->actDrawY = 100;
    chain.CreateLightning(100, 100, {chip});
    chain.ActChip = chip;
    const int start = b.Now();
    int frame = 0;
    while (chain.lightnings.empty() && frame < 50) {
        b.Tick();
        chain.draw();
        ++frame;
    }
    ASSERT_EQ(chain.lightnings.size(), 2u);
    EXPECT_GE(b.Now(), start + 150);
    // The start has moved from 100 to the target's x, so a further pair would set out from there.
    EXPECT_EQ(chain.startX, 300.0f);
    const TLightningBolt &green = *chain.lightnings[0], &yellow = *chain.lightnings[1];
    // The three channels packed into one number, so a single comparison checks them all: the first
    // bolt is pure green, the second red and green at full, which is yellow.
    EXPECT_EQ(green.red + green.green * 256 + green.blue * 65536, 255 * 256);
    EXPECT_EQ(yellow.red + yellow.green * 256 + yellow.blue * 65536, 255 + 255 * 256);
    EXPECT_EQ(green._thick, 0.125f);
    chain.ActChip.reset(); // no more pairs
    bool done = false;
    while (!done && frame < 200) {
        b.Tick();
        done = chain.draw();
        ++frame;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(chip->state, M3CHIP_WAIT_DESTROY);
}

// Segment pictures like the game's: a cap ending on the start and a 1 px body.
void StandInLines() {
    std::vector<std::uint32_t> cap(4 * 8, 0xFFFFFFFFu), body(8, 0xFFFFFFFFu);
    LightningLineImages = {plat::CreateImage(cap.data(), 4, 8), plat::CreateImage(body.data(), 1, 8),
                           plat::CreateImage(body.data(), 1, 8)};
    // A vertical handle of 4 is half the picture's height of 8, which centres the pictures on the
    // line they are drawn along.
    plat::SetHandle(*LightningLineImages[0], 3, 4);
    plat::SetHandle(*LightningLineImages[1], 0, 4);
    plat::SetHandle(*LightningLineImages[2], 0, 4);
}

// Bolts must run to their end even where nothing can be painted. The colour has channels of 300
// and -40, outside the range of a byte, and the pen must be back on alpha blending afterwards.
TEST(M3Lightning, DrawingWithoutAWindowOnlyAdvances) {
    Board b(OneCell());
    StandInLines();
    const auto bolt = CreateChipBolt(100, 100, 700, 500, 1, 300, -40, 128, 100, nullptr);
    bool finished = false;
    for (int frame = 0; frame < 100 && !finished; ++frame) {
        b.Tick();
        finished = bolt->draw();
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(plat::CurrentPen().blend, plat::Blend::Alpha);
    LightningLineImages = {};
}

class M3LightningDraw : public ::testing::Test {
protected:
    static constexpr int kW = 800, kH = 600;
    void SetUp() override {
        // A fatal failure inside a helper returns only from that helper; this wrapper ends SetUp
        // too when the window cannot be opened.
        ASSERT_NO_FATAL_FAILURE(m3test::OpenDrawWindow(kW, kH));
        StandInLines();
    }
    void TearDown() override {
        // The pictures are released while the platform is still up; Shutdown comes last.
        LightningLineImages = {};
        plat::ResetPen();
        plat::Shutdown();
    }
    // Looks at the colour bits only, since the top byte of a pixel is its alpha.
    static bool Lit(const plat::Pixmap& f, float x, float y) {
        return (f.at(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFFu) != 0;
    }
    static bool AnyLit(const plat::Pixmap& f) {
        for (const std::uint32_t p : f.argb)
            if (p & 0xFFFFFFu) return true;
        return false;
    }
};

TEST_F(M3LightningDraw, SegmentsLightUpAlongTheirLinesInTheirColour) {
    Board b(OneCell());
    const auto bolt = CreateChipBolt(100, 300, 700, 300, 1, 40, 200, 255, 5000, nullptr);
    // Length 600 makes 61 segments, which the head covers in seven frames. The life of 5000 ms
    // keeps the tail out of the picture.
    for (int frame = 0; frame < 7; ++frame) {
        b.Tick();
        // Cleared in every frame, so the picture read back shows only the shape the bolt has now.
        plat::Clear(0, 0, 0);
        bolt->draw();
    }
    ASSERT_EQ(bolt->n, static_cast<float>(bolt->lines.size())); // 61 segments
    const plat::Pixmap f = plat::ReadFrame();
    int checked = 0;
    for (std::size_t k = 1; k < bolt->lines.size(); ++k) {
        const TLGLine& l = bolt->lines[k];
        // Very short segments are left out; the count after the loop makes sure that enough remain
        // to prove something.
        if (l.odl < 4) continue;
        SCOPED_TRACE(k);
        const float mx = (l.p1.x + l.p2.x) / 2, my = (l.p1.y + l.p2.y) / 2;
        EXPECT_TRUE(Lit(f, mx, my));
        ++checked;
    }
    EXPECT_GT(checked, 30);
    // Tinted: blue and green, hardly any red, and nothing far from the bolt.
    const TLGLine& longest =
        *std::max_element(bolt->lines.begin() + 1, bolt->lines.end(),
                          [](const TLGLine& a, const TLGLine& c) { return a.odl < c.odl; });
    const std::uint32_t p = f.at(static_cast<int>((longest.p1.x + longest.p2.x) / 2),
                                 static_cast<int>((longest.p1.y + longest.p2.y) / 2));
    // Red was asked for as 40 and blue as 255. The limits leave room for the random shift of each
    // segment's colour.
    EXPECT_LT((p >> 16) & 0xFF, 120u);
    EXPECT_GT(p & 0xFF, 150u);
    EXPECT_FALSE(Lit(f, 400, 20));
    EXPECT_FALSE(Lit(f, 400, 580));
    EXPECT_EQ(plat::CurrentPen().blend, plat::Blend::Alpha);
    // Drawing must hand the pen back with its usual blending and scale, or whatever is drawn next
    // would come out wrong.
    EXPECT_EQ(plat::CurrentPen().scale.x, 1.0f);
}

// The random shift can lift a channel above 255. It has to be cut off there: 265 kept as a byte
// would wrap to 9 and show a nearly black segment in a white bolt.
TEST_F(M3LightningDraw, ColoursShiftedPastWhiteStayWhite) {
    Board b(OneCell());
    const auto bolt = CreateChipBolt(100, 300, 700, 300, 1, 255, 255, 255, 5000, nullptr);
    for (int frame = 0; frame < 7; ++frame) {
        b.Tick();
        plat::Clear(0, 0, 0);
        bolt->draw();
    }
    const plat::Pixmap f = plat::ReadFrame();
    int over = 0;
    for (std::size_t k = 1; k < bolt->lines.size(); ++k) {
        const TLGLine& l = bolt->lines[k];
        // Counts the segments whose colour really went past 255, so that the test cannot pass
        // without meeting the case.
        over += l.r > 255 || l.g > 255 || l.b > 255;
        const std::uint32_t p =
            f.at(static_cast<int>((l.p1.x + l.p2.x) / 2), static_cast<int>((l.p1.y + l.p2.y) / 2));
        for (const int shift : {0, 8, 16})
            EXPECT_GE((p >> shift) & 0xFF, 200u) << k;
    }
    EXPECT_GT(over, 10);
}

TEST_F(M3LightningDraw, NothingShowsBeforeTheStartDelay) {
    Board b(OneCell());
    m3test::FakeMonster monster;
    const auto bolt = CreateMonsterBolt(100, 300, 700, 300, 1, 255, 255, 255, 1000, 100, &monster);
    // Five frames are about 83 ms, short of the delay of 100 ms. The two ticks further down bring
    // the clock to about 117 ms, and the first draw after that must already show something.
    for (int frame = 0; frame < 5; ++frame) {
        b.Tick();
        bolt->draw();
    }
    EXPECT_FALSE(AnyLit(plat::ReadFrame()));
    b.Tick();
    b.Tick();
    bolt->draw();
    EXPECT_TRUE(AnyLit(plat::ReadFrame()));
}

} // namespace
