#pragma once

#include "Engine/Platform/Json.h"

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
    // The parsed file; nothing when it does not exist. A file that exists but cannot be parsed
    // is logged, moved aside as "<name>.corrupt" and read as nothing.
    static std::optional<Engine::Json> Read(const std::string& relativePath);
    // Writes the whole file atomically as indented ASCII JSON, creating its folders.
    static bool Write(const std::string& relativePath, const Engine::Json& root);
    static void Delete(const std::string& relativePath);
    // Moves an unreadable save file aside as "<name>.corrupt" (replacing an older one), so the
    // next write does not destroy what a player might still recover.
    static void MoveAside(const std::string& relativePath);
};

// Converts a parsed root into its record type; a root of the wrong shape is logged and read
// as the empty record.
template <typename JsonFile>
JsonFile ConvertRoot(const Engine::Json& json, const std::string& fileName);

// The same, telling a root of the wrong shape (logged) apart: nothing then.
template <typename JsonFile>
std::optional<JsonFile> TryConvertRoot(const Engine::Json& json, const std::string& fileName);

// A save file's root record: the empty record when the file does not exist; a file that cannot be
// parsed, or whose root has the wrong shape, is logged, moved aside and read as the empty record.
template <typename JsonFile>
JsonFile ReadSaveFileRoot(const std::string& relativePath, JsonFile emptyRecord);

}  // namespace Game

#include "GameController/Generics/JsonFiles.inl"
