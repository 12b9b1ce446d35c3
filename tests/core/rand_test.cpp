// The deal-number generator: its step, seed masking and the system generator that picks
// the first deal number.
#include "cards/rand.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DealRand, StepMatchesTheLinearCongruentialSequence) {
    // Seed 1 gives the well-known sequence of this generator.
    TRand Rand(1);
    std::vector<int> Drawn;
    for (int I = 0; I < 6; ++I) Drawn.push_back(Rand.Next(32768));
    EXPECT_EQ(Drawn, (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
}

TEST(DealRand, ResultIsTakenModuloN) {
    TRand Rand(1);
    // The first two draws of seed 1 are 41 and 18467, so the results are 1 and 467.
    EXPECT_EQ(Rand.Next(10), 41 % 10);
    EXPECT_EQ(Rand.Next(1000), 18467 % 1000);
}

TEST(DealRand, NextOfOneIsZeroButStillAdvances) {
    TRand A(977), B(977);
    // B makes a full draw beside each Next(1) of A. A shortcut for n = 1 that skipped the step
    // would let the seeds drift apart and change the numbers drawn later.
    for (int I = 0; I < 20; ++I) {
        EXPECT_EQ(A.Next(1), 0);
        B.Next(32768);
        EXPECT_EQ(A.Seed, B.Seed);
    }
    EXPECT_NE(A.Seed, 977u);
}

TEST(DealRand, SeedStaysBelowTwoToThe31) {
    TRand Rand(0x7FFFFFFF);
    for (int I = 0; I < 1000; ++I) {
        Rand.Next(52);
        ASSERT_LT(Rand.Seed, 0x80000000u);
    }
}

TEST(DealRand, SetSeedKeepsTheLow31Bits) {
    TRand Rand(5);
    // Bit 31 is masked off: 0x80000007 leaves 7, and all ones leave 2147483647, the largest seed.
    Rand.SetSeed(0x80000007u);
    EXPECT_EQ(Rand.Seed, 7u);
    Rand.SetSeed(0xFFFFFFFFu);
    EXPECT_EQ(Rand.Seed, 2147483647u);
    Rand.SetSeed(2147483647u);
    EXPECT_EQ(Rand.Seed, 2147483647u);
}

TEST(DealRand, SaveAndRestoreReturnToTheDealNumber) {
    TRand Rand(1234);
    Rand.SaveSeed();
    // The two draws move the seed on, so the restore has something to take back; the same first
    // draw must then follow.
    const int First = Rand.Next(32768);
    Rand.Next(32768);
    Rand.RestoreSeed();
    EXPECT_EQ(Rand.Seed, 1234u);
    EXPECT_EQ(Rand.Next(32768), First);
}

TEST(DealRand, FirstSeedComesFromTwoSystemDraws) {
    // State 12345 draws 24277 and then 18229 from 0..62999.
    SeedSystemRandom(12345);
    TRand Rand;
    // The first draw fills the bits from 16 up, the second the 16 below. As 24277 is under 32768,
    // bit 31 stays clear and the mask changes nothing in this case.
    EXPECT_EQ(Rand.Seed, (24277u << 16) | 18229u);
    EXPECT_EQ(Rand.SavedSeed, Rand.Seed);
}

TEST(DealRand, SystemDrawsStayInRange) {
    SeedSystemRandom(0xDEADBEEF);
    for (int I = 0; I < 1000; ++I) ASSERT_LT(SystemRandom(63000), 63000u);
    // A first draw can reach 62999, and from 32768 on its shift by 16 sets bit 31, so the
    // constructor has to mask its seed as well.
    for (int I = 0; I < 100; ++I) {
        TRand Rand;
        ASSERT_LT(Rand.Seed, 0x80000000u);
    }
}

} // namespace
