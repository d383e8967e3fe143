/*
 * Works out the value a group's property has at the moment, and builds mixers from JSON. Value
 * asks the layers from the strongest down: an exposed parameter set by code, the current snapshot,
 * the authored value, then a default. No result is cached, so a new snapshot or a cleared
 * parameter shows at the next read. Groups, snapshots and exposed entries point at each other with
 * raw pointers; these hold because the mixer owns its groups and snapshots through unique_ptr and
 * removes none while it lives.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Audio/Decibels.h"
#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Log.h"

#include <cmath>
#include <functional>

namespace Engine {
namespace {

bool IsVolume(const std::string& property) { return property == AudioMixer::VolumeProperty; }

// Authored, snapshot and parameter values all pass through here when stored, so a volume read
// later is already within the decibel range.
float Normalised(const std::string& property, float value) {
    return IsVolume(property) ? Decibels::Clamp(value) : value;
}

}  // namespace

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : mixer(&mixer), name(std::move(name)), parent(parent) {}

float AudioMixerGroup::GetProperty(const std::string& property, float fallback) const {
    return mixer->Value(*this, property, fallback);
}

float AudioMixerGroup::VolumeDecibels() const { return GetProperty(AudioMixer::VolumeProperty, 0.0f); }

// Decibels along the chain add up, so their linear factors multiply: on the usual amplitude scale,
// a group at -20 dB under a Master at -20 dB gives 0.1 * 0.1 = 0.01. The walk ends only because
// parent links form no ring, which FromJson checks before it links a group.
float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* group = this; group; group = group->parent) {
        gain *= Decibels::ToLinear(group->VolumeDecibels());
    }
    return gain;
}

void AudioMixerGroup::SetAuthoredValue(const std::string& property, float value) {
    authored[property] = Normalised(property, value);
}

// Null means the property was never authored, which differs from an authored 0. The pointer leads
// into the map, so a later SetAuthoredValue on the same property changes what it shows.
const float* AudioMixerGroup::FindAuthoredValue(const std::string& property) const {
    auto it = authored.find(property);
    return it == authored.end() ? nullptr : &it->second;
}

// Values are filed under the group's address, not its name, so a group of the same name in another
// mixer does not match.
void AudioMixerSnapshot::SetValue(const AudioMixerGroup& group, const std::string& property, float value) {
    values[{&group, property}] = Normalised(property, value);
}

// Null lets Value go on to the authored layer.
const float* AudioMixerSnapshot::FindValue(const AudioMixerGroup& group, const std::string& property) const {
    auto it = values.find({&group, property});
    return it == values.end() ? nullptr : &it->second;
}

// Only the pointer moves; no values are copied into the groups. A property the new snapshot leaves
// out therefore falls back to its authored value, not to what the previous snapshot had.
void AudioMixerSnapshot::TransitionTo(float) { mixer->current = this; }

AudioMixer::AudioMixer(std::string name) : name(std::move(name)) {
    // Master must be the first entry, since Master() returns the front of the list.
    groups.push_back(std::make_unique<AudioMixerGroup>(*this, MasterGroupName, nullptr));
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName, AudioMixerGroup* parent) {
    // Names must be unique because FindGroup returns the first match, and a second group of that
    // name could not be reached.
    if (FindGroup(groupName)) {
        Log::Warning("Audio mixer {0} already has a group {1}.", name, groupName);
        return nullptr;
    }
    // Each group has its own allocation, so pointers handed out earlier stay good when the vector
    // grows.
    groups.push_back(std::make_unique<AudioMixerGroup>(*this, groupName, parent ? parent : &Master()));
    return groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& group : groups) {
        if (group->Name() == groupName) return group.get();
    }
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::GroupHandle(const std::string& groupName) {
    AudioMixerGroup* group = FindGroup(groupName);
    if (!group) return nullptr;
    // The aliasing constructor shares ownership of the mixer while pointing at the group. The
    // group must not get an owner of its own, as the mixer's unique_ptr already deletes it.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& snapshotName) {
    if (FindSnapshot(snapshotName)) {
        Log::Warning("Audio mixer {0} already has a snapshot {1}.", name, snapshotName);
        return nullptr;
    }
    snapshots.push_back(std::make_unique<AudioMixerSnapshot>(*this, snapshotName));
    if (!current) current = snapshots.back().get();
    return snapshots.back().get();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& snapshotName) const {
    for (const auto& snapshot : snapshots) {
        if (snapshot->Name() == snapshotName) return snapshot.get();
    }
    return nullptr;
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::SnapshotHandle(const std::string& snapshotName) {
    AudioMixerSnapshot* snapshot = FindSnapshot(snapshotName);
    if (!snapshot) return nullptr;
    return std::shared_ptr<AudioMixerSnapshot>(shared_from_this(), snapshot);
}

bool AudioMixer::ExposeParameter(const std::string& parameter, const AudioMixerGroup& group,
                                 const std::string& property) {
    // The entry keeps a raw pointer to the group, which is sure to live as long as the entry only
    // if this mixer owns it.
    if (&group.Mixer() != this || exposed.count(parameter)) {
        Log::Warning("Audio mixer {0} cannot expose the parameter {1} twice or on another mixer.", name, parameter);
        return false;
    }
    // Starts without an override, so the 0 stored here is not used until SetFloat replaces it.
    exposed[parameter] = Exposed{&group, property, false, 0.0f};
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = exposed.find(parameter);
    if (it == exposed.end()) {
        Log::Warning("Audio mixer {0} has no exposed parameter {1}.", name, parameter);
        return false;
    }
    // Infinity passes for a volume because the clamp brings it into range; other properties have
    // no clamp, so it is refused there. NaN is refused for both.
    if (std::isnan(value) || (!IsVolume(it->second.property) && !std::isfinite(value))) {
        Log::Warning("Audio mixer {0} refused the value {1} for {2}.", name, value, parameter);
        return false;
    }
    it->second.overridden = true;
    it->second.value = Normalised(it->second.property, value);
    return true;
}

// Answers with the property's effective value, so it also works for a parameter that was never set
// by code. The output is left untouched when the parameter is unknown.
bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = exposed.find(parameter);
    if (it == exposed.end()) return false;
    value = Value(*it->second.group, it->second.property);
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = exposed.find(parameter);
    if (it == exposed.end()) return false;
    // The old number stays in the entry but is ignored from now on. Clearing a parameter that was
    // not set still returns true.
    it->second.overridden = false;
    return true;
}

// Several parameters may expose one property. The map is sorted by name, so the first overridden
// name wins, not the latest one set: with "A" at -10 and "B" at -20, the result is -10 until "A"
// is cleared.
const AudioMixer::Exposed* AudioMixer::FindExposedFor(const AudioMixerGroup& group,
                                                      const std::string& property) const {
    for (const auto& [parameter, entry] : exposed) {
        if (entry.overridden && entry.group == &group && entry.property == property) return &entry;
    }
    return nullptr;
}

float AudioMixer::Value(const AudioMixerGroup& group, const std::string& property, float fallback) const {
    if (const Exposed* entry = FindExposedFor(group, property)) return entry->value;
    if (current) {
        if (const float* value = current->FindValue(group, property)) return *value;
    }
    if (const float* value = group.FindAuthoredValue(property)) return *value;
    // A volume set nowhere is 0 dB, which leaves the gain unchanged, whatever fallback the caller
    // passed.
    return IsVolume(property) ? 0.0f : fallback;
}

// Returns a mixer even for bad input; if the root is not an object, it holds Master alone. Groups
// are read first, because exposed parameters and snapshots look them up by name.
std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& name, const Json& json) {
    auto mixer = std::make_shared<AudioMixer>(name);
    if (!json.is_object()) {
        Log::Error("Audio mixer {0} is not a JSON object.", name);
        return mixer;
    }
    auto readProperties = [&](const Json& properties, const std::function<void(const std::string&, float)>& apply) {
        for (const auto& [property, value] : properties.items()) {
            // In a group's entry "parent" stands among the properties; it is a link, handled
            // apart, and would otherwise be reported as not a number.
            if (property == "parent") continue;
            if (value.is_number()) {
                apply(property, value.get<float>());
            } else {
                Log::Warning("Audio mixer {0}: the value of {1} is not a number.", name, property);
            }
        }
    };

    if (const auto it = json.find("groups"); it != json.end() && it->is_object()) {
        // Parents may be listed after their children, so every group is made before it is linked.
        for (const auto& [groupName, entry] : it->items()) {
            // The constructor has already made Master, and adding it again would only log a
            // warning.
            if (groupName != MasterGroupName) mixer->AddGroup(groupName);
        }
        for (const auto& [groupName, entry] : it->items()) {
            AudioMixerGroup* group = mixer->FindGroup(groupName);
            if (!group || !entry.is_object()) continue;
            if (const auto parent = entry.find("parent"); parent != entry.end() && groupName != MasterGroupName) {
                AudioMixerGroup* parentGroup = parent->is_string() ? mixer->FindGroup(parent->get<std::string>()) : nullptr;
                bool loops = false;
                // Climbs from the proposed parent to the top. Meeting the group itself means the
                // link would close a ring, and Gain would never end. For example, once A is under
                // B, a request to put B under A finds B above A and is turned down. A group naming
                // itself is caught at the first step.
                for (const AudioMixerGroup* step = parentGroup; step; step = step->Parent()) loops |= step == group;
                if (parentGroup && !loops) {
                    group->parent = parentGroup;
                } else {
                    Log::Warning("Audio mixer {0}: group {1} has an unusable parent; it stays under Master.", name,
                                 groupName);
                }
            }
            readProperties(entry, [&](const std::string& property, float value) { group->SetAuthoredValue(property, value); });
        }
    }

    if (const auto it = json.find("exposed"); it != json.end() && it->is_object()) {
        for (const auto& [parameter, entry] : it->items()) {
            const std::string groupName = entry.is_object() && entry.contains("group") && entry["group"].is_string()
                                              ? entry["group"].get<std::string>()
                                              : "";
            // A missing or non-text property means the volume, so an entry can name just its
            // group.
            const std::string property = entry.is_object() && entry.contains("property") && entry["property"].is_string()
                                             ? entry["property"].get<std::string>()
                                             : VolumeProperty;
            if (AudioMixerGroup* group = mixer->FindGroup(groupName)) {
                mixer->ExposeParameter(parameter, *group, property);
            } else {
                Log::Warning("Audio mixer {0}: exposed parameter {1} names no group.", name, parameter);
            }
        }
    }

    if (const auto it = json.find("snapshots"); it != json.end() && it->is_object()) {
        for (const auto& [snapshotName, entry] : it->items()) {
            AudioMixerSnapshot* snapshot = mixer->AddSnapshot(snapshotName);
            // Null means the name was taken. An entry that is not an object still leaves an empty
            // snapshot, under which the authored values show through.
            if (!snapshot || !entry.is_object()) continue;
            for (const auto& [groupName, properties] : entry.items()) {
                AudioMixerGroup* group = mixer->FindGroup(groupName);
                if (!group || !properties.is_object()) {
                    Log::Warning("Audio mixer {0}: snapshot {1} names no group {2}.", name, snapshotName, groupName);
                    continue;
                }
                readProperties(properties, [&](const std::string& property, float value) {
                    snapshot->SetValue(*group, property, value);
                });
            }
        }
    }
    return mixer;
}

// The resource path also becomes the mixer's name, which its log messages use. Null stands for an
// unreadable file only; readable JSON of the wrong shape still gives a mixer.
std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& resourcePath) {
    const auto json = AssetJson::LoadAssetFile(resourcePath, ".mixer");
    if (!json) {
        Log::Error("Audio mixer {0} could not be read.", resourcePath);
        return nullptr;
    }
    return FromJson(resourcePath, *json);
}

}  // namespace Engine
