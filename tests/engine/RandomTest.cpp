// SPDX-License-Identifier: MIT
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace hangman::engine {
namespace {

// The reduction must draw exactly what libstdc++'s distribution draws from the same generator, so
// that every seed keeps its words on every platform; this standard library is the reference.
TEST(SeededRandomTest, DrawsWhatTheLibstdcxxDistributionDraws) {
#if !defined(__GLIBCXX__)
    GTEST_SKIP() << "the reference distribution is libstdc++'s";
#endif
    // Small bounds, the sizes of the word banks, and bounds where rejection is likeliest.
    for (int bound : {2, 3, 7, 10, 26, 100, 1000, 65'537, 1 << 30, (1 << 30) + 1, 2'147'483'647}) {
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SeededRandom ours(seed);
            std::mt19937_64 generator(seed);
            std::uniform_int_distribution<int> reference(0, bound - 1);
            for (int draw = 0; draw < 50; ++draw) {
                ASSERT_EQ(ours.Below(bound), reference(generator))
                    << "bound " << bound << ", seed " << seed << ", draw " << draw;
            }
        }
    }
}

TEST(SeededRandomTest, RejectsTheBiasedLowValuesAndRedraws) {
    // With a bound of 2^63 + 1 nearly half of all raw values are rejected, so a run of draws takes
    // the redraw path many times; every result still lies below the bound.
    constexpr std::uint64_t bound = (std::uint64_t{1} << 63U) + 1;
    std::mt19937_64 generator(7);
    std::mt19937_64 reference(7);
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t ours = ReduceBelow(bound, generator);
        EXPECT_LT(ours, bound);
#if defined(__GLIBCXX__)
        EXPECT_EQ(ours, std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(reference));
#endif
    }
}

TEST(SeededRandomTest, ABoundOfOneOrLessLeavesNoChoice) {
    SeededRandom random(3);
    EXPECT_EQ(random.Below(1), 0);
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-5), 0);
}

} // namespace
} // namespace hangman::engine
