#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AudioMixer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class BackgroundAudioBehaviour;
class PlayerProgressService;
class SoundtrackService;

// The one music player of the run. It survives scene loads and, on every scene change and every
// checkpoint reached in the story being played, works out which music fits the place on display
// (the room scene's entry of the soundtracks table given the story's progress, else the story's
// global music, else the hub music) and, when that differs from what plays, cuts the old music
// and fades the new one in. Each music template is loaded once and kept as a child of the player.
class BackgroundSoundtrackBehaviour : public Engine::Component {
public:
    // The key that stands for the hub music (pictureNavigatorAudioSource).
    static constexpr const char* PICTURE_NAVIGATOR_SOURCE = "--PICTURE_NAVIGATOR--";
    static constexpr const char* StoryChangeWarning =
        "Changed from one story to another without going through the navigator.";

    // The music of every place outside a room.
    Engine::Handle<BackgroundAudioBehaviour> pictureNavigatorAudioSource;
    std::shared_ptr<Engine::AudioMixer> audioMixer;
    // The mixer's exposed music-volume and effects-volume parameters; both get their stored
    // volume before the player's first frame (an empty name is skipped).
    std::string musicVolumeParam;
    std::string sfxVolumeParam;

    // The live player, or nullptr.
    static BackgroundSoundtrackBehaviour* Instance();

    void InitializeAudioMixer();
    void SetCorrectMusicState();
    // The resource path of the music to play now, or PICTURE_NAVIGATOR_SOURCE.
    std::string GetNextAudioSourcePath() const;

    // What plays: nothing until the first choice.
    const std::optional<std::string>& CurrentAudioSourceResourcePath() const { return currentAudioSourceResourcePath; }
    BackgroundAudioBehaviour* CurrentAudioSource() const { return currentAudioSource.Get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void UpdatePlayerProgressService();
    void StopSoundtrack();
    BackgroundAudioBehaviour* LoadAudioResource(const std::string& resourcePath);
    void PlaySoundtrack();

    std::optional<std::string> currentAudioSourceResourcePath;
    Engine::Handle<BackgroundAudioBehaviour> currentAudioSource;
    SoundtrackService* soundtrackService = nullptr;
    // The story service last seen; compared only, never called through.
    PlayerProgressService* playerProgressService = nullptr;
    std::map<std::string, Engine::Handle<BackgroundAudioBehaviour>> loadedAudioSources;
    // The fade-in in progress or last started; empty before the first play and after each stop.
    Engine::SequenceHandle fade;
    Engine::Subscription sceneChangedSubscription;
    Engine::Subscription progressSubscription;
};

}  // namespace Game
