#pragma once

#include "Engine/Platform/Log.h"

namespace Game {

template <typename JsonFile>
std::optional<JsonFile> TryConvertRoot(const Engine::Json& json, const std::string& fileName) {
    try {
        return json.get<JsonFile>();
    } catch (const std::exception& error) {
        Engine::Log::Error("File '{0}' cannot be read: {1}", fileName, error.what());
        return std::nullopt;
    }
}

template <typename JsonFile>
JsonFile ConvertRoot(const Engine::Json& json, const std::string& fileName) {
    auto root = TryConvertRoot<JsonFile>(json, fileName);
    return root ? std::move(*root) : JsonFile{};
}

template <typename JsonFile>
JsonFile ReadSaveFileRoot(const std::string& relativePath, JsonFile emptyRecord) {
    auto json = SaveFile::Read(relativePath);
    if (!json) return emptyRecord;
    auto root = TryConvertRoot<JsonFile>(*json, relativePath);
    if (!root) {
        Engine::Log::Error("Save file '{0}' is moved aside as '{0}.corrupt' and read as empty.", relativePath);
        SaveFile::MoveAside(relativePath);
        return emptyRecord;
    }
    return std::move(*root);
}

}  // namespace Game
