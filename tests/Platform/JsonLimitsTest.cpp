/*
 * Checks the limits on nesting depth and byte size that JSON text must meet before it is parsed,
 * first with the limit check alone and then through Parse, with the stored file limits and with
 * the defaults.
 */
#include "Engine/Platform/Json.h"

#include <gtest/gtest.h>

using Engine::JsonLimits;
using Engine::JsonText;

namespace {

std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

}  // namespace

TEST(JsonLimits, DepthCountsBracketsOutsideStringsAndSizeCountsBytes) {
    // At most three open brackets at once and at most 40 bytes.
    constexpr JsonLimits limits{3, 40};
    struct Case {
        std::string text;
        bool within;
    };
    // An escaped quote keeps its string open, while an escaped backslash does not. In the sixth
    // case the strings therefore end before the last array, whose three brackets inside the outer
    // one make four.
    const std::vector<Case> cases = {
        {Nested(3), true},
        {Nested(4), false},
        {R"({"a": [{"b": 1}]})", true},
        {R"({"a": [{"b": []}]})", false},
        {R"(["[[[[[[", "{{{{"])", true},
        {R"(["\"[[[[", "\\", [[[]]]])", false},
        {R"(["\\\"[[[["])", true},
        {"]]]]" + Nested(3), true},
        {std::string(41, ' '), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonText::WithinLimits(c.text, limits), c.within) << c.text;
    }
}

TEST(JsonLimits, ParseRefusesWhatExceedsTheLimitsAndStoredFilesAreBoundTighter) {
    EXPECT_TRUE(JsonText::Parse(Nested(64), JsonText::StoredFileLimits).has_value());
    EXPECT_FALSE(JsonText::Parse(Nested(65), JsonText::StoredFileLimits).has_value());
    EXPECT_TRUE(JsonText::Parse(Nested(200)).has_value());
    EXPECT_FALSE(JsonText::Parse(Nested(100'000)).has_value());
    EXPECT_FALSE(JsonText::Parse(Nested(100'000, '{', '}')).has_value());
    // The two quotes push the text two bytes past the stored file limit, while its depth is zero.
    const std::string large = "\"" + std::string(JsonText::StoredFileLimits.maxBytes, 'a') + "\"";
    EXPECT_FALSE(JsonText::Parse(large, JsonText::StoredFileLimits).has_value());
    EXPECT_TRUE(JsonText::Parse(large).has_value());
}
