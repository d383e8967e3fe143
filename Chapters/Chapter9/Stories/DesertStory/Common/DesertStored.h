#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Render/Vector3Int.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class EnvironmentStorage;

// The forms of the values the Desert props keep in the story's environment storage, read through
// StoredValue: a value that cannot be read is warned about and reads as nothing.
namespace DesertStored {

// "x,y,z" with decimal integers (the cell x = 4, y = -3, z = 0 is "4,-3,0"), each within
// +-CellLimit.
inline constexpr int CellLimit = 10000;
std::string FormatCell(const Engine::Vector3Int& cell);
std::optional<Engine::Vector3Int> ParseCell(std::string_view text);

// The parts of a list joined with `separator` ("a_b_c" gives a, b, c; "" gives none).
std::vector<std::string> SplitList(std::string_view text, char separator);

std::optional<Engine::Vector3Int> ReadCell(const EnvironmentStorage* storage, const std::string& key);

// An enumeration member stored by its registered name; the member's number is read too.
template <typename E>
std::optional<E> ParseEnum(std::string_view text);
template <typename E>
std::optional<E> ReadEnum(const EnvironmentStorage* storage, const std::string& key) {
    return StoredValue::Parsed<E>(storage, key, [](std::string_view raw) { return ParseEnum<E>(raw); });
}

}  // namespace DesertStored

template <typename E>
std::optional<E> DesertStored::ParseEnum(std::string_view text) {
    if (auto named = Engine::EnumNames<E>::Parse(text)) return named;
    // A member's number: only one that a member has (its name differs from the bare number).
    const auto number = StoredValue::ParseInt(text, StoredRange::Between(-1000, 1000));
    if (!number) return std::nullopt;
    const E value = static_cast<E>(*number);
    if (Engine::EnumNames<E>::ToString(value) == std::to_string(*number)) return std::nullopt;
    return value;
}

}  // namespace Game
