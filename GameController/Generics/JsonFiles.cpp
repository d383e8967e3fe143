#include "GameController/Generics/JsonFiles.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/StoredJson.h"

#include <filesystem>
#include <utility>

namespace Game {
namespace {

void LogUnsafePath(const std::string& relativePath) {
    Engine::Log::Error("Save path '{0}' is refused: it leaves the save folder.", relativePath);
}

// Save files are ASCII: a byte outside it reads as '?', as the writer would have written it, so
// one stray byte costs one character instead of the whole file.
std::string DecodeAscii(std::string bytes) {
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) > 0x7F) c = '?';
    }
    return bytes;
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
    return std::move(*json);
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
    const auto text = Engine::StoredJson::ReadText(path);
    std::optional<Engine::Json> json = text ? Engine::StoredJson::ParseObject(DecodeAscii(*text)) : std::nullopt;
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
