/*
 * Holds the settings in memory as one JSON object and stages the whole object with the save writer
 * after a change. The first Instance() call loads the file through StoredJson, falling back to its
 * last good copy; getters then read only memory. Each getter goes through Find and returns the
 * caller's default when the key is missing or its value has an unsuitable type. ResetInstance
 * flushes the writer before it drops the object, so that a later load sees the latest changes.
 */
#include "Engine/Platform/StoredSettings.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/SaveWriter.h"
#include "Engine/Platform/StoredJson.h"

#include <cmath>
#include <limits>
#include <memory>

namespace Engine {
namespace {

std::unique_ptr<StoredSettings>& Slot() {
    static std::unique_ptr<StoredSettings> slot;
    return slot;
}

std::filesystem::path SettingsPath() { return Paths::PersistentDataPath() / StoredSettings::FileName; }

}  // namespace

StoredSettings& StoredSettings::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique cannot be used here. References returned
    // from here dangle once ResetInstance has run.
    if (!slot) slot.reset(new StoredSettings());
    return *slot;
}

void StoredSettings::ResetInstance() {
    // Without the flush, the next Instance() could read a file older than the last change.
    if (SaveWriter* writer = SaveWriter::Existing()) writer->Flush();
    Slot().reset();
}

StoredSettings::StoredSettings() {
    const auto path = SettingsPath();
    auto recovered = StoredJson::ReadRecovering(path, StoredJson::ReadObject, "Stored settings");
    // `values` keeps its initial empty object, so every getter returns its default until something
    // is set.
    if (!recovered.json) return;
    values = std::move(*recovered.json);
    // The damaged file has been moved aside, so the recovered values must be written back under
    // the real name. ReadRecovering returns nothing for a missing file without trying the previous
    // version, so a start before that write would lose the settings. This is why the constructor
    // waits.
    if (recovered.fromPreviousVersion) {
        Save();
        SaveWriter::Instance().WaitFor(path);
    }
}

// The stored value of the key, or nullptr. A walk comparing views: the settings are few, and
// reading them (the hint button does every second) allocates nothing.
const Json* StoredSettings::Find(std::string_view key) const {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key() == key) return &it.value();
    }
    // A found pointer leads into `values`, so use it before the next change to the store.
    return nullptr;
}

bool StoredSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = Find(key);
    if (!value || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

int64_t StoredSettings::GetInt(std::string_view key, int64_t defaultValue) const {
    const Json* value = Find(key);
    // Both signed and unsigned whole numbers pass. A number stored as 3.0 is a floating-point
    // value and gives the default.
    if (!value || !value->is_number_integer()) return defaultValue;
    // An edited file may hold a whole number beyond the 64-bit range.
    if (value->is_number_unsigned() && value->get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return defaultValue;
    return value->get<int64_t>();
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    const Json* value = Find(key);
    // Whole numbers are accepted as well: a stored 3 reads as 3.0.
    if (!value || !value->is_number()) return defaultValue;
    // Converting a double beyond the float range is undefined; such a value reads as the default.
    const double number = value->get<double>();
    // Written as a negated "<=" so that NaN, for which every comparison is false, also gives the
    // default.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return defaultValue;
    return static_cast<float>(number);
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
    // JSON holds the number as a double. The widening is exact, so GetFloat's cast gives back the
    // same float.
    values[std::string(key)] = value;
    Save();
}

void StoredSettings::DeleteKey(std::string_view key) {
    // erase returns how many entries it removed; deleting an absent key stages no write.
    if (values.erase(std::string(key)) > 0) Save();
}

// Every staged text is complete, so the latest one also contains all earlier changes.
void StoredSettings::Save() const { SaveWriter::Instance().Stage(SettingsPath(), JsonText::ToIndentedAscii(values)); }

}  // namespace Engine
