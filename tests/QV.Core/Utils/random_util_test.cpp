/*
 * Checks the two generators and the RandomUtil formulas built on them. The engine generator is
 * seeded through the global InitState, while MicrosoftRNG objects can take a seed of their own.
 * Formulas are tested first with a FakeRandom that returns set numbers, then with real generators
 * to see that results stay in their ranges.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "QV.Core/Utils/random_util.h"
#include "engine/core/random.h"
#include "tests/QV.Core/Utils/fake_random.h"

namespace {

using namespace QV::Core;

TEST(EngineRNG, StaysInItsUnitRanges) {
    engine::Random::InitState(11);
    EngineRNG rng;
    for (int i = 0; i < 6000; ++i) {
        const float f = rng.Next();
        const double d = rng.NextDouble();
        EXPECT_TRUE(f >= 0.0f && f < 1.0f);
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
        const int below = rng.Next(7);
        EXPECT_TRUE(below >= 0 && below < 7);
    }
}

// The integer range pick truncates its whole value toward zero, so below zero it rounds up.
TEST(EngineRNG, TheRangePickTruncatesTowardZero) {
    struct Case {
        int low, high;
        std::map<int, int> share;  // value -> expected share of the draws, in sixths
    };
    // From -3 to 3 each unit of width is one sixth of the draws. Everything between -1 and 1
    // truncates to 0, which so gets two sixths, and -3 would need a draw exactly on the bound.
    // From -4 to -1 the upper bound is reached and the lower one is missing for the same reason.
    const Case cases[] = {
        {0, 3, {{0, 2}, {1, 2}, {2, 2}}},
        {-3, 3, {{-2, 1}, {-1, 1}, {0, 2}, {1, 1}, {2, 1}}},
        {-4, -1, {{-3, 2}, {-2, 2}, {-1, 2}}},
    };
    engine::Random::InitState(11);
    EngineRNG rng;
    constexpr int kDraws = 6000;
    for (const Case& c : cases) {
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[rng.Next(c.low, c.high)];
        // This must come before the loop below, because counts[value] would insert a missing
        // value. It also catches values that no share lists.
        ASSERT_EQ(counts.size(), c.share.size()) << c.low << ".." << c.high;
        for (const auto& [value, sixths] : c.share) {
            // One sixth is 1000 draws and two sixths are 2000. The margin of 150 is more than four
            // standard deviations in either case.
            EXPECT_NEAR(counts[value], kDraws * sixths / 6, 150) << c.low << ".." << c.high << ": " << value;
        }
    }
}

TEST(MicrosoftRNG, SameSeedSameSequenceAndStandardRanges) {
    MicrosoftRNG a(42);
    MicrosoftRNG b(42);
    for (int i = 0; i < 100; ++i) {
        const double d = a.NextDouble();
        EXPECT_EQ(d, b.NextDouble());
        EXPECT_TRUE(d >= 0.0 && d < 1.0);
        const int pick = a.Next(-5, 5);
        EXPECT_EQ(pick, b.Next(-5, 5));
        EXPECT_TRUE(pick >= -5 && pick < 5);
        const float f = a.Next();
        EXPECT_TRUE(f >= 0.0f && f < 1.0f);
        // Matches the draw just taken from a; without it the two sequences would be one step apart
        // in the next round.
        b.Next();
    }
    // An empty range returns its lower bound, while a negative size or reversed bounds throw.
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_THROW(a.Next(-1), std::out_of_range);
    EXPECT_THROW(a.Next(3, 2), std::out_of_range);
}

TEST(MicrosoftRNG, GeneratorsMadeBackToBackDrawDifferentNumbers) {
    for (int i = 0; i < 50; ++i) {
        // No seed is given, so the two must differ even when they are made too quickly for a clock
        // to advance.
        MicrosoftRNG first;
        MicrosoftRNG second = RandomUtil::CreateRNG();
        EXPECT_NE(first.NextDouble(), second.NextDouble());
    }
}

TEST(RandomUtil, FormulasOverTheDrawnNumbers) {
    Testing::FakeRandom rng;
    rng.value = 0.5f;
    rng.integer = 7;  // Next(1000) -> 7, Next(999) -> 7, Next(100000) -> 7
    EXPECT_FLOAT_EQ(RandomUtil::Angle(rng), 180.0f);
    EXPECT_EQ(RandomUtil::Pop(rng), 1);
    EXPECT_EQ(RandomUtil::Sign(rng), 1);
    EXPECT_TRUE(RandomUtil::Bool(rng));
    EXPECT_EQ(RandomUtil::Shift(rng), 0);  // 7 % 3 - 1
    // The bounds may be reversed: 10 + 0.5 * (2 - 10) is 6.
    EXPECT_FLOAT_EQ(RandomUtil::Range(rng, 10.0f, 2.0f), 6.0f);
    EXPECT_EQ(RandomUtil::Range(rng, 10, 2), 7);
    EXPECT_TRUE(RandomUtil::Bool(rng, 0.0001f));   // 7 < 10
    EXPECT_FALSE(RandomUtil::Bool(rng, 0.00005f)); // 7 < 5 is false
    rng.integer = 8;
    EXPECT_EQ(RandomUtil::Sign(rng), -1);
    EXPECT_FALSE(RandomUtil::Bool(rng));
    EXPECT_EQ(RandomUtil::Shift(rng), 1);
}

TEST(RandomUtil, SignShiftAndRangeStayInTheirSets) {
    engine::Random::InitState(3);
    MicrosoftRNG seeded = RandomUtil::CreateRNG(5);
    // Going through the interface puts the shared engine generator and a seeded MicrosoftRNG
    // through the same checks.
    for (IRandom* rng : std::vector<IRandom*>{&RandomUtil::Standard(), &seeded}) {
        for (int i = 0; i < 500; ++i) {
            const int sign = RandomUtil::Sign(*rng);
            EXPECT_TRUE(sign == -1 || sign == 1);
            const int shift = RandomUtil::Shift(*rng);
            EXPECT_TRUE(shift >= -1 && shift <= 1);
            // With integer bounds reversed, the smaller one is still included and the larger one
            // is not.
            const int range = RandomUtil::Range(*rng, 10, 2);
            EXPECT_TRUE(range >= 2 && range < 10);
        }
    }
}

}  // namespace
