#include "GameController/Generics/JsonFiles.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/StoredJson.h"

#include <filesystem>

namespace Game {
namespace {

void LogUnsafePath(const std::string& relativePath) {
    Engine::Log::Error("Save path '{0}' is refused: it leaves the save folder.", relativePath);
}

}  // namespace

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

bool SaveFile::IsSafeRelativePath(const std::string& relativePath) {
    const std::filesystem::path path(relativePath);
    if (relativePath.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

std::string SaveFile::FullPath(const std::string& relativePath) {
    return (Engine::Paths::PersistentDataPath() / relativePath).string();
}

bool SaveFile::Exists(const std::string& relativePath) {
    return IsSafeRelativePath(relativePath) && Engine::Files::Exists(FullPath(relativePath));
}

std::optional<Engine::Json> SaveFile::Read(const std::string& relativePath) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return std::nullopt;
    }
    const std::string path = FullPath(relativePath);
    if (!Engine::Files::Exists(path)) return std::nullopt;
    std::optional<Engine::Json> json = Engine::StoredJson::ReadObject(path);
    if (!json) {
        Engine::Log::Error("Save file '{0}' cannot be parsed; it is moved aside as '{1}' and read as empty.", path,
                           Engine::StoredJson::AsidePath(path).string());
        MoveAside(relativePath);
        return std::nullopt;
    }
    return json;
}

bool SaveFile::Write(const std::string& relativePath, const Engine::Json& root) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return false;
    }
    return Engine::Files::WriteAtomic(FullPath(relativePath), Engine::JsonText::ToIndentedAscii(root));
}

void SaveFile::Delete(const std::string& relativePath) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return;
    }
    const std::string path = FullPath(relativePath);
    if (Engine::Files::Exists(path)) Engine::Files::Delete(path);
}

void SaveFile::MoveAside(const std::string& relativePath) {
    if (!IsSafeRelativePath(relativePath)) return;
    Engine::StoredJson::MoveAside(FullPath(relativePath));
}

}  // namespace Game
