/*
 * Checks colour gradients, which are lists of colour keys with positions and are sampled by
 * blending between neighbouring keys. The tests sample presets, then edit, sort, save, load and
 * mix gradients, and sample again where the colours should have survived. Keys are shared
 * references, so identity matters as well as value: deleting needs the very key, and a copied
 * gradient must own new ones. Mixing uses random weights, so its checks hold for a range of
 * outcomes.
 */
#include "App/values/Gradient.h"

#include "platform/Random.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct Colour {
    int r, g, b;
    float a;
};

// Leaves the position out on purpose, since it follows rules of its own that the callers check
// separately.
void ExpectColour(const TRGB& rgb, const Colour& want, const char* what) {
    EXPECT_EQ(rgb.r, want.r) << what;
    EXPECT_EQ(rgb.g, want.g) << what;
    EXPECT_EQ(rgb.b, want.b) << what;
    EXPECT_FLOAT_EQ(rgb.a, want.a) << what;
}

TEST(Gradient, PresetsAtPositions) {
    // Blended channels are truncated: halfway from 255 to 0 is 127.5 and gives 127, and white to
    // black at 0.6 gives 255 * 0.4 = 102. A position before the first key takes that key's colour.
    // The table stores functions, so every case builds a new gradient.
    const struct {
        GradientRef (*make)();
        float t;
        Colour want;
        const char* name;
    } cases[] = {
        {RedToBlue, 0.5f, {127, 0, 127, 1}, "RedToBlue 0.5"},
        {RedToBlue, 0, {255, 0, 0, 1}, "RedToBlue 0"},
        {RedToBlue, 1, {0, 0, 255, 1}, "RedToBlue 1"},
        {FadeWhiteToClear, 0.5f, {127, 127, 127, 0.5f}, "FadeWhiteToClear 0.5"},
        {WhiteToBlack, 0.6f, {102, 102, 102, 1}, "WhiteToBlack 0.6"},
        {RainbowLoop, 0.05f, {255, 0, 0, 1}, "RainbowLoop below its first key"},
        {RainbowLoop, 0.3f, {0, 255, 0, 1}, "RainbowLoop 0.3"},
        {EightColours, 0.5f, {255, 0, 255, 1}, "EightColours 0.5"},
        {FourColours, 1, {0, 0, 255, 1}, "FourColours 1"},
        {FadingRainbow, 1, {0, 0, 0, 0.4f}, "FadingRainbow 1"},
    };
    for (const auto& c : cases) {
        const GradientRef gradient = c.make();
        const RGBRef colour = gradient->GetRGB(c.t);
        ExpectColour(*colour, c.want, c.name);
        EXPECT_EQ(colour->position, 1) << c.name; // the blend leaves the key position
    }
}

TEST(Gradient, SplitInKeepsTheColours) {
    const GradientRef gradient = WhiteToBlack();
    // The new key takes the colour already found at that place, 255 * 0.75 = 191.25 cut to 191,
    // and the returned reference is the key now in the list.
    const RGBRef split = gradient->SplitIn(0.25f);
    ASSERT_EQ(gradient->rgb.size(), 3u);
    EXPECT_EQ(gradient->rgb[1], split);
    EXPECT_EQ(split->position, 0.25f);
    ExpectColour(*split, {191, 191, 191, 1}, "split key");
    // Truncation at the new key shifts a channel by at most one.
    EXPECT_NEAR(gradient->GetRGB(0.6f)->r, 102, 1);
    EXPECT_NEAR(gradient->GetRGB(0.1f)->r, 229, 1);
}

TEST(Gradient, OneKeyAndEmptyGradients) {
    const GradientRef single = NewGradient({NewRGB(1, 2, 3, 0.5f, 0.7f)});
    // With a single key there is nothing to blend, so the result also shows the key's own
    // position, 0.7, where a blend gives 1.
    const RGBRef colour = single->GetRGB(0.1f);
    ExpectColour(*colour, {1, 2, 3, 0.5f}, "one key");
    EXPECT_EQ(colour->position, 0.7f);

    // An emptied gradient leaves every result as it was.
    TGradient empty;
    empty.FromString("");
    EXPECT_TRUE(empty.rgb.empty());
    TRGB result;
    result.SetData(9, 8, 7, 0.25f, 0.5f);
    empty.PutRGB(result, 0.5f);
    ExpectColour(result, {9, 8, 7, 0.25f}, "empty PutRGB");
    int r = 4, g = 5, b = 6;
    float a = 0.125f;
    empty.PutToVar(r, g, b, a, 0.5f);
    empty.PutSolidToVar(r, g, b, a, 0.5f);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(a, 0.125f);
    // Even without keys the caller gets a colour object, holding the default values.
    const RGBRef fromEmpty = empty.GetRGB(0.3f);
    EXPECT_EQ(fromEmpty->ToString(), TRGB().ToString());
}

TEST(Gradient, DeleteNeverGoesBelowTwoKeys) {
    const GradientRef two = RedToBlue();
    // With two keys or fewer the call is ignored without any sign, so the caller has to look at
    // the size to notice.
    two->DeleteRGB(two->rgb[0]);
    EXPECT_EQ(two->rgb.size(), 2u);

    const GradientRef one = NewGradient({NewRGB(1, 1, 1)});
    one->DeleteRGB(one->rgb[0]);
    EXPECT_EQ(one->rgb.size(), 1u);

    const GradientRef three = FourColours();
    // Held separately because deletion goes by identity, and the index will name another key
    // afterwards.
    const RGBRef doomed = three->rgb[1];
    three->DeleteRGB(NewRGB(0, 255, 0, 0.25f, 0.33f)); // an equal colour, not the same key
    EXPECT_EQ(three->rgb.size(), 4u);
    three->DeleteRGB(doomed);
    ASSERT_EQ(three->rgb.size(), 3u);
    EXPECT_EQ(three->rgb[1]->position, 0.66f);
}

