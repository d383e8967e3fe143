/*
 * Loads read-only data files from the resources, and reads, stages and deletes save files under
 * the persistent data path. Each save operation checks the relative path before building the full
 * one. Writes go to the shared save writer rather than straight to disk, so a return value of true
 * means staged, not written. Read can fall back to a previous version of the file, while Delete
 * removes that version too.
 */
#include "GameController/Generics/JsonFiles.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Platform/SaveWriter.h"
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
    // The root checks go beyond is_absolute because on Windows "C:x" and "\x" are not absolute,
    // yet still carry a root.
    if (relativePath.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused even though
        // it would stay inside the folder.
        if (part == "..") return false;
    }
    return true;
}

std::string SaveFile::FullPath(const std::string& relativePath) {
    // Does no check of its own: joining an absolute path would replace the base folder altogether,
    // so the methods below call IsSafeRelativePath first.
    return (Engine::Paths::PersistentDataPath() / relativePath).string();
}

bool SaveFile::Exists(const std::string& relativePath) {
    return IsSafeRelativePath(relativePath) && Engine::Files::Exists(FullPath(relativePath));
}

std::optional<Engine::Json> SaveFile::Read(const std::string& relativePath, const Accept& accept) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return std::nullopt;
    }
    const std::filesystem::path path = FullPath(relativePath);
    // Folds unreadable text, a failed parse and a root refused by `accept` into one empty result,
    // so all three lead to the same recovery. An empty `accept` takes any parsed object.
    const auto read = [&accept](const std::filesystem::path& file) -> std::optional<Engine::Json> {
        const auto text = Engine::StoredJson::ReadText(file);
        auto json = text ? Engine::StoredJson::ParseObject(DecodeAscii(*text)) : std::nullopt;
        if (json && accept && !accept(*json)) return std::nullopt;
        return json;
    };
    auto recovered = Engine::StoredJson::ReadRecovering(path, read, "Save file");
    if (recovered.fromPreviousVersion) {
        // Back in place at once, so a restart before the next save still finds it.
        Write(relativePath, *recovered.json);
        // Write only stages the content, so without this wait Read could return before the
        // restored file is on disk.
        Engine::SaveWriter::Instance().WaitFor(path);
    }
    return std::move(recovered.json);
}

bool SaveFile::Write(const std::string& relativePath, const Engine::Json& root) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return false;
    }
    // The root is turned into text right here, so later changes to it do not affect this write.
    Engine::SaveWriter::Instance().Stage(FullPath(relativePath), Engine::JsonText::ToIndentedAscii(root));
    return true;
}

bool SaveFile::WriteAtFrameEnd(const std::string& relativePath, std::function<Engine::Json()> makeRoot) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return false;
    }
    // Here the text is made later, when the writer runs the producer, so whatever `makeRoot`
    // refers to must stay alive until then.
    Engine::SaveWriter::Instance().Stage(FullPath(relativePath), Engine::SaveWriter::Producer([makeRoot = std::move(makeRoot)] {
                                             return Engine::JsonText::ToIndentedAscii(makeRoot());
                                         }));
    return true;
}

void SaveFile::Settle(const std::string& relativePath) {
    // Existing() can return null where Instance() could not be tested that way; with no writer
    // there is nothing staged to settle.
    if (Engine::SaveWriter* writer = Engine::SaveWriter::Existing(); writer && IsSafeRelativePath(relativePath)) {
        writer->Settle(FullPath(relativePath));
    }
}

void SaveFile::Delete(const std::string& relativePath) {
    if (!IsSafeRelativePath(relativePath)) {
        LogUnsafePath(relativePath);
        return;
    }
    const std::filesystem::path path = FullPath(relativePath);
    // Comes before the deletions, as a write still waiting could otherwise bring the file back.
    Engine::SaveWriter::Instance().Discard(path);
    // The previous version goes as well, or the next Read would restore the state just deleted.
    for (const auto& file : {path, Engine::Files::PreviousVersionPath(path)}) {
        if (Engine::Files::Exists(file)) Engine::Files::Delete(file);
    }
}

}  // namespace Game
