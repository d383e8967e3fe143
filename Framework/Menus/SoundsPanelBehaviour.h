#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>

namespace Engine {
class AudioMixerSnapshot;
class RectTransform;
class Slider;
class Text;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class LanguageService;
class PlayerPrefsService;

// The sound settings panel: two volume sliders stored when the panel closes, and the mixer in
// its paused snapshot while the panel is open.
class SoundsPanelBehaviour : public Engine::Component {
public:
    enum class SoundsPanelState { PAUSED = 0, UNPAUSED = 1 };

    static constexpr float SnapshotTransitionSeconds = 0.01f;

    // Opens the panel and pauses the mixer.
    void Activate();
    // Closes the panel, stores both volumes and resumes the mixer.
    void Deactivate();
    void Lowpass();
    void InitializeTexts();
    void OnLanguageChanged();

    SoundsPanelState State() const { return state; }

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ShowPanel(bool shown);
    void Translate(const Engine::Handle<Engine::Text>& field, const std::string& key) const;

    Engine::Handle<Engine::RectTransform> soundsPanel;
    Engine::Handle<Engine::Slider> sfxSlider;
    Engine::Handle<Engine::Slider> musicSlider;
    std::shared_ptr<Engine::AudioMixerSnapshot> unpausedSnapshot;
    std::shared_ptr<Engine::AudioMixerSnapshot> pausedSnapshot;
    Engine::Handle<Engine::Text> generalAudioText;
    std::string generalAudioKey;
    Engine::Handle<Engine::Text> musicText;
    std::string musicKey;
    Engine::Handle<Engine::Text> effectsText;
    std::string effectsKey;
    Engine::Handle<Engine::Text> resumeText;
    std::string resumeKey;

    SoundsPanelState state = SoundsPanelState::UNPAUSED;
    LanguageService* languageService = nullptr;
    PlayerPrefsService* playerPrefsService = nullptr;
    Engine::Subscription languageSubscription;
};

}  // namespace Game
