// The decorations on the hand clock at a chosen frame delta: bands, falls, sparks, fog, the
// oscillating kinds, the floating island and the giant.
#include "App/base/Degrees.h"
#include "effects/BackClouds.h"
#include "effects/BackLayers.h"
#include "effects/BackSparks.h"
#include "effects/BackSwaying.h"
#include "effects/BackWaterFalls.h"
#include "tests/App/ImgCanvas.h"
#include "tests/effects/BackdropKit.h"
#include "tests/support/PngBytes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Adds single-object drawing to the hand-clock window. The shipped pictures are not copied here,
// so a test that needs one writes it into the base folder before calling Load.
class Decorations : public qvtest::BackdropWindow {
protected:
    // The object drawn on its own, the way its layer draws it.
    void DrawOnce(TBackObject& object, float fd = 1) {
        // Clock and FrameDelta move together, because some decorations read one and some the
        // other. Rounding to whole milliseconds makes one frame unit 17 ms and two 33 ms.
        now += static_cast<int>(fd * 1000.0f / 60.0f + 0.5f);
        FrameDelta = fd;
        // The pen is reset before the draw and left alone after it, so a test can read what
        // rotation, alpha or blend the object set.
        plat::ResetPen();
        object.Draw();
    }
    // Makes an opaque white picture. The width is widened before multiplying so that the product
    // is computed as a size_t.
    void WriteSolid(const std::string& path, int w, int h) {
        base.write(path, qvtest::PngBytes(std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h,
                                                                     qvtest::Argb(255, 255, 255, 255)),
                                          w, h, true));
    }
};

