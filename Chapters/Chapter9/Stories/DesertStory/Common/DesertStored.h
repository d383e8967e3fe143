#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Render/Vector3Int.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class EnvironmentStorage;

// Reading and writing the values the Desert props keep in the story's environment storage.
// A stored value that cannot be read counts as not stored: the readers warn and return nothing.
namespace DesertStored {

// "x,y,z" with decimal integers (the cell x = 4, y = -3, z = 0 is "4,-3,0").
std::string FormatCell(const Engine::Vector3Int& cell);
std::optional<Engine::Vector3Int> ParseCell(std::string_view text);

// The parts of a list joined with `separator` ("a_b_c" gives a, b, c; "" gives none).
std::vector<std::string> SplitList(std::string_view text, char separator);
// A decimal integer, surrounding spaces allowed; nothing for any other text.
std::optional<int> ParseInt(std::string_view text);

// Reads `key`: nothing when nothing is stored; a warning naming the owner and nothing when the
// value is not of the kind asked for.
std::optional<Engine::Vector3Int> ReadCell(const EnvironmentStorage* storage, const std::string& key,
                                           const std::string& owner);
std::optional<int> ReadInt(const EnvironmentStorage* storage, const std::string& key, const std::string& owner);
// Any value stored under `key` (the one-shot markers).
bool HasMarker(const EnvironmentStorage* storage, const std::string& key);

// A value read with `parse` (which gives nothing for text it cannot read).
template <typename T, typename Parse>
std::optional<T> ReadParsed(const EnvironmentStorage* storage, const std::string& key, const std::string& owner,
                            Parse parse);
// An enumeration member stored by its registered name; the member's number is read too.
template <typename E>
std::optional<E> ParseEnum(std::string_view text);
template <typename E>
std::optional<E> ReadEnum(const EnvironmentStorage* storage, const std::string& key, const std::string& owner) {
    return ReadParsed<E>(storage, key, owner, [](const std::string& raw) { return ParseEnum<E>(raw); });
}

void WarnUnreadable(const std::string& owner, const std::string& key, const std::string& value);
std::optional<std::string> ReadRaw(const EnvironmentStorage* storage, const std::string& key);

}  // namespace DesertStored

template <typename E>
std::optional<E> DesertStored::ParseEnum(std::string_view text) {
    if (auto named = Engine::EnumNames<E>::Parse(text)) return named;
    const auto number = ParseInt(text);
    if (!number) return std::nullopt;
    const E value = static_cast<E>(*number);
    // Only a number that is a member: its name differs from the bare number.
    if (Engine::EnumNames<E>::ToString(value) == std::to_string(*number)) return std::nullopt;
    return value;
}

template <typename T, typename Parse>
std::optional<T> DesertStored::ReadParsed(const EnvironmentStorage* storage, const std::string& key,
                                          const std::string& owner, Parse parse) {
    const auto raw = ReadRaw(storage, key);
    if (!raw) return std::nullopt;
    if (auto value = parse(*raw)) return value;
    WarnUnreadable(owner, key, *raw);
    return std::nullopt;
}

}  // namespace Game
