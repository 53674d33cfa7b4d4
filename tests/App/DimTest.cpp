/*
 * Checks the small value types: dims, colours, transforms, the animated TPER value, boxed numbers
 * and object lists. The text forms are parsed and printed again, with short, overlong and
 * malformed input showing which fields keep their old value. Copies are compared field by field,
 * because the copying methods carry different subsets. The TPER test drives its steps through the
 * global FrameDelta, which has to be set before Update.
 */
#include "App/values/Dim.h"

#include "App/base/FrameTime.h"
#include "App/base/Object.h"
#include "platform/Random.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Nine floats come first, then the two integers isBezier and isSplaszczenie. Nine significant
// digits are enough to bring a float back exactly.
const char* const kZeroDim = "0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,0.00000000,"
                             "0.00000000,0.00000000,0,0";

TEST(Dim, TextFormOfNewDimAndBack) {
    const TDim fresh;
    EXPECT_EQ(fresh.ToString(), kZeroDim);

    const DimRef dim = NewDim(1.5f, -2, 30, 40, 0.25f, 5, 6, 7, 8);
    dim->isBezier = 2;
    dim->isSplaszczenie = 3;
    const DimRef back = NewDimFromString(dim->ToString());
    EXPECT_EQ(back->ToString(), dim->ToString());
    EXPECT_EQ(back->isBezier, 2);
    EXPECT_EQ(back->isSplaszczenie, 3);
    EXPECT_FLOAT_EQ(back->position, 0.25f);

    // Starts with a non-zero x, so the result matches only if FromString really writes the zeros.
    TDim restored;
    restored.x = 9;
    restored.FromString(kZeroDim);
    EXPECT_EQ(restored.ToString(), kZeroDim);
}

TEST(Dim, FromStringKeepsFieldsWithoutPieces) {
    // Each dim starts with 7 in its box and 9 in isBezier, so a surviving 7 or 9 marks a field
    // that got no piece. An empty piece between commas writes 0, as y in "1,,3", but the trailing
    // comma of "1,2," leaves w at 7. Text without a number reads as 0, and pieces after the
    // eleventh are ignored.
    const struct {
        const char* text;
        float x, y, w, h;
        int isBezier;
    } cases[] = {
        {"10,20", 10, 20, 7, 7, 9},
        {"1,,3", 1, 0, 3, 7, 9},
        {"1,2,3,4,0,0,0,0,0,1,0,99,98", 1, 2, 3, 4, 1},
        {"", 7, 7, 7, 7, 9},
        {"abc,2.9e1", 0, 29, 7, 7, 9},
        {"1,2,", 1, 2, 7, 7, 9},
    };
    for (const auto& c : cases) {
        TDim dim;
        dim.SetData(7, 7, 7, 7);
        dim.isBezier = 9;
        dim.FromString(c.text);
        EXPECT_EQ(dim.x, c.x) << c.text;
        EXPECT_EQ(dim.y, c.y) << c.text;
        EXPECT_EQ(dim.w, c.w) << c.text;
        EXPECT_EQ(dim.h, c.h) << c.text;
        EXPECT_EQ(dim.isBezier, c.isBezier) << c.text;
    }
}

TEST(Dim, CopiesCarryOnlyWhatTheyShould) {
    const DimRef key = NewDim(1, 2, 3, 4, 0.5f, 10, 11, 12, 13);
    key->isBezier = 1;
    key->isSplaszczenie = 4;
    key->cx = 20;
    key->cy = 21;
    key->o = NewIntObj(5);

    // Copy carries just the box and the position; corners, flags, cx, cy and the attached object
    // fall back to their defaults.
    const DimRef copy = key->Copy();
    EXPECT_EQ(copy->ToString(), NewDim(1, 2, 3, 4, 0.5f)->ToString());
    EXPECT_EQ(copy->o, nullptr);
    EXPECT_EQ(copy->cx, 0);

    TDim other;
    // This carries more than Copy does: the corners and isBezier come along, while isSplaszczenie,
    // cx and the object still stay behind.
    other.SetDataFromOtherDim(*key);
    EXPECT_EQ(other.x2, 12);
    EXPECT_EQ(other.y2, 13);
    EXPECT_EQ(other.isBezier, 1);
    EXPECT_EQ(other.position, 0.5f);
    EXPECT_EQ(other.isSplaszczenie, 0);
    EXPECT_EQ(other.cx, 0);
    EXPECT_EQ(other.o, nullptr);
}

