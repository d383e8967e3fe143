#include "Engine/Platform/StoredJson.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"

namespace Engine {

std::optional<Json> StoredJson::ReadObject(const std::filesystem::path& path) {
    const auto text = Files::Read(path, JsonText::StoredFileLimits.maxBytes);
    auto json = text ? JsonText::Parse(*text, JsonText::StoredFileLimits) : std::nullopt;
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
