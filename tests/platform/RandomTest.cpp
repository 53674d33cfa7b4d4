/*
 * Checks the bounds and the repeatability of the seeded random numbers; all tests share one
 * generator and seed it before drawing.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, WholeNumbersIncludeBothBoundsAndSwapReversedOnes) {
    plat::SeedRandom(7);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        // Two thousand draws from four values practically must hit both ends.
        const int v = plat::RandomInt(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        low = low || v == 2;
        high = high || v == 5;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(plat::RandomInt(3, 3), 3);
    // The full int range has 2^32 values, so its width does not fit in an int.
    const int wide = plat::RandomInt(-2147483647 - 1, 2147483647);
    (void)wide;
}

TEST(Random, RealsNeverReachTheUpperBound) {
    plat::SeedRandom(11);
    for (int i = 0; i < 100000; ++i) {
        const float v = plat::RandomReal(0.0f, 1e-30f);
        ASSERT_LT(v, 1e-30f);
        ASSERT_GE(v, 0.0f);
        // No float lies between these bounds, so only 1.0 itself may come back.
        const float w = plat::RandomReal(1.0f, 1.0000001f);
        ASSERT_LT(w, 1.0000001f);
    }
    EXPECT_EQ(plat::RandomReal(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    plat::SeedRandom(42);
    const int a = plat::RandomInt(0, 1000000), b = plat::RandomInt(0, 1000000);
    plat::SeedRandom(42);
    EXPECT_EQ(plat::RandomInt(0, 1000000), a);
    EXPECT_EQ(plat::RandomInt(0, 1000000), b);
}

} // namespace
