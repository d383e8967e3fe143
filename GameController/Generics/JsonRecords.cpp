/*
 * Reads single fields from parsed JSON, turning a missing key or a wrong type into an empty result
 * instead of an exception. Each reader finds the key, tests the stored type and only then
 * converts.
 */
#include "GameController/Generics/JsonRecords.h"

#include <cmath>

namespace Game {

void WarnDuplicateRecord(const std::string& id, std::string_view fileName) {
    // Only logs; the repositories call it after their Add has already turned the second record
    // down.
    Engine::Log::Warning("Two records with ID '{0}' in '{1}': the first is kept.", id, fileName);
}

std::vector<std::string> ReadStringList(const Engine::Json& object, std::string_view key) {
    std::vector<std::string> values;
    auto it = object.find(std::string(key));
    if (it == object.end() || !it->is_array()) return values;
    for (const auto& item : *it) {
        // The order is kept: ["a", 3, "b"] reads as "a", "b".
        if (item.is_string()) values.push_back(item.get<std::string>());
    }
    return values;
}

std::string ReadOptionalString(const Engine::Json& object, std::string_view key) {
    auto it = object.find(std::string(key));
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::optional<int64_t> ReadWholeNumber(const Engine::Json& object, std::string_view key, int64_t min, int64_t max) {
    auto it = object.find(std::string(key));
    if (it == object.end()) return std::nullopt;
    // Tested first because is_number_integer is also true for unsigned values.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        // A negative max would become huge when cast to unsigned, so it is ruled out first.
        if (max < 0 || value > static_cast<uint64_t>(max) || static_cast<int64_t>(value) < min) return std::nullopt;
        return static_cast<int64_t>(value);
    }
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        if (value < min || value > max) return std::nullopt;
        return value;
    }
    if (it->is_number_float()) {
        // Compared as doubles before any conversion; whole values such as 3.0 are accepted.
        const double value = it->get<double>();
        // The negated form also rejects NaN. With max 10, 10.0 passes and 10.5 fails the trunc
        // test.
        if (!(value >= static_cast<double>(min) && value < static_cast<double>(max) + 1.0) || value != std::trunc(value)) {
            return std::nullopt;
        }
        const int64_t whole = static_cast<int64_t>(value);
        // Large bounds can round when converted to double, so the range is checked again in
        // integers.
        if (whole < min || whole > max) return std::nullopt;
        return whole;
    }
    return std::nullopt;
}

}  // namespace Game
