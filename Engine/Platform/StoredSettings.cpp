#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/StoredJson.h"

#include <cmath>
#include <limits>
#include <memory>

namespace Engine {
namespace {

constexpr const char* kFileName = "settings.json";

std::unique_ptr<StoredSettings>& Slot() {
    static std::unique_ptr<StoredSettings> slot;
    return slot;
}

std::filesystem::path SettingsPath() { return Paths::PersistentDataPath() / kFileName; }

}  // namespace

StoredSettings& StoredSettings::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new StoredSettings());
    return *slot;
}

void StoredSettings::ResetInstance() { Slot().reset(); }

StoredSettings::StoredSettings() {
    const auto path = SettingsPath();
    if (!Files::Exists(path)) return;
    auto json = StoredJson::ReadObject(path);
    if (!json) {
        // Kept aside rather than overwritten by the next change.
        StoredJson::MoveAside(path);
        Log::Error("Stored settings '{0}' cannot be parsed; defaults are used.", path.string());
        return;
    }
    values = std::move(*json);
}

bool StoredSettings::HasKey(std::string_view key) const { return values.contains(std::string(key)); }

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

int64_t StoredSettings::GetInt(std::string_view key, int64_t defaultValue) const {
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // An edited file may hold a whole number beyond the 64-bit range.
    if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return defaultValue;
    return it->get<int64_t>();
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number()) return defaultValue;
    // Converting a double beyond the float range is undefined; such a value reads as the default.
    const double value = it->get<double>();
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
    Save();
}

void StoredSettings::SetInt(std::string_view key, int64_t value) {
    values[std::string(key)] = value;
    Save();
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
    Save();
}

void StoredSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Save();
}

void StoredSettings::Save() const { Files::WriteAtomic(SettingsPath(), JsonText::ToIndentedAscii(values)); }

}  // namespace Engine
