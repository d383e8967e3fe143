/*
 * Keeps a story's texts in a map in memory and mirrors them to a save file. The constructor loads
 * the file, reads are answered from the map alone, and each Set changes the map and asks for a
 * write at the end of the frame. The content is made from the map at that later moment, so the
 * destructor has to settle a waiting write while the map still exists.
 */
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"

#include "GameController/EnvironmentStorageData/EnvironmentFileJSON.h"
#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/JsonRecords.h"

#include "Engine/Platform/Log.h"

namespace Game {

EnvironmentStorage::EnvironmentStorage(std::string resourcePath) : fileStoragePath(std::move(resourcePath)) {
    LoadData();
}

EnvironmentStorage::~EnvironmentStorage() { SaveFile::Settle(fileStoragePath); }

std::optional<std::string> EnvironmentStorage::Get(const std::string& key) const {
    if (readObserver) readObserver(key);
    if (const std::string* value = data.Find(key)) return *value;
    return std::nullopt;
}

std::string EnvironmentStorage::Get(const std::string& key, const std::string& defaultValue) const {
    if (readObserver) readObserver(key);
    const std::string* value = data.Find(key);
    return value ? *value : defaultValue;
}

void EnvironmentStorage::Set(const std::string& key, const std::string& value) {
    data.Set(key, value);
    WriteToFile();
}

void EnvironmentStorage::Set(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    if (keys.size() != values.size()) {
        Engine::Log::Warning("Something went wrong: keys length is {0} and values length is {1}", keys.size(),
                             values.size());
        return;
    }
    // Keys a, b, a with values 1, 2, 3 leave a = 3 and b = 2, with a still in first place.
    for (size_t i = 0; i < keys.size(); ++i) data.Set(keys[i], values[i]);
    WriteToFile();
}

void EnvironmentStorage::Reset() {
    // The file has to go first, or LoadData would read the old entries back.
    SaveFile::Delete(fileStoragePath);
    LoadData();
}

bool EnvironmentStorage::FileExists() const { return SaveFile::Exists(fileStoragePath); }

void EnvironmentStorage::LoadData() {
    data.Clear();
    const auto file = ReadSaveFileRoot<EnvironmentFileJSON>(fileStoragePath, {});
    for (const auto& entry : file.entries) {
        // Add gives false for a key already read from this file, and that entry is reported as a
        // duplicate.
        if (!data.Add(entry.key, entry.value)) WarnDuplicateRecord(entry.key, fileStoragePath);
    }
}

// A burst of changes in one frame makes the file once, at the end of the frame.
void EnvironmentStorage::WriteToFile() const {
    SaveFile::WriteAtFrameEnd(fileStoragePath, [this] { return ToJson(); });
}

Engine::Json EnvironmentStorage::ToJson() const {
    EnvironmentFileJSON file;
    file.entries.reserve(data.Size());
    // Written in map order, which the next load follows, so entries keep their places from run to
    // run.
    for (const auto& [key, value] : data) file.entries.push_back({key, value});
    return file;
}

}  // namespace Game
