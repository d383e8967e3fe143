/*
 * Fills a set of trigger pairs, removes a third and then the rest, and checks lookups and size on
 * the way.
 */
#include "Engine/Physics/TriggerPairSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Pairs stay findable, in the order they began, through the table's growth and removals.
TEST(TriggerPairSetTest, FindsWhatWasAddedThroughGrowthAndRemoval) {
    Engine::TriggerPairSet set;
    // The last field, seenInPass, carries the plain index, while keys are multiples of 7, so 8 is
    // surely absent.
    for (uint64_t key = 1; key <= 300; ++key) set.Add({key * 7, {}, {}, key});
    set.RemoveIf([](const Engine::TriggerPair& pair) { return pair.seenInPass % 3 == 0; });
    EXPECT_EQ(set.Size(), 200u);
    for (uint64_t key = 1; key <= 300; ++key) {
        Engine::TriggerPair* found = set.Find(key * 7);
        if (key % 3 == 0) {
            EXPECT_EQ(found, nullptr) << key;
        } else {
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found->seenInPass, key);
        }
    }
    EXPECT_EQ(set.Find(8), nullptr);
    std::vector<uint64_t> order;
    // Removing everything doubles as a walk: the predicate notes each survivor's index, which must
    // come out ascending.
    set.RemoveIf([&](const Engine::TriggerPair& pair) {
        order.push_back(pair.seenInPass);
        return true;
    });
    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_EQ(set.Find(7), nullptr);
}

}  // namespace
