#pragma once

#include "Engine/Platform/Json.h"
#include "Engine/Platform/OrderedMap.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// The persistent text dictionary of one story, kept in its "environment_storage.json".
// Scene objects read their own keys at start and write on every change; the whole file is made
// and handed to the save writer once at the end of the frame, however many keys changed. Entries keep the order in which their keys were first stored.
class EnvironmentStorage {
public:
    static constexpr const char* FileName = "environment_storage.json";

    // Stores the save path (relative to the persistent data path) and loads the file.
    explicit EnvironmentStorage(std::string resourcePath);
    // A change not yet written is made into file content before the storage goes.
    ~EnvironmentStorage();
    // The save writer holds on to the storage until the end of the frame.
    EnvironmentStorage(const EnvironmentStorage&) = delete;
    EnvironmentStorage& operator=(const EnvironmentStorage&) = delete;

    // The stored value; nothing when the key was never stored (a stored empty text is "").
    std::optional<std::string> Get(const std::string& key) const;
    // The stored value, or defaultValue when the key is absent. Nothing is stored or written.
    std::string Get(const std::string& key, const std::string& defaultValue) const;
    // A null default is the one-argument form above.
    std::string Get(const std::string& key, std::nullptr_t) const = delete;

    // Stores the value (adding or replacing in place), then writes the whole file.
    void Set(const std::string& key, const std::string& value);
    // Stores each pair in order (a later repeat of a key wins) and writes once; arrays of
    // unequal length are refused with a warning and change nothing.
    void Set(const std::vector<std::string>& keys, const std::vector<std::string>& values);

    // Deletes the file and reloads, which leaves the storage empty. Nothing is written.
    void Reset();

    // Called with the key of every Get (present or not); tests record the keys a scene reads.
    using ReadObserver = std::function<void(const std::string& key)>;
    void SetReadObserver(ReadObserver observer) { readObserver = std::move(observer); }

    const Engine::OrderedMap<std::string, std::string>& Entries() const { return data; }
    const std::string& FileStoragePath() const { return fileStoragePath; }
    bool FileExists() const;

private:
    void LoadData();
    void WriteToFile() const;
    Engine::Json ToJson() const;

    std::string fileStoragePath;
    Engine::OrderedMap<std::string, std::string> data;
    ReadObserver readObserver;
};

}  // namespace Game
