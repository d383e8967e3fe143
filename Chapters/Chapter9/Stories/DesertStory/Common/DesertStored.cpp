/*
 * Turns board cells into text for the environment storage and back. Reading is strict: text that
 * is not three numbers within the limits yields no cell, so callers have to handle an empty
 * result.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"

namespace Game::DesertStored {

std::string FormatCell(const Engine::Vector3Int& cell) {
    // Cell (3, -2, 0) becomes "3,-2,0", the form ParseCell expects.
    return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Copies each part into its own string, so the list stays valid after `text` is gone.
    for (const auto part : StoredValue::Split(text, separator)) parts.emplace_back(part);
    return parts;
}

std::optional<Engine::Vector3Int> ParseCell(std::string_view text) {
    const auto parts = StoredValue::Split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    // Far beyond any board of the story, and far from the limits of int when a cell is stepped on.
    const auto near = StoredRange::Between(-CellLimit, CellLimit);
    const auto x = StoredValue::ParseInt(parts[0], near), y = StoredValue::ParseInt(parts[1], near),
               z = StoredValue::ParseInt(parts[2], near);
    // One bad number rejects the whole cell; "3,x,0" gives nothing rather than a partly filled
    // cell.
    if (!x || !y || !z) return std::nullopt;
    return Engine::Vector3Int(*x, *y, *z);
}

std::optional<Engine::Vector3Int> ReadCell(const EnvironmentStorage* storage, const std::string& key) {
    return StoredValue::Parsed<Engine::Vector3Int>(storage, key, [](std::string_view raw) { return ParseCell(raw); });
}

}  // namespace Game::DesertStored
