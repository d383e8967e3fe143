/*
 * Keeps one player alive across scene loads and changes its music only when a different piece is
 * due. Scene and checkpoint events both lead to SetCorrectMusicState, which refreshes the two
 * services, asks for the path that fits and, if it differs from the remembered one, stops, loads
 * and plays in that order. The stop relies on the current source and the fade handle still
 * describing the old music, so neither may be replaced before it has run.
 */
#include "Framework/Audio/BackgroundSoundtrackBehaviour.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/BackgroundAudioBehaviour.h"
#include "Framework/Audio/FadeInAudio.h"
#include "Framework/Audio/GeneralAudioMixerBehaviour.h"
#include "GameController/GameController.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsRepository.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/RoomScene.h"
#include "GameController/Soundtracks/SoundtrackService.h"

namespace Game {
namespace {

// Held inside a function so that the handle is constructed on first use, whatever order the static
// objects of other files are initialised in.
Engine::Handle<BackgroundSoundtrackBehaviour>& LivePlayer() {
    static Engine::Handle<BackgroundSoundtrackBehaviour> player;
    return player;
}

}  // namespace

BackgroundSoundtrackBehaviour* BackgroundSoundtrackBehaviour::Instance() { return LivePlayer().Get(); }

void BackgroundSoundtrackBehaviour::OnCreate() {
    auto* live = Instance();
    // A second player removes its whole object and returns before it registers or subscribes, so
    // the first one keeps its role and its music.
    if (live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    LivePlayer().Reset(this);
    // Only whole top-level trees cross scene loads; the player may come inside a room's template.
    if (GetGameObject().Parent()) GetGameObject().GetTransform().SetParent(nullptr);
    Engine::World::Current().KeepAcrossLoads(GetGameObject());
    // The handler captures this, so the subscription must not outlive the player; OnDestroy drops
    // it.
    sceneChangedSubscription = GameController::Instance().SceneChanged.Subscribe(
        [this](void*, const Engine::EventArgs&) { SetCorrectMusicState(); });
}

void BackgroundSoundtrackBehaviour::OnStart() {
    // The stored levels go in before the first music starts, so it is not heard at the mixer's own
    // setting.
    InitializeAudioMixer();
    SetCorrectMusicState();
}

void BackgroundSoundtrackBehaviour::OnDestroy() {
    sceneChangedSubscription.Reset();
    progressSubscription.Reset();
    // A duplicate removed in OnCreate is not the registered player; the check keeps it from
    // clearing the live one's handle.
    if (Instance() == this) LivePlayer().Reset();
}

void BackgroundSoundtrackBehaviour::InitializeAudioMixer() {
    if (!audioMixer) return;
    auto& prefs = PlayerPrefsRepository::Instance();
    // MixerLevel is used with its default multiplier of 20: a stored 0.5 becomes about -6 dB, and
    // 0 the mixer's lowest level.
    if (!musicVolumeParam.empty()) {
        audioMixer->SetFloat(musicVolumeParam, GeneralAudioMixerBehaviour::MixerLevel(prefs.GetMusicSound()));
    }
    if (!sfxVolumeParam.empty()) {
        audioMixer->SetFloat(sfxVolumeParam, GeneralAudioMixerBehaviour::MixerLevel(prefs.GetSFX()));
    }
}

void BackgroundSoundtrackBehaviour::SetCorrectMusicState() {
    // GetNextAudioSourcePath reads this member, so it is refreshed before each choice.
    soundtrackService = GameController::Instance().SoundtrackService();
    UpdatePlayerProgressService();
    const std::string path = GetNextAudioSourcePath();
    // The remembered path is an empty optional at first, so the first choice never matches, not
    // even the hub key. Later, two rooms that share a path keep the music running without a
    // restart.
    if (currentAudioSourceResourcePath == path) return;

    StopSoundtrack();
    currentAudioSource = LoadAudioResource(path);
    PlaySoundtrack();
    // Stored even when nothing could be loaded, so the same path is not tried again until a
    // different choice has come between.
    currentAudioSourceResourcePath = path;
}

// Moves the checkpoint subscription to the service now current. From A to null it is dropped, from
// null to B a new one is taken silently, from A straight to B both happen and the warning is
// logged, and an unchanged pointer leaves it alone.
void BackgroundSoundtrackBehaviour::UpdatePlayerProgressService() {
    auto* current = GameController::Instance().PlayerProgressService();
    if (playerProgressService) {
        if (playerProgressService == current) return;
        progressSubscription.Reset();
        playerProgressService = current;
        if (!current) return;
        Engine::Log::Warning(StoryChangeWarning);
    } else {
        playerProgressService = current;
        if (!current) return;
    }
    progressSubscription = current->CheckpointsReachedChange.Subscribe(
        [this](void*, const Engine::EventArgs&) { SetCorrectMusicState(); });
}

std::string BackgroundSoundtrackBehaviour::GetNextAudioSourcePath() const {
    auto& controller = GameController::Instance();
    if (controller.DisplayingRoomScene() && soundtrackService) {
        const auto roomScene = controller.CurrentRoomScene();
        const SoundtrackData* entry = roomScene ? soundtrackService->Find(roomScene->Name()) : nullptr;
        const std::string resource = entry ? soundtrackService->GetSoundtrackPathForRoom(*entry)
                                           : soundtrackService->GlobalSoundtrackResource();
        // The global resource is asked for only when the room has no entry. An entry whose path
        // comes back empty therefore goes straight to the hub music.
        if (!resource.empty()) return resource;
    }
    return PICTURE_NAVIGATOR_SOURCE;
}

void BackgroundSoundtrackBehaviour::StopSoundtrack() {
    // A running fade would raise the volume again at its next step, so it is stopped before the
    // source is silenced.
    if (!fade.Empty()) {
        StopSequence(fade);
        fade = {};
    }
    // The old music is cut without a fade-out (also when its fade could not be started).
    if (auto* music = currentAudioSource.Get()) {
        if (auto* source = music->AudioSource()) {
            source->Stop();
            source->SetVolume(0);
        }
    }
}

BackgroundAudioBehaviour* BackgroundSoundtrackBehaviour::LoadAudioResource(const std::string& resourcePath) {
    if (resourcePath == PICTURE_NAVIGATOR_SOURCE) return pictureNavigatorAudioSource.Get();
    // A cached handle counts only while its object lives; otherwise the template is loaded again
    // and the entry overwritten.
    if (auto found = loadedAudioSources.find(resourcePath); found != loadedAudioSources.end() && found->second) {
        return found->second.Get();
    }

    const auto music = Engine::Template::Load(resourcePath);
    if (!music) {
        Engine::Log::Warning("Music template '{0}' could not be loaded; no music plays.", resourcePath);
        return nullptr;
    }
    // As a child of the kept player the copy survives scene loads with it, which keeps the cache
    // usable in later scenes.
    auto& copy = Engine::Instantiate(*music, &GetGameObject());
    copy.SetName(resourcePath);
    auto* behaviour = copy.GetComponent<BackgroundAudioBehaviour>();
    if (!behaviour) {
        Engine::Log::Warning("Music template '{0}' has no BackgroundAudioBehaviour; no music plays.", resourcePath);
        Engine::Destroy(copy);
        return nullptr;
    }
    loadedAudioSources[resourcePath] = behaviour;
    return behaviour;
}

void BackgroundSoundtrackBehaviour::PlaySoundtrack() {
    auto* music = currentAudioSource.Get();
    if (!music) return;
    auto* source = music->AudioSource();
    if (!source) {
        Engine::Log::Warning("Music '{0}' has no audio source; no music plays.", music->GetGameObject().Name());
        return;
    }
    // The fade starts from the volume it finds, so 0 set here gives a rise from silence. With the
    // default 0.5 over 3 seconds, the volume is 0.25 after 1.5 seconds.
    source->SetVolume(0);
    source->Play();
    fade = StartSequence(FadeInAudio::StartFade(Engine::Handle<Engine::AudioSource>(source), music->FadeInDuration,
                                                music->TargetVolume));
}

void BackgroundSoundtrackBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BackgroundSoundtrackBehaviour>("BackgroundSoundtrackBehaviour")
        .Field("pictureNavigatorAudioSource", &BackgroundSoundtrackBehaviour::pictureNavigatorAudioSource)
        .Field("audioMixer", &BackgroundSoundtrackBehaviour::audioMixer)
        .Field("musicVolumeParam", &BackgroundSoundtrackBehaviour::musicVolumeParam)
        .Field("sfxVolumeParam", &BackgroundSoundtrackBehaviour::sfxVolumeParam);
}

}  // namespace Game
