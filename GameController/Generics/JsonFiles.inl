#pragma once

#include "Engine/Platform/Log.h"

namespace Game {

template <typename JsonFile>
JsonFile ConvertRoot(const Engine::Json& json, const std::string& fileName) {
    try {
        return json.get<JsonFile>();
    } catch (const std::exception& error) {
        Engine::Log::Error("File '{0}' cannot be read: {1}", fileName, error.what());
        return JsonFile{};
    }
}

}  // namespace Game
