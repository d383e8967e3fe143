/*
 * Settles how long a sound lasts in steps that override one another: the default, then a usable
 * sidecar value, then the backend's answer if there is a backend and it knows the length. Each
 * value passes through SetLength, so the length stays finite and not negative.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/AssetJson.h"
#include "Engine/Platform/Json.h"
#include "Engine/Platform/Log.h"
#include "Engine/Platform/Resources.h"

#include <cmath>

namespace Engine {

AudioClip::AudioClip(std::string name, float length) : name(std::move(name)) { SetLength(length); }

void AudioClip::SetLength(float seconds) {
    if (std::isfinite(seconds) && seconds >= 0.0f) length = seconds;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto clip = std::make_shared<AudioClip>(resourcePath, DefaultLength);
    if (const auto text = Resources::LoadText("Assets/" + resourcePath + ".clip")) {
        const auto json = JsonText::Parse(*text);
        // Unparsable text and an unreadable "length" both end as an empty optional, so one test
        // below covers them.
        const auto length = json ? AssetJson::ReadFloat(*json, "length") : std::nullopt;
        if (length && *length >= 0) {
            clip->SetLength(*length);
        } else {
            Log::Warning("The sound {0} has a damaged length file; it is taken as {1} s long.", resourcePath,
                         DefaultLength);
        }
    }
    if (auto* backend = AudioOutput::Backend()) {
        if (auto real = backend->ClipLength(*clip)) clip->SetLength(*real);
    }
    return clip;
}

}  // namespace Engine
