/*
 * Turns stored texts into checked numbers and lists. The readers that take a storage and give
 * numbers go through Parsed, which fetches the text, runs a parser on it and warns when the parser
 * gives nothing. Parsing and warning are kept apart, so a list with several bad parts makes one
 * warning that shows the whole text. Whole numbers are read as 64-bit first and then fitted to the
 * range by its policy.
 */
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include "Engine/Platform/Log.h"
#include "Engine/Platform/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::StoredValue {

namespace {
// Enough of a value to recognise it in the log; a stored text may be any length.
constexpr size_t ShownLength = 80;

// Applies the range's policy; nothing means the value can't be used. For 0 to 5, a stored 7 gives
// nothing under Refuse, 5 under Cap, Clamp and Mend, and 1 under Wrap. A stored -1 gives nothing
// under Refuse and Cap, 0 under Clamp and Mend, and 5 under Wrap.
std::optional<int64_t> Fit(int64_t value, const StoredRange& range) {
    // An index among 0 positions has the range 0 to -1. It must stop here, as std::clamp needs min
    // <= max and Wrap would divide by a size of 0.
    if (range.max < range.min) return std::nullopt;
    if (value >= range.min && value <= range.max) return value;
    switch (range.outside) {
        case OutOfRange::Refuse: return std::nullopt;
        case OutOfRange::Cap: return value > range.max ? std::optional<int64_t>(range.max) : std::nullopt;
        case OutOfRange::Clamp:
        case OutOfRange::Mend: return std::clamp(value, range.min, range.max);
        case OutOfRange::Wrap: {
            // The range lies within int, so its size fits; each remainder is smaller than it, so
            // nothing here passes the limits of int64_t whatever the value.
            const int64_t size = range.max - range.min + 1;
            // In C++ the remainder of a negative number is negative or zero, so two sizes are
            // added to make the sum positive before the last %. For 1 to 4 and a stored -2 the
            // size is 4, the sum is -2 - 1 + 8 = 5, the offset 1 and the result 2.
            const int64_t offset = ((value % size) - (range.min % size) + 2 * size) % size;
            return range.min + offset;
        }
    }
    return std::nullopt;
}

template <typename T, typename ParseOne>
std::optional<std::vector<T>> List(const EnvironmentStorage* storage, const std::string& key, char separator,
                                   size_t count, ParseOne parseOne) {
    return Parsed<std::vector<T>>(storage, key, [&](std::string_view text) -> std::optional<std::vector<T>> {
        const auto parts = Split(text, separator);
        // A list is taken whole or not at all: "1_2" gives nothing where 3 numbers are expected,
        // just as one bad part does below.
        if (parts.size() != count) return std::nullopt;
        std::vector<T> values;
        values.reserve(count);
        for (const auto part : parts) {
            const auto value = parseOne(part);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    });
}
}  // namespace

void WarnUnusable(std::string_view key, std::string_view value, std::string_view outcome) {
    const std::string shown =
        value.size() <= ShownLength ? std::string(value) : std::string(value.substr(0, ShownLength)) + "...";
    Engine::Log::Warning(UnusableWarning, key, shown, outcome);
}

std::optional<int> ParseInt(std::string_view text, const StoredRange& range) {
    // The range itself must fit an int, so the fitted value does.
    const StoredRange limited{std::max<int64_t>(range.min, std::numeric_limits<int>::min()),
                              std::min<int64_t>(range.max, std::numeric_limits<int>::max()),
                              range.outside};
    // Read as 64-bit so that a number too large for an int can still be fitted: 3000000000 for a
    // count up to 10 gives 10.
    const auto value = Engine::Numbers::ParseInt64(text);
    if (!value) return std::nullopt;
    const auto fitted = Fit(*value, limited);
    if (!fitted) return std::nullopt;
    return static_cast<int>(*fitted);
}

std::optional<double> ParseDecimal(std::string_view text, double min, double max) {
    const auto value = Engine::Numbers::ParseDouble(text);
    // NaN compares false with both bounds and would pass them, so it needs the isfinite test.
    if (!value || !std::isfinite(*value) || *value < min || *value > max) return std::nullopt;
    return value;
}

// The parts are views into `text`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // After a trailing separator this equals the text's length, which find and substr accept,
        // so "1_" gives 1 and an empty part.
        start = end + 1;
    }
    return parts;
}

std::optional<std::string> Text(const EnvironmentStorage* storage, const std::string& key) {
    return storage ? storage->Get(key) : std::nullopt;
}

bool Has(const EnvironmentStorage* storage, const std::string& key) { return Text(storage, key).has_value(); }

bool Is(const EnvironmentStorage* storage, const std::string& key, std::string_view expected) {
    const auto stored = Text(storage, key);
    // An absent key gives false even when the expected text is empty.
    return stored && *stored == expected;
}

std::optional<int> Int(const EnvironmentStorage* storage, const std::string& key, const StoredRange& range) {
    const auto value = Parsed<int>(storage, key, [&range](std::string_view text) { return ParseInt(text, range); });
    // Fit mends without a word, so the text is read again to tell a mended value from one that was
    // in range. For 0 to 5, a stored 9 gives 5 with a warning and a stored 5 gives none. The
    // storage's read observer sees this second read too.
    if (value && range.outside == OutOfRange::Mend) {
        const auto raw = Text(storage, key);
        const auto stored = Engine::Numbers::ParseInt64(*raw);
        if (stored && (*stored < range.min || *stored > range.max)) WarnUnusable(key, *raw, fmt::format("it takes {0}", *value));
    }
    return value;
}

std::optional<double> Decimal(const EnvironmentStorage* storage, const std::string& key, double min, double max) {
    return Parsed<double>(storage, key, [=](std::string_view text) { return ParseDecimal(text, min, max); });
}

std::optional<std::vector<int>> Ints(const EnvironmentStorage* storage, const std::string& key, char separator,
                                     size_t count, const StoredRange& range) {
    // The range can be captured by reference because the parsing is finished before this returns.
    return List<int>(storage, key, separator, count, [&range](std::string_view part) { return ParseInt(part, range); });
}

std::optional<std::vector<double>> Decimals(const EnvironmentStorage* storage, const std::string& key,
                                            char separator, size_t count, double min, double max) {
    return List<double>(storage, key, separator, count,
                        [=](std::string_view part) { return ParseDecimal(part, min, max); });
}

}  // namespace Game::StoredValue
