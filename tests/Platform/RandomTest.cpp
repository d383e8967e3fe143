/*
 * Checks the ranges of the random numbers and that a seed repeats its sequence. Fixed seeds make
 * each run draw the same numbers, so the statistical checks don't fail by chance.
 */
#include "Engine/Platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using Engine::Random;

TEST(Random, IntsStayInTheHalfOpenRangeAndReachBothEnds) {
    Random::Seed(1);
    std::set<int> seen;
    // With five possible values, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 6), 5);
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    // A reversed range also gives its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(Random, FloatsStayInTheClosedRange) {
    Random::Seed(2);
    // Most of these bounds have no exact float form, and scaling a draw into such a range can
    // round past an end.
    const std::pair<float, float> ranges[] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-3.3f, -1.1f}, {1e-7f, 2e-7f}, {-1e6f, 1e6f}};
    for (const auto& [low, high] : ranges) {
        // Each extreme starts at the opposite end, so the first draw already replaces it or equals
        // it.
        float smallest = high;
        float largest = low;
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(low, high);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // The draws must come within one percent of the width of both ends; for 0 to 1 that means
        // below 0.01 and above 0.99.
        EXPECT_LT(smallest, low + (high - low) * 0.01f);
        EXPECT_GT(largest, high - (high - low) * 0.01f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    const float value = Random::Value();
    EXPECT_TRUE(value >= 0.0f && value <= 1.0f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    // Ints and floats alternate, so the comparison covers both kinds of draw in one sequence.
    const auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(0.0f, 1.0f));
        }
        return values;
    };
    Random::Seed(42);
    const auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}