TEST(Dim, CountCornersAndCreation) {
    const DimRef dim = NewDimPos(3, 4, 0.7f);
    dim->w = 10;
    dim->h = 20;
    // Has to run after w and h are set, as the far corner is derived from them: 3 + 10 = 13 and 4
    // + 20 = 24.
    dim->CountCorners();
    EXPECT_EQ(dim->x1, 3);
    EXPECT_EQ(dim->y1, 4);
    EXPECT_EQ(dim->x2, 13);
    EXPECT_EQ(dim->y2, 24);
    EXPECT_EQ(dim->position, 0.7f);
}

TEST(RGB, DefaultsAndTextForm) {
    const TRGB fresh;
    EXPECT_EQ(fresh.ToString(), "0,0,0,1.00000000,1.00000000");

    const RGBRef rgb = NewRGBFromString("255,128,0");
    EXPECT_EQ(rgb->r, 255);
    EXPECT_EQ(rgb->g, 128);
    EXPECT_EQ(rgb->b, 0);
    EXPECT_EQ(rgb->a, 1);
    EXPECT_EQ(rgb->position, 1);

    // Covers the odd pieces: 127.9 is truncated, $10 is read as hexadecimal 16, x gives 0 and the
    // sixth piece is dropped.
    const RGBRef channels = NewRGBFromString("127.9,$10,x,0.5,0.25,extra");
    EXPECT_EQ(channels->r, 127);
    EXPECT_EQ(channels->g, 16);
    EXPECT_EQ(channels->b, 0);
    EXPECT_EQ(channels->a, 0.5f);
    EXPECT_EQ(channels->position, 0.25f);
    EXPECT_EQ(NewRGBFromString(channels->ToString())->ToString(), channels->ToString());

    const RGBRef copy = channels->Copy();
    EXPECT_EQ(copy->ToString(), channels->ToString());
    EXPECT_NE(copy, channels);
}

TEST(RGB, GetCloseStaysInRange) {
    plat::SeedRandom(1234);
    // Red can pass the upper limit (250 + 10) and green the lower one (5 - 10), so both need
    // clamping, while blue is free to use its full range of 90 to 110.
    const RGBRef base = NewRGB(250, 5, 100, 0.3f, 0.2f);
    // Seeing both 90 and 110 among the draws proves that the range includes its ends.
    bool movedUp = false;
    bool movedDown = false;
    for (int i = 0; i < 2000; ++i) {
        const RGBRef close = base->GetClose(10);
        EXPECT_GE(close->r, 240);
        EXPECT_LE(close->r, 255);
        EXPECT_GE(close->g, 0);
        EXPECT_LE(close->g, 15);
        EXPECT_GE(close->b, 90);
        EXPECT_LE(close->b, 110);
        EXPECT_EQ(close->a, 1);
        EXPECT_EQ(close->position, 1);
        movedUp = movedUp || close->b == 110;
        movedDown = movedDown || close->b == 90;
    }
    EXPECT_TRUE(movedUp);
    EXPECT_TRUE(movedDown);

    // Adding an offset to these values could overflow an int, so the result has to be clamped
    // without wrapping round.
    const RGBRef huge = NewRGB(INT_MAX, INT_MIN, 0);
    const RGBRef clamped = huge->GetClose(10);
    EXPECT_EQ(clamped->r, 255);
    EXPECT_EQ(clamped->g, 0);
    // INT_MIN has no positive counterpart in an int, which makes it the awkward case for a
    // distance that may be negated.
    const RGBRef widest = NewRGB(128, 128, 128)->GetClose(INT_MIN);
    EXPECT_GE(widest->r, 0);
    EXPECT_LE(widest->r, 255);
}

