/*
 * Checks how text kept in an environment storage is turned into numbers, lists and names that fit
 * what an object can take. A test writes raw text under a key, reads it through StoredValue with
 * the permitted range or table, and compares the result with the warnings logged. Unfit text gives
 * an empty optional, so the caller can tell it from a real value. The last test watches the
 * storage itself and the keys it reports as read.
 */
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameStateTestSupport.h"

#include "Engine/Platform/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Game::EnvironmentStorage;
using Game::StoredRange;
namespace StoredValue = Game::StoredValue;

namespace {

class StoredValueTest : public GameStateTest {
protected:
    // Stores the value under "key" and counts the warnings its reading leaves.
    std::optional<int> ReadInt(const std::string& value, const StoredRange& range) {
        storage.Set("key", value);
        // The log gathers over all cases of a test, so only a rise in the count tells whether this
        // one reading warned.
        const size_t before = log.Count(Engine::LogLevel::Warning);
        const auto read = StoredValue::Int(&storage, "key", range);
        warned = log.Count(Engine::LogLevel::Warning) > before;
        return read;
    }

    EnvironmentStorage storage{"Chapter7/HomeStory/environment_storage.json"};
    // Hides the inherited log of the same name, so the tests here count in this capture.
    Engine::LogCapture log;
    bool warned = false;
};

// Each way of fitting a number into an object's range, over the values a damaged or edited save
// file may hold: none reads past the range, and a refused value leaves a warning.
TEST_F(StoredValueTest, AWholeNumberIsReadOnlyWithinTheRangeItsObjectAllows) {
    // Count caps at its limit and refuses negatives. Index wraps by its size: with 4, both 7 and
    // -1 become 3. Between refuses what lies outside. Clamped and Mended both move a number to the
    // nearest bound, but only Mended warns.
    const auto count = StoredRange::Count(5), index = StoredRange::Index(4), between = StoredRange::Between(1, 3),
               clamped = StoredRange::Clamped(0, 9), mended = StoredRange::Mended(0, 9);
    // Being too large for the range differs from being too large for an int: under Count(5),
    // 2147483647 reads as 5, but 99999999999999999999 is refused. Spaces around a number are
    // accepted, and 0.5 is refused rather than rounded.
    struct Case {
        const char* stored;
        StoredRange range;
        std::optional<int> read;
        bool warned;
    } cases[] = {
        {"3", count, 3, false},          {" 5 ", count, 5, false},       {"2147483647", count, 5, false},
        {"99999999999999999999", count, std::nullopt, true},           {"-1", count, std::nullopt, true},
        {"0.5", count, std::nullopt, true}, {"", count, std::nullopt, true}, {"nan", count, std::nullopt, true},
        {"7", index, 3, false},          {"-1", index, 3, false},        {"-2147483648", index, 0, false},
        {"2147483647", index, 3, false}, {"4", between, std::nullopt, true}, {"0", between, std::nullopt, true},
        {"2", between, 2, false},        {"12", clamped, 9, false},      {"-3", clamped, 0, false},
        {"9", clamped, 9, false},        {"1e300", clamped, std::nullopt, true},
        {"12", mended, 9, true},         {"-3", mended, 0, true},        {"9", mended, 9, false},
        {"THREE", clamped, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ReadInt(c.stored, c.range), c.read);
        EXPECT_EQ(warned, c.warned);
    }
    // A key that was never stored and a null storage both read as nothing, so callers need no
    // check of their own.
    EXPECT_EQ(StoredValue::Int(&storage, "never stored", count), std::nullopt);
    EXPECT_EQ(StoredValue::Int(nullptr, "key", count), std::nullopt);
}

TEST_F(StoredValueTest, DecimalsListsAndNamesTakeOnlyWhatTheirObjectKnows) {
    // The underscore separates the parts, and a comma serves as decimal point too: "-2,25" reads
    // as -2.25.
    storage.Set("position", "1.5_-2,25_0");
    storage.Set("far", "100000_0_0");
    storage.Set("nan", "nan_0_0");
    storage.Set("huge", "1e39_0_0");
    storage.Set("counts", "1_0_2");
    storage.Set("rod", "UP_WITH_FISH");
    storage.Set("shouting", "IDLE ");
    EXPECT_EQ(StoredValue::Decimals(&storage, "position", '_', 3, -10, 10), (std::vector<double>{1.5, -2.25, 0}));
    // One bad part refuses the whole list, although the two zeros after it would fit.
    for (const char* key : {"far", "nan", "huge"}) EXPECT_EQ(StoredValue::Decimals(&storage, key, '_', 3, -10, 10), std::nullopt) << key;
    EXPECT_EQ(StoredValue::Ints(&storage, "counts", '_', 3, StoredRange::Between(0, 2)), (std::vector<int>{1, 0, 2}));
    // The list must have exactly the expected length; three parts are not padded to four.
    EXPECT_EQ(StoredValue::Ints(&storage, "counts", '_', 4, StoredRange::Between(0, 2)), std::nullopt) << "too short";
    enum class Rod { IDLE, UP_WITH_FISH };
    EXPECT_EQ(StoredValue::Name<Rod>(&storage, "rod", {{"IDLE", Rod::IDLE}, {"UP_WITH_FISH", Rod::UP_WITH_FISH}}), Rod::UP_WITH_FISH);
    // The trailing space makes the name unknown, unlike the spaces around a number, which are
    // ignored.
    EXPECT_EQ(StoredValue::Name<Rod>(&storage, "shouting", {{"IDLE", Rod::IDLE}}), std::nullopt) << "names compare exactly";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The stored value \"IDLE \" of \"shouting\" is not one its object can take"));
    EXPECT_TRUE(StoredValue::Is(&storage, "rod", "UP_WITH_FISH"));
    EXPECT_TRUE(StoredValue::Has(&storage, "counts"));
    EXPECT_FALSE(StoredValue::Has(&storage, "never stored"));
}

// The warning names the key and the value, cut short when long, so that a damaged file of any
// size leaves a readable log.
TEST_F(StoredValueTest, TheWarningNamesKeyAndValueShortly) {
    // So many digits exceed an int, so the value is refused and its warning has to quote it.
    storage.Set("long", std::string(100000, '7'));
    EXPECT_EQ(StoredValue::Int(&storage, "long", StoredRange::Count(3)), std::nullopt);
    const auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().message.find("of \"long\""), std::string::npos);
    // The value alone has 100000 characters, so this bound holds only if the message shortens it.
    EXPECT_LT(entries.back().message.size(), 300u);
}

TEST_F(StoredValueTest, TheStorageTellsEveryKeyRead) {
    std::vector<std::string> read;
    storage.SetReadObserver([&](const std::string& key) { read.push_back(key); });
    storage.Set("a", "1");
    (void)storage.Get("a");
    (void)storage.Get("b", "x");
    (void)StoredValue::Has(&storage, "c");
    // Set is not reported, so "a" appears once. The keys "b" and "c" were never stored but still
    // count as read, whether through Get with a default or through Has.
    EXPECT_EQ(read, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
