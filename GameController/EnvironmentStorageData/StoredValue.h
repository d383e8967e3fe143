#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

class EnvironmentStorage;

// What an object does with a stored whole number outside the range it allows.
enum class OutOfRange {
    Refuse,  // the value is not used: a warning, and the object starts from its authored state
    Cap,     // above the range, its top (a count capped at its goal); below it, refused
    Clamp,   // the nearest end of the range (a slot index past the last slot is the last)
    Mend,    // the nearest end too, with a warning: the object never stores a value outside
    Wrap,    // taken round the range (turns of a dial, a position index among its positions)
};

// The whole numbers an object can take, both ends included.
struct StoredRange {
    int64_t min = 0;
    int64_t max = 0;
    OutOfRange outside = OutOfRange::Refuse;

    // 0 .. goal; a larger count is the goal, a negative one is refused.
    static StoredRange Count(int64_t goal) { return {0, goal, OutOfRange::Cap}; }
    // 0 .. positions - 1, taken round (positions must be at least 1).
    static StoredRange Index(int64_t positions) { return {0, positions - 1, OutOfRange::Wrap}; }
    static StoredRange Between(int64_t min, int64_t max) { return {min, max, OutOfRange::Refuse}; }
    static StoredRange Clamped(int64_t min, int64_t max) { return {min, max, OutOfRange::Clamp}; }
    static StoredRange Mended(int64_t min, int64_t max) { return {min, max, OutOfRange::Mend}; }
};

// The one way scene objects read their values back from the environment storage. Every value is
// checked against what the object can take: a whole number within its range, a finite decimal
// within its bounds, one of its own names. Anything else is logged with UnusableWarning, naming
// the key and the value, and reads as nothing, so that the object starts from its authored
// state. A missing storage or key reads as nothing without a word. Nothing here loops over the
// size of a stored number.
namespace StoredValue {

// {2} is AuthoredState, or what is read instead where an object mends the value itself.
inline constexpr const char* UnusableWarning = "The stored value \"{1}\" of \"{0}\" is not one its object can take; {2}.";
inline constexpr const char* AuthoredState = "it starts from its authored state";

// Warns with UnusableWarning (a long value is cut short in the message).
void WarnUnusable(std::string_view key, std::string_view value, std::string_view outcome = AuthoredState);

// Pure reading of one text, without a warning (the parts of a stored list).
std::optional<int> ParseInt(std::string_view text, const StoredRange& range);
// A finite decimal within [min, max] ('.' or ',' as separator).
std::optional<double> ParseDecimal(std::string_view text, double min, double max);
// The parts of a list joined with `separator` ("a_b_c" gives a, b, c; "" gives none).
std::vector<std::string_view> Split(std::string_view text, char separator);

// The raw text stored under key; nothing when absent.
std::optional<std::string> Text(const EnvironmentStorage* storage, const std::string& key);
// Whether anything is stored under key (the one-shot markers).
bool Has(const EnvironmentStorage* storage, const std::string& key);
// Whether exactly `expected` is stored under key.
bool Is(const EnvironmentStorage* storage, const std::string& key, std::string_view expected);

std::optional<int> Int(const EnvironmentStorage* storage, const std::string& key, const StoredRange& range);
std::optional<double> Decimal(const EnvironmentStorage* storage, const std::string& key, double min, double max);
// A list of exactly `count` whole numbers joined with `separator`, each within range.
std::optional<std::vector<int>> Ints(const EnvironmentStorage* storage, const std::string& key, char separator,
                                     size_t count, const StoredRange& range);
// A list of exactly `count` finite decimals joined with `separator`, each within [min, max].
std::optional<std::vector<double>> Decimals(const EnvironmentStorage* storage, const std::string& key,
                                            char separator, size_t count, double min, double max);

// One of the object's own names: the value paired with the stored text (compared exactly).
template <typename T>
std::optional<T> Name(const EnvironmentStorage* storage, const std::string& key,
                      std::initializer_list<std::pair<std::string_view, T>> names);

// A value read with `parse`, which gives nothing for a text the object cannot take.
template <typename T, typename Parse>
std::optional<T> Parsed(const EnvironmentStorage* storage, const std::string& key, Parse parse) {
    const auto raw = Text(storage, key);
    if (!raw) return std::nullopt;
    if (std::optional<T> value = parse(std::string_view(*raw))) return value;
    WarnUnusable(key, *raw);
    return std::nullopt;
}

template <typename T>
std::optional<T> Name(const EnvironmentStorage* storage, const std::string& key,
                      std::initializer_list<std::pair<std::string_view, T>> names) {
    return Parsed<T>(storage, key, [&names](std::string_view text) -> std::optional<T> {
        for (const auto& [name, value] : names) {
            if (name == text) return value;
        }
        return std::nullopt;
    });
}

}  // namespace StoredValue

}  // namespace Game
