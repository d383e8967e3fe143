#pragma once

#include "Engine/Platform/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The persistent key/value store of strings, 64-bit ints and floats, kept as "settings.json"
// under the persistent data path and handed to the save writer on every change.
class StoredSettings {
public:
    static constexpr const char* FileName = "settings.json";

    static StoredSettings& Instance();
    // Drops the instance; the next Instance() reads the file under the current persistent path.
    static void ResetInstance();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

private:
    StoredSettings();
    void Save() const;

    const Json* Find(std::string_view key) const;

    Json values = Json::object();
};

}  // namespace Engine
