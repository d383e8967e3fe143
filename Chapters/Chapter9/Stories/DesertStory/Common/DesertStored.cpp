#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertStored.h"

#include "Engine/Platform/Log.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include <charconv>

namespace Game::DesertStored {

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}
}  // namespace

std::string FormatCell(const Engine::Vector3Int& cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Engine::Vector3Int> ParseCell(std::string_view text) {
    const auto parts = SplitList(text, ',');
    if (parts.size() != 3) return std::nullopt;
    const auto x = ParseInt(parts[0]), y = ParseInt(parts[1]), z = ParseInt(parts[2]);
    if (!x || !y || !z) return std::nullopt;
    return Engine::Vector3Int(*x, *y, *z);
}

void WarnUnreadable(const std::string& owner, const std::string& key, const std::string& value) {
    Engine::Log::Warning("{0} cannot read the stored value \"{1}\" of \"{2}\"; it is taken as not stored.", owner,
                         value, key);
}

std::optional<std::string> ReadRaw(const EnvironmentStorage* storage, const std::string& key) {
    return storage ? storage->Get(key) : std::nullopt;
}

std::optional<Engine::Vector3Int> ReadCell(const EnvironmentStorage* storage, const std::string& key,
                                           const std::string& owner) {
    return ReadParsed<Engine::Vector3Int>(storage, key, owner, [](const std::string& raw) { return ParseCell(raw); });
}

std::optional<int> ReadInt(const EnvironmentStorage* storage, const std::string& key, const std::string& owner) {
    return ReadParsed<int>(storage, key, owner, [](const std::string& raw) { return ParseInt(raw); });
}

bool HasMarker(const EnvironmentStorage* storage, const std::string& key) { return ReadRaw(storage, key).has_value(); }

}  // namespace Game::DesertStored
