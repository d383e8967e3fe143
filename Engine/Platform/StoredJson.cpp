#include "Engine/Platform/StoredJson.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"

namespace Engine {

std::optional<Json> StoredJson::ReadObject(const std::filesystem::path& path) {
    const auto text = ReadText(path);
    return text ? ParseObject(*text) : std::nullopt;
}

std::optional<std::string> StoredJson::ReadText(const std::filesystem::path& path) {
    return Files::Read(path, JsonText::StoredFileLimits.maxBytes);
}

std::optional<Json> StoredJson::ParseObject(std::string_view text) {
    auto json = JsonText::Parse(text, JsonText::StoredFileLimits);
    if (!json || !json->is_object()) return std::nullopt;
    return json;
}

std::filesystem::path StoredJson::AsidePath(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".corrupt";
    return aside;
}

bool StoredJson::MoveAside(const std::filesystem::path& path) {
    const auto aside = AsidePath(path);
    Files::Delete(aside);
    if (Files::Rename(path, aside)) return true;
    Log::Error("File '{0}' could not be moved aside as '{1}'.", path.string(), aside.string());
    return false;
}

}  // namespace Engine
