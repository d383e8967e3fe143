#pragma once

#include "Engine/Platform/Json.h"
#include "Engine/Platform/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Reading the records of a data or save file tolerantly: a record whose keys are missing or
// of the wrong type is dropped with a warning naming the file, and the rest is read.
// R needs a free function `void from_json(const Engine::Json&, R&)` that may throw.
template <typename R>
std::vector<R> ReadRecordList(const Engine::Json& root, std::string_view key, std::string_view fileName) {
    std::vector<R> records;
    if (!root.is_object()) return records;
    auto it = root.find(std::string(key));
    if (it == root.end()) return records;
    if (!it->is_array()) {
        Engine::Log::Warning("'{0}' in '{1}' is not a list; it is ignored.", key, fileName);
        return records;
    }
    size_t position = 0;
    for (const auto& item : *it) {
        try {
            records.push_back(item.template get<R>());
        } catch (const std::exception& error) {
            Engine::Log::Warning("Record {0} of '{1}' in '{2}' is dropped: {3}", position, key, fileName, error.what());
        }
        ++position;
    }
    return records;
}

// The warning for a second record with an ID already read from the same file (the first is kept).
void WarnDuplicateRecord(const std::string& id, std::string_view fileName);

// A list of strings that tolerates a missing key (read as empty) and drops non-strings.
std::vector<std::string> ReadStringList(const Engine::Json& object, std::string_view key);

// An optional string field: missing or null reads as empty.
std::string ReadOptionalString(const Engine::Json& object, std::string_view key);

// A whole-number field within [min, max]: nothing when it is missing, not a number, not a whole
// number or out of range, so no stored value ever reaches an undefined conversion.
std::optional<int64_t> ReadWholeNumber(const Engine::Json& object, std::string_view key, int64_t min, int64_t max);

}  // namespace Game
