/*
 * Checks a map that is walked in insertion order and looked up by key, mainly that order and
 * lookups still agree after replacing and removing entries.
 */
#include "Engine/Platform/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Map = Engine::OrderedMap<std::string, int>;

namespace {

std::vector<std::string> Keys(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

}  // namespace

TEST(OrderedMap, KeepsInsertionOrderAndReplacesInPlace) {
    Map map;
    EXPECT_TRUE(map.Add("c", 1));
    EXPECT_TRUE(map.Add("a", 2));
    EXPECT_FALSE(map.Add("c", 99)) << "Add keeps the first value";
    map.Set("b", 3);
    // Setting a key that is present changes its value but not its place, so c stays first.
    map.Set("c", 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(*map.Find("c"), 4);
    EXPECT_EQ(map.Size(), 3u);
}

TEST(OrderedMap, LookupsNeverInsert) {
    Map map;
    map.Add("a", 1);
    // The const view reaches the const overload of Find.
    const Map& view = map;
    EXPECT_EQ(map.Find("missing"), nullptr);
    EXPECT_EQ(view.Find("missing"), nullptr);
    EXPECT_FALSE(map.Contains("missing"));
    EXPECT_EQ(map.Size(), 1u);
}

TEST(OrderedMap, RemoveKeepsTheOrderAndTheIndexOfTheRest) {
    Map map;
    // The size is read before the key goes in, so the values are 0 to 3 and equal the starting
    // positions.
    for (const char* key : {"a", "b", "c", "d"}) map.Add(key, static_cast<int>(map.Size()));
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(*map.Find("c"), 2);
    EXPECT_EQ(*map.Find("d"), 3);
    // A removed key has lost its old place and returns at the end.
    map.Add("b", 9);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d", "b"}));
    // Removing the first entry shifts all the others; lookups still using old positions would
    // reach the wrong entry.
    map.Remove("a");
    map.Set("d", 7);
    EXPECT_EQ(*map.Find("d"), 7);
    EXPECT_EQ(*map.Find("b"), 9);
    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.Find("d"), nullptr);
}
