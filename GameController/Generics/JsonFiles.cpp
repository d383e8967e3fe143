#include "GameController/Generics/JsonFiles.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"

namespace Game {

Engine::Json DataFile::Load(const std::string& resourcePath) {
    auto text = Engine::Resources::LoadText(resourcePath);
    if (!text) {
        Engine::Log::Error("Data file '{0}' is missing.", resourcePath);
        return Engine::Json::object();
    }
    auto json = Engine::JsonText::Parse(*text);
    if (!json) {
        Engine::Log::Error("Data file '{0}' cannot be parsed.", resourcePath);
        return Engine::Json::object();
    }
    return *json;
}

std::string SaveFile::FullPath(const std::string& relativePath) {
    return (Engine::Paths::PersistentDataPath() / relativePath).string();
}

bool SaveFile::Exists(const std::string& relativePath) { return Engine::Files::Exists(FullPath(relativePath)); }

std::optional<Engine::Json> SaveFile::Read(const std::string& relativePath) {
    const std::string path = FullPath(relativePath);
    if (!Engine::Files::Exists(path)) return std::nullopt;
    auto text = Engine::Files::Read(path);
    std::optional<Engine::Json> json = text ? Engine::JsonText::Parse(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        const std::string aside = path + ".corrupt";
        Engine::Files::Delete(aside);
        Engine::Files::Rename(path, aside);
        Engine::Log::Error("Save file '{0}' cannot be parsed; it is moved aside as '{1}' and read as empty.", path, aside);
        return std::nullopt;
    }
    return json;
}

bool SaveFile::Write(const std::string& relativePath, const Engine::Json& root) {
    return Engine::Files::WriteAtomic(FullPath(relativePath), Engine::JsonText::ToIndentedAscii(root));
}

void SaveFile::Delete(const std::string& relativePath) {
    const std::string path = FullPath(relativePath);
    if (Engine::Files::Exists(path)) Engine::Files::Delete(path);
}

}  // namespace Game