TEST_F(Decorations, BandAlphaRisesAndFallsAtThePathEnds) {
    // Alpha ramps over the first and last tenth of the path and is full between: 0.05 / 0.1 gives
    // 0.5, and 0.95 mirrors it.
    const struct {
        float p, alpha;
    } cases[] = {{0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.5f, 1}, {0.9f, 1}, {0.95f, 0.5f}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(BandAlpha(c.p), c.alpha, 1e-5f) << c.p;
}

// Members keep their count, picture and path; each restart picks a height in the band; the
// step along the path is the member's speed times the frame delta.
TEST_F(Decorations, BandsKeepTheirMembersAndMoveByTheFrameDelta) {
    WriteSolid("c0.png", 20, 10);
    WriteSolid("c1.png", 20, 10);
    for (const float fd : {1.0f, 2.0f}) {
        SCOPED_TRACE(fd);
        // The two kinds cross in opposite directions. Birds start one margin past the right edge,
        // at 1398 + 16, and head for -16; clouds start at -512 and head for 1366 + 512.
        for (const bool birds : {false, true}) {
            const BackObjectRef object =
                birds ? NewBirdBand({"c0.png", "c1.png"}, -16, 300, 1398, 150, 4, 0.1f, 16)
                      : NewCloudBand({"c0.png", "c1.png"}, -171, -64, 1366, 300, 4, 0.02f, 512);
            // A cast to a reference throws if the factory returned another type, which fails the
            // test at once.
            auto& band = dynamic_cast<TCloudObject&>(*object);
            band.Load();
            ASSERT_EQ(band.List.size(), 4u);
            std::vector<int> pictures;
            for (const CloudObjRef& m : band.List) {
                pictures.push_back(m->n);
                EXPECT_EQ(m->x, birds ? 1398 + 16 : -512);
                EXPECT_EQ(m->dx, birds ? -16 : 1366 + 512);
                // Each member draws its own speed from a half-open range. For a band speed of 0.1
                // that is 0.00025 to 0.0005, so a crossing takes 2000 to 4000 frame units.
                EXPECT_GE(m->speed, 0.0025f * band.speed);
                EXPECT_LT(m->speed, 0.005f * band.speed);
            }
            int restarts = 0;
            for (int frame = 0; frame < 10000; ++frame) {
                // Holds where each member should stand after the coming draw, worked out
                // beforehand because the draw overwrites p.
                std::vector<float> before;
                for (const CloudObjRef& m : band.List)
                    before.push_back(m->p + m->speed * fd);
                DrawOnce(band, fd);
                ASSERT_EQ(band.List.size(), 4u);
                std::size_t i = 0;
                for (const CloudObjRef& m : band.List) {
                    // A member due to reach 1 starts again at exactly 0; the overshoot is dropped,
                    // not carried into the next crossing.
                    if (before[i] >= 1) {
                        ++restarts;
                        EXPECT_EQ(m->p, 0);
                        EXPECT_GE(m->y, 0);
                        EXPECT_LE(m->y, band.h);
                    } else {
                        EXPECT_FLOAT_EQ(m->p, before[i]);
                    }
                    EXPECT_EQ(m->n, pictures[i]);
                    ++i;
                }
            }
            // Without a single restart the height checks above would never have run.
            EXPECT_GT(restarts, 0);
        }
    }
}

// A band with no pictures, or whose pictures are missing, has no picture index to draw.
TEST_F(Decorations, ABandWithoutPicturesDrawsNothingAndKeepsGoing) {
    // The first band has no paths at all, the second has a path whose file does not exist. Only
    // the first must have the index -1 for its members.
    for (const std::vector<std::string>& urls :
         {std::vector<std::string>{}, std::vector<std::string>{"none.png"}}) {
        const BackObjectRef object = NewCloudBand(urls, 0, 0, 300, 100, 6, 1, 10);
        auto& band = dynamic_cast<TCloudObject&>(*object);
        band.Load();
        // With speed 1 a crossing takes at most 400 frames, so 2000 frames also cover restarts
        // without a picture.
        for (int frame = 0; frame < 2000; ++frame)
            DrawOnce(band);
        EXPECT_EQ(band.List.size(), 6u);
        if (urls.empty()) {
            for (const CloudObjRef& m : band.List)
                EXPECT_EQ(m->n, -1);
        }
    }
}

TEST_F(Decorations, FallsKeepTheirDropsAndOnlyNewDropsTakeTheExtraLength) {
    // For each kind: the number of drops, then the range of s, with the lower end included and the
    // upper end not.
    const struct {
        int kind, nn;
        float sLo, sHi;
    } kinds[] = {{0, 32, 0, 1}, {1, 32, 0.5f, 1.5f}, {2, 32, 1, 2}, {3, 10, 3, 4}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const BackObjectRef object = NewWaterFall(100, 200, 50, 60, k.kind);
        auto& fall = dynamic_cast<TWaterFallBack&>(*object);
        fall.Load();
        EXPECT_EQ(fall.nn, k.nn);
        ASSERT_EQ(static_cast<int>(fall.list.size()), k.nn);
        EXPECT_FLOAT_EQ(fall.list.back()->p, 1); // the last drop starts at its end
        for (int frame = 0; frame < 3000; ++frame) {
            // Steps of 2 and 1 frame units alternate, so the drop count must hold under an uneven
            // frame rate.
            DrawOnce(fall, frame % 2 ? 1.0f : 2.0f);
            ASSERT_EQ(static_cast<int>(fall.list.size()), k.nn);
        }
        for (const WaterObjRef& drop : fall.list) {
            EXPECT_GE(drop->s, k.sLo);
            EXPECT_LT(drop->s, k.sHi);
        }
    }
    const BackObjectRef object = NewWaterFall(0, 0, 100, 100, 0);
    auto& fall = dynamic_cast<TWaterFallBack&>(*object);
    fall.Load();
    std::vector<float> ends;
    for (const WaterObjRef& drop : fall.list)
        ends.push_back(drop->dy - drop->y);
    // Set before the draw in which the last drop, already at p = 1, is replaced. The replacement
    // is added at the back of the list and is the only one to take the new length: 100 + 8.
    fall.GenAdderY = 8;
    DrawOnce(fall);
    // The drop that finished on this frame was replaced by one 8 units longer; the rest kept theirs.
    const WaterObjRef& newest = fall.list.back();
    EXPECT_FLOAT_EQ(newest->dy - newest->y, 108);
    for (std::size_t i = 0; i + 1 < fall.list.size(); ++i)
        EXPECT_FLOAT_EQ(fall.list[i]->dy - fall.list[i]->y, 100);
}

// Both axes follow the sine of 90 degrees times p. At p = 0.5 that is 0.7071, giving 30 x 0.7071 =
// 21.21 across and 95 x 0.7071 = 67.18 down; at p = 1 the full 30 is reached.
TEST_F(Decorations, TheCurvedFallBendsThirtyUnitsAlongASine) {
    TWaterFallBack2 fall;
    fall.wx = 209;
    fall.wy = 336;
    TWaterObj drop;
    drop.dy = 95;
    drop.p = 0.5f;
    const plat::Vec2 at = fall.DropAt(drop);
    EXPECT_NEAR(at.x - 209, 21.21f, 0.01f);
    EXPECT_NEAR(at.y - 336, 95 * std::sin(45 * kDegToRad), 0.01f);
    drop.p = 1;
    EXPECT_NEAR(fall.DropAt(drop).x - 209, 30, 1e-4f);
}

TEST_F(Decorations, SparksBurstOncePerDrawOnTheClockAndEachLivesTenFrameUnits) {
    const BackObjectRef object = NewWaterSparks(680, 670, 515, 98, 4);
    auto& sparks = dynamic_cast<TWaterSparks&>(*object);
    sparks.Load();
    DrawOnce(sparks); // 17 ms: one burst
    EXPECT_EQ(sparks.list.size(), 4u);
    for (const SparkleRef& s : sparks.list) {
        // The left and top edges are excluded and the right and bottom edges included.
        EXPECT_GT(s->x, 680);
        EXPECT_LE(s->x, 680 + 515);
        EXPECT_GT(s->y, 670);
        EXPECT_LE(s->y, 670 + 98);
    }
    now += 1000; // a long frame still gives one burst
    DrawOnce(sparks);
    EXPECT_EQ(sparks.list.size(), 8u);
    // The clock held: no bursts; each sparkle shrinks away by the frame delta in 10 frame units
    // (11 draws when the steps add up to a hair above 0).
    std::vector<std::size_t> sizes;
    // DrawOnce is avoided here because it would move the clock and start new bursts.
    for (int frame = 1; frame <= 12; ++frame) {
        FrameDelta = 1;
        plat::ResetPen();
        sparks.Draw();
        sizes.push_back(sparks.list.size());
    }
    // The first batch was drawn twice before this loop and the second once, so entry k follows
    // draw k + 3 of the first and k + 2 of the second: 6 + 3 = 9 and 9 + 2 = 11.
    EXPECT_EQ(sizes[6], 8u); // the first batch has been drawn 9 times
    EXPECT_EQ(sizes[9], 0u); // the second, 11 times
    // Sorted when read backwards, meaning the count never rises while the clock stands still.
    EXPECT_TRUE(std::is_sorted(sizes.rbegin(), sizes.rend()));
}

TEST_F(Decorations, FogPartsFadeInHoldThenFadeOut) {
    const BackObjectRef object = NewFogBox(320, 393, 876, 245);
    auto& fog = dynamic_cast<TFogBox&>(*object);
    fog.Load();
    DrawOnce(fog);
    ASSERT_EQ(fog.list.size(), 6u);
    // A copy of the reference, so the part can still be read and searched for after the box drops
    // it from its list.
    const FogPartRef part = fog.list.front();
    EXPECT_GE(part->Timex - AppMilliSecs(), 4000);
    EXPECT_LE(part->Timex - AppMilliSecs(), 8000);
    // 100 frames of 17 ms come to 1700 ms, well short of the 4000 ms minimum, so the part has
    // faded in but has not begun to fade out.
    for (int frame = 0; frame < 100; ++frame)
        DrawOnce(fog);
    EXPECT_NEAR(part->Alpha, 1, 0.02f);
    while (AppMilliSecs() < part->Timex)
        DrawOnce(fog);
    EXPECT_NEAR(part->Alpha, 1, 0.011f);
    int frames = 0;
    // The limit of 200 ends the loop for a part that never leaves, and the check on the frame
    // count then fails.
    while (std::find(fog.list.begin(), fog.list.end(), part) != fog.list.end() && frames < 200) {
        DrawOnce(fog);
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 2);
    EXPECT_LE(fog.list.size(), 120u);
}

TEST_F(Decorations, OscillatorsStayInTheirRanges) {
    WriteSolid("gfx/backgrounds/Giants/Cloth.png", 132, 168);
    WriteSolid("o.png", 10, 10);
    const BackObjectRef ship = NewShipBack("o.png", 572, 654, 33, 107, 2);
    const BackObjectRef bush = NewShakingObject("o.png", 779, 770, 152, 190, 0.004f, 3);
    const BackObjectRef light = NewBackLight("o.png", 831, 0, 0.005f);
    const BackObjectRef cloth = NewHeroCloth(911, 430, -1);
    for (const BackObjectRef& o : {ship, bush, light, cloth})
        o->Load();
    // The starting values lie outside the expected ranges, so the first sample replaces them. The
    // cloth's values are near -1, so 0 is high enough for its minimum.
    float shipLo = 9, shipHi = -9, bushLo = 9, bushHi = -9, lightLo = 9, lightHi = -9, clothLo = 0,
          clothHi = -9;
    const plat::Pen& pen = plat::CurrentPen();
    for (int frame = 0; frame < 2000; ++frame) {
        DrawOnce(*ship);
        shipLo = std::min(shipLo, pen.rotation);
        shipHi = std::max(shipHi, pen.rotation);
        DrawOnce(*bush);
        bushLo = std::min(bushLo, pen.rotation);
        bushHi = std::max(bushHi, pen.rotation);
        DrawOnce(*light);
        EXPECT_EQ(pen.blend, plat::Blend::Light);
        lightLo = std::min(lightLo, pen.alpha);
        lightHi = std::max(lightHi, pen.alpha);
        DrawOnce(*cloth);
        const auto& banner = dynamic_cast<const THeroCloth&>(*cloth);
        // The cloth's width is worked out from its fields, not read from the pen. With xS at -1, a
        // pulse of 0 gives -1 and a pulse of 1 gives -1.05.
        const float xs = banner.xS * (1 + banner.Pulsar->p * 0.05f);
        clothLo = std::min(clothLo, xs);
        clothHi = std::max(clothHi, xs);
    }
    EXPECT_NEAR(shipLo, -4, 0.01f);
    EXPECT_NEAR(shipHi, 0, 0.01f);
    EXPECT_NEAR(bushLo, -3, 0.01f);
    EXPECT_NEAR(bushHi, 3, 0.01f);
    EXPECT_NEAR(lightLo, 0, 0.01f);
    EXPECT_NEAR(lightHi, 0.4f, 0.01f);
    EXPECT_NEAR(clothLo, -1.05f, 0.001f);
    EXPECT_NEAR(clothHi, -1, 0.001f);
}

TEST_F(Decorations, TheIslandFloatsAloneWhileItsFallsOnlyLengthenNewDrops) {
    WriteSolid("gfx/backgrounds/clouds/Island.png", 40, 40);
    TIslandLayer island;
    // No pictures are needed, since only the band's position is looked at.
    const BackObjectRef band = NewCloudBand({}, 128, 160, 400, 170, 2, 0.05f, 64);
    const BackObjectRef object = NewWaterFall(-24, 270, 190, 210, 0);
    island.AddObject(band);
    island.AddObject(object);
    island.Load();
    auto& fall = dynamic_cast<TWaterFallBack&>(*object);
    float lo = 99, hi = -99;
    for (int frame = 0; frame < 2000; ++frame) {
        // The clock is left alone, so the floating seen here comes from FrameDelta.
        FrameDelta = 1;
        island.Draw();
        lo = std::min(lo, island.Iy + island.floatadder);
        hi = std::max(hi, island.Iy + island.floatadder);
        // The fall gets the island's float offset as its extra length, while the objects' own x
        // and y must stay as they were set.
        EXPECT_EQ(fall.GenAdderY, island.floatadder);
        EXPECT_EQ(band->x, 128);
        EXPECT_EQ(band->y, 160);
    }
    // The island's height swings 8 units to either side of 15.
    EXPECT_NEAR(lo, 7, 0.01f);
    EXPECT_NEAR(hi, 23, 0.01f);
}

// The giant's pose is set from Anim before Anim moves, and Anim wraps after 1000 frame units.
TEST_F(Decorations, TheGiantPlaysItsAnimationForwardAndBackEveryThousandFrames) {
    // The figure has to be on disk before Load, which reads it from the base folder.
    animtest::WriteFigure(base, "gfx/backgrounds/Giants/Giant", animtest::ThreeNodes(),
                          {{"red.png", animtest::kRed}}, {{"swing", {0, 2}, {0, 1}}});
    const BackLayerRef layer = NewGiantLayer();
    auto& giant = dynamic_cast<TGiantLayer&>(*layer);
    layer->Load();
    ASSERT_TRUE(giant.Obj);
    EXPECT_EQ(giant.Mx, 1005);
    EXPECT_EQ(giant.My, 354);
    std::vector<float> seen;
    for (int frame = 0; frame < 1010; ++frame) {
        const float before = giant.Anim;
        FrameDelta = 1;
        plat::Clear(0, 0, 0);
        layer->Draw();
        // The pose follows half a sine wave: Anim 0.25 gives 0.707 and 0.5 gives 1, the far end of
        // the swing.
        EXPECT_FLOAT_EQ(giant.Obj->CurrAnimPer, std::sin(180 * kDegToRad * before));
        seen.push_back(giant.Anim);
    }
    EXPECT_NEAR(seen[499], 0.5f, 1e-3f);
    // Searching for exactly 0 works because the wrap sets Anim to 0 and does not keep the
    // remainder. Rounding in a thousand small additions can shift it by a frame, hence the
    // tolerance of 1.
    const auto wrap = std::find(seen.begin(), seen.end(), 0.0f);
    ASSERT_NE(wrap, seen.end());
    EXPECT_NEAR(static_cast<int>(wrap - seen.begin()), 1000, 1);
    // The figure shows at its root: the arm's red picture lies right of (1005, 354).
    const plat::Pixmap frame = plat::ReadFrame();
    EXPECT_FALSE(qvtest::FindLit(frame, 0).Empty());
    layer->Free();
    EXPECT_FALSE(giant.Obj);
}

} // namespace
