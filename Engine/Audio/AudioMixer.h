#pragma once

#include "Engine/Platform/Json.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class AudioMixer;

// A bus of the mixer. Its properties ("Volume" in decibels, and any effect setting such as a
// low-pass cut-off) have an authored value; the mixer's snapshot and exposed parameters set
// over it. A group belongs to its mixer, which must be kept alive by whoever holds the group
// (GroupHandle gives a handle that does).
class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return name; }
    AudioMixerGroup* Parent() const { return parent; }
    AudioMixer& Mixer() const { return *mixer; }

    // The property now in effect (authored value, then the snapshot, then an exposed parameter).
    float GetProperty(const std::string& property, float fallback = 0.0f) const;
    float VolumeDecibels() const;
    // Linear gain of this group and every group above it.
    float Gain() const;

    void SetAuthoredValue(const std::string& property, float value);
    const float* FindAuthoredValue(const std::string& property) const;

private:
    friend class AudioMixer;

    AudioMixer* mixer;
    std::string name;
    AudioMixerGroup* parent;
    std::map<std::string, float> authored;
};

// A stored set of group properties. Applying it replaces the previous snapshot's values.
class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name) : mixer(&mixer), name(std::move(name)) {}
    AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;
    AudioMixerSnapshot& operator=(const AudioMixerSnapshot&) = delete;

    const std::string& Name() const { return name; }
    AudioMixer& Mixer() const { return *mixer; }

    void SetValue(const AudioMixerGroup& group, const std::string& property, float value);
    const float* FindValue(const AudioMixerGroup& group, const std::string& property) const;

    // Makes this the mixer's snapshot. The change is applied at once, whatever the time asked.
    void TransitionTo(float seconds);

private:
    AudioMixer* mixer;
    std::string name;
    std::map<std::pair<const AudioMixerGroup*, std::string>, float> values;
};

// A tree of groups under "Master", named parameters exposed to code (SetFloat/GetFloat, in the
// property's unit: decibels for "Volume"), and snapshots. A parameter set by code keeps its
// value over snapshot changes until ClearFloat hands it back to the snapshots.
//
// File form ("<path>.mixer.json" under Assets/; the first snapshot is the starting one):
//   { "groups":    { "Music": { "parent": "Master", "Volume": 0 }, "SFX": {} },
//     "exposed":   { "MusicVolume": { "group": "Music", "property": "Volume" } },
//     "snapshots": { "Unpaused": { "Master": { "Lowpass": 22000 } },
//                    "Paused":   { "Master": { "Lowpass": 800 } } } }
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr const char* VolumeProperty = "Volume";
    static constexpr const char* MasterGroupName = "Master";

    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name; }

    AudioMixerGroup& Master() { return *groups.front(); }
    // nullptr (with a warning) when the name is taken; parent nullptr means Master.
    AudioMixerGroup* AddGroup(const std::string& groupName, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& groupName) const;
    // A handle that keeps the mixer alive; empty when the group is missing. Needs the mixer to
    // be owned by a shared_ptr.
    std::shared_ptr<AudioMixerGroup> GroupHandle(const std::string& groupName);

    // nullptr (with a warning) when the name is taken. The first snapshot added is in effect.
    AudioMixerSnapshot* AddSnapshot(const std::string& snapshotName);
    AudioMixerSnapshot* FindSnapshot(const std::string& snapshotName) const;
    std::shared_ptr<AudioMixerSnapshot> SnapshotHandle(const std::string& snapshotName);
    AudioMixerSnapshot* CurrentSnapshot() const { return current; }

    bool ExposeParameter(const std::string& parameter, const AudioMixerGroup& group, const std::string& property);
    // False, with a warning, for a parameter that is not exposed or a NaN value. Volumes are
    // clamped to the decibel range, so minus infinity (the log of a zero slider) is silence.
    bool SetFloat(const std::string& parameter, float value);
    // False when the parameter is not exposed; otherwise the value now in effect.
    bool GetFloat(const std::string& parameter, float& value) const;
    bool ClearFloat(const std::string& parameter);

    // The value of a group's property now in effect.
    float Value(const AudioMixerGroup& group, const std::string& property, float fallback = 0.0f) const;

    // Builds a mixer from its file form; damaged entries are skipped with a warning.
    static std::shared_ptr<AudioMixer> FromJson(const std::string& name, const Json& json);
    // Loads "Assets/<resourcePath>.mixer.json"; nullptr, with an error in the log, when the file
    // is missing or unreadable.
    static std::shared_ptr<AudioMixer> Load(const std::string& resourcePath);

private:
    friend class AudioMixerSnapshot;

    struct Exposed {
        const AudioMixerGroup* group = nullptr;
        std::string property;
        bool overridden = false;
        float value = 0.0f;
    };

    const Exposed* FindExposedFor(const AudioMixerGroup& group, const std::string& property) const;

    std::string name;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    AudioMixerSnapshot* current = nullptr;
    std::map<std::string, Exposed> exposed;
};

}  // namespace Engine
