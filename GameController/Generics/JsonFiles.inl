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
    std::optional<JsonFile> root;
    const auto json = SaveFile::Read(relativePath, [&](const Engine::Json& parsed) {
        root = TryConvertRoot<JsonFile>(parsed, relativePath);
        return root.has_value();
    });
    return json && root ? std::move(*root) : std::move(emptyRecord);
}

}  // namespace Game
