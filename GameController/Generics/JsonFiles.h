#pragma once

#include "Engine/Platform/Json.h"

#include <functional>
#include <optional>
#include <string>

namespace Game {

// Read-only data files: text assets of the resources.
class DataFile {
public:
    // The parsed file; an empty object, with an error naming the file, when it is missing or
    // cannot be parsed.
    static Engine::Json Load(const std::string& resourcePath);
};

// Save files under the persistent data path, addressed by their relative path.
// A relative path that is absolute or climbs with ".." is refused (logged; reads as nothing,
// writes nothing), so no save path can reach outside the persistent data path.
class SaveFile {
public:
    static std::string FullPath(const std::string& relativePath);
    static bool IsSafeRelativePath(const std::string& relativePath);
    static bool Exists(const std::string& relativePath);
    // Whether a parsed file holds what its reader needs; one that does not counts as damaged.
    using Accept = std::function<bool(const Engine::Json&)>;
    // The parsed file; nothing when it does not exist. A file that cannot be parsed (or is not
    // accepted) is moved aside under a name of its own ("<name>.corrupt", "<name>.corrupt.2", ...)
    // and its last good copy "<name>.bak" is read, with a warning, and put back in its place;
    // without one it reads as nothing, with an error.
    static std::optional<Engine::Json> Read(const std::string& relativePath, const Accept& accept = {});
    // Hands the whole file, as indented ASCII JSON, to the save writer (Engine::SaveWriter), which
    // writes it atomically after the frame, keeping the version it replaces as "<name>.bak".
    static bool Write(const std::string& relativePath, const Engine::Json& root);
    // The same, the root made by `makeRoot` once at the end of the frame however often the file
    // was written in it; the owner of `makeRoot` calls Settle before it goes.
    static bool WriteAtFrameEnd(const std::string& relativePath, std::function<Engine::Json()> makeRoot);
    static void Settle(const std::string& relativePath);
    // Deletes the file and its last good copy; a write of it not done yet is dropped.
    static void Delete(const std::string& relativePath);
};

// Converts a parsed root into its record type; a root of the wrong shape is logged and read
// as the empty record.
template <typename JsonFile>
JsonFile ConvertRoot(const Engine::Json& json, const std::string& fileName);

// The same, telling a root of the wrong shape (logged) apart: nothing then.
template <typename JsonFile>
std::optional<JsonFile> TryConvertRoot(const Engine::Json& json, const std::string& fileName);

// A save file's root record: the empty record when the file does not exist; a file that cannot be
// parsed, or whose root has the wrong shape, is logged and moved aside, and its last good copy is
// read instead (SaveFile::Read); without one it reads as the empty record.
template <typename JsonFile>
JsonFile ReadSaveFileRoot(const std::string& relativePath, JsonFile emptyRecord);

}  // namespace Game

#include "GameController/Generics/JsonFiles.inl"