TEST(TFR, DefaultsTextFormAndCopy) {
    const TTFR fresh;
    EXPECT_EQ(fresh.ToString(), "1.00000000,1.00000000,0.00000000,0.00000000,0");

    const TFRRef tfr = NewTFRFromString("2,3,45,0.5,6");
    EXPECT_EQ(tfr->sx, 2);
    EXPECT_EQ(tfr->Rotation, 45);
    EXPECT_EQ(tfr->isSplaszczenie, 6);
    // The copy prints 0 at the end, not 6: isSplaszczenie is not carried over.
    const TFRRef copy = tfr->Copy();
    EXPECT_EQ(copy->ToString(), "2.00000000,3.00000000,45.0000000,0.500000000,0");

    const TFRRef partial = NewTFRFromString("0.5");
    EXPECT_EQ(partial->ToString(), "0.500000000,1.00000000,0.00000000,0.00000000,0");
}

TEST(Per, ChasesTargetAndBounces) {
    const PerRef per = NewPer("glow", 0.25f, 1);
    EXPECT_EQ(per->name, "GLOW");
    EXPECT_EQ(per->ToString(), "TPER( GLOW ) = 0.00000000, 0.00000000 - Speed: 0.250000000, Type: 1");

    per->Start(0, 1);
    // With a delta of 1 an update moves by exactly the speed, so three updates at 0.25 reach 0.75.
    // The global keeps this value for the other two objects below.
    FrameDelta = 1;
    for (int i = 0; i < 3; ++i)
        per->Update();
    EXPECT_EQ(per->Value(), 0.75f);
    per->Update();
    EXPECT_EQ(per->p, 1);
    EXPECT_EQ(per->dp, 0); // type 1 turned back
    // Heading for 0 again, the value steps from 1 back to 0.75.
    per->Update();
    EXPECT_EQ(per->ValueSin(), 0.75f);

    const PerRef mirror = NewPer("m", 1, 2);
    mirror->GO(2);
    mirror->Update();
    // The second step arrives at 2, and type 2 answers by negating the target.
    mirror->Update();
    EXPECT_EQ(mirror->dp, -2);
    // Set moves the value and its target together, so no motion is left over.
    mirror->Set(5);
    EXPECT_EQ(mirror->ValueCos(), 5);
    EXPECT_EQ(mirror->dp, 5);

    const PerRef stop = NewPer("s", 1, 0);
    stop->GO(1);
    stop->Update();
    // A type 0 value stays on its target once it gets there; the second update must not overshoot.
    stop->Update();
    EXPECT_EQ(stop->p, 1);
    EXPECT_EQ(stop->dp, 1);
}

TEST(BoxedNumbers, ConversionsAndCompare) {
    EXPECT_EQ(NewFloatObj(2.75f)->ToInt(), 2);
    EXPECT_EQ(NewFloatObj(-2.75f)->ToIntObj()->v, -2);
    // Converting an out-of-range float or a NaN to int is undefined in C++, so these results
    // depend on explicit handling: saturation for the first and 0 for the second.
    EXPECT_EQ(NewFloatObj(1e20f)->ToInt(), INT_MAX);
    EXPECT_EQ(NewFloatObj(std::numeric_limits<float>::quiet_NaN())->ToInt(), 0);
    EXPECT_EQ(NewIntObj(7)->ToFloatOjb()->v, 7.0f);
    EXPECT_EQ(NewIntObj(-3)->ToString(), "-3");
    EXPECT_EQ(ObjectToString(NewFloatObj(0.7f)), "0.699999988");
    EXPECT_EQ(ObjectToString(nullptr), "");

    // The order is b - a times 100000, positive when the second number is larger. 0 against 30000
    // would give 3000000000, which does not fit an int and saturates at INT_MAX.
    const struct {
        float a, b;
        int order;
    } cases[] = {
        {1, 2, 100000},      {2, 1, -100000},     {0.5f, 0.5f, 0},
        {0, 30000, INT_MAX}, {30000, 0, INT_MIN}, {-1e30f, 1e30f, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompareFloatObj(*NewFloatObj(c.a), *NewFloatObj(c.b)), c.order) << c.a << " " << c.b;
    }
}

TEST(Object, CopyListDropsEmptyItems) {
    const ObjectRef one = NewIntObj(1);
    const ObjectRef two = NewIntObj(2);
    // The copy is shallow: the items are the same objects, with the empty ones left out and the
    // order kept.
    const ObjectList copy = CopyList({one, nullptr, two, nullptr});
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy.front(), one);
    EXPECT_EQ(copy.back(), two);
}

} // namespace