TEST(Gradient, SolidStepsAndScratchValues) {
    const GradientRef gradient = RedToBlue();
    int r = 0, g = 0, b = 0;
    float a = 0;
    gradient->PutToVar(r, g, b, a, 0.5f);
    EXPECT_EQ(r, 127);
    EXPECT_EQ(b, 127);
    EXPECT_EQ(a, 1);
    // The solid form does not blend: it keeps the colour of the key before the position, so 0.9 is
    // still fully red.
    gradient->PutSolidToVar(r, g, b, a, 0.9f);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 0);
}

TEST(Gradient, SortingAndTextRoundTrip) {
    TGradient gradient;
    // 0.5004 and 0.5 are too close for the sort to tell apart, so they keep their given order; a
    // strict ascending sort would put 3 before 2.
    gradient.rgb = {NewRGB(1, 0, 0, 1, 0.9f), NewRGB(2, 0, 0, 1, 0.5004f), NewRGB(3, 0, 0, 1, 0.5f)};
    gradient.Sort();
    EXPECT_EQ(gradient.rgb[0]->r, 2);
    EXPECT_EQ(gradient.rgb[1]->r, 3);
    EXPECT_EQ(gradient.rgb[2]->r, 1);

    const GradientRef rainbow = FadingRainbow();
    const std::string text = rainbow->ToString();
    // Keys are joined with # and hold red, green, blue, alpha and position. 0.9 prints as
    // 0.899999976 because that is the nearest float.
    EXPECT_EQ(text.substr(0, 68), "255,255,255,1.00000000,0.00000000#255,255,0,0.899999976,0.150000006#");
    const GradientRef back = GradientFromString(text);
    EXPECT_EQ(back->ToString(), text);
    EXPECT_EQ(GradientFromString("255,0,0,1,0#0,0,255,1,0")->rgb[1]->position, 0); // no fix-up

    const GradientRef copy = rainbow->Copy();
    EXPECT_NE(copy->rgb[0], rainbow->rgb[0]);
    EXPECT_EQ(copy->ToString(), text);
    // Freeing empties the copy's list of keys.
    copy->Free();
    EXPECT_TRUE(copy->rgb.empty());
}

TEST(Gradient, FileOfGradients) {
    const qvtest::TempDir dir;
    const std::string path = dir / "gradients.txt";
    SaveGradients({RedToBlue(), WhiteToBlack()}, path);
    EXPECT_EQ(qvtest::ReadAll(path), RedToBlue()->ToString() + "\n" + WhiteToBlack()->ToString() + "\n");
    const GradientArray loaded = LoadGradients(path);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->ToString(), WhiteToBlack()->ToString());

    // Indentation, a carriage return and blank lines must not disturb loading, so two gradients
    // remain. The second has only three pieces and gets the default alpha of 1.
    const std::string handWritten = dir.write("hand.txt", "  255,0,0,1,0#0,0,255,1,1\r\n\n \t\n0,0,0\n");
    const GradientArray hand = LoadGradients(handWritten);
    ASSERT_EQ(hand.size(), 2u);
    EXPECT_EQ(hand[0]->GetRGB(0.5f)->r, 127);
    EXPECT_EQ(hand[1]->rgb[0]->a, 1);
}

TEST(Gradient, MixSamplesBothAtEveryKeyPosition) {
    // The weights are random; a fixed seed makes the run repeatable.
    plat::SeedRandom(7);
    // Key positions 0 and 1 of the first, 0.5 of the second: sampled largest first, 1, 0.5, 0.
    const GradientRef blue = NewGradient({NewRGB(0, 0, 255, 1, 0.5f)});
    const GradientRef mixed = MixGradients(*RedToBlue(), *blue);
    ASSERT_EQ(mixed->rgb.size(), 3u);
    EXPECT_EQ(mixed->rgb[0]->r, 0); // both blue at 1, whatever the weight
    EXPECT_EQ(mixed->rgb[0]->b, 255);
    EXPECT_GT(mixed->rgb[2]->r, 0); // red at 0 weighs in
    for (const RGBRef& key : mixed->rgb)
        EXPECT_EQ(key->position, 1);

    // Both gradients contribute their positions 0 and 1, and the duplicates are not merged, hence
    // four keys.
    const GradientRef twice = MixGradients(*RedToBlue(), *RedToBlue());
    EXPECT_EQ(twice->rgb.size(), 4u); // repeats kept

    const GradientRef black = NewGradient({NewRGB(0, 0, 0, 1, 0)});
    const GradientRef white = NewGradient({NewRGB(255, 255, 255, 1, 0)});
    const GradientRef grey = MixGradients(*black, *white);
    ASSERT_EQ(grey->rgb.size(), 2u);
    // The weight of black against white is random, so only the limits of the channel can be
    // checked.
    for (const RGBRef& key : grey->rgb) {
        EXPECT_GE(key->r, 0);
        EXPECT_LE(key->r, 255);
    }
}

} // namespace
