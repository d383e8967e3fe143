#pragma once

#include <memory>
#include <string>

namespace Engine {

// A sound asset, shared by every source that names its resource path. Headless only its length
// is known: it comes from a small sidecar ("<path>.clip.json" beside the sound, {"length": 2.5})
// or is DefaultLength; the audio backend replaces it with the real length when it reads the file.
class AudioClip {
public:
    static constexpr float DefaultLength = 1.0f;

    AudioClip(std::string name, float length);

    // The resource path it was loaded from (without the "Assets/" folder and the extension).
    const std::string& Name() const { return name; }
    float Length() const { return length; }
    // Negative or non-finite lengths are ignored.
    void SetLength(float seconds);

    // Reads the sidecar of the sound at the resource path; never fails (a missing or damaged
    // sidecar gives DefaultLength, the damaged one with a warning).
    static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);

private:
    std::string name;
    float length = DefaultLength;
};

}  // namespace Engine
