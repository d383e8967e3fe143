/*
 * Opens and closes a sound panel, keeping its visibility, the mixer snapshot and the stored
 * volumes in step with `state`. The stored volumes are read into the sliders at start and written
 * back on Deactivate. The labels are filled from the language service by key at start, and again
 * whenever the preferences report a language change.
 */
#include "Framework/Menus/SoundsPanelBehaviour.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Framework/Menus/MenuTexts.h"
#include "GameController/Languages/LanguageService.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

namespace Game {

void SoundsPanelBehaviour::OnStart() {
    state = SoundsPanelState::UNPAUSED;
    // Only the panel is hidden here. Calling Deactivate instead would store the sliders' initial
    // values over the saved volumes before these are read below.
    ShowPanel(false);
    languageService = MenuLanguageService();
    playerPrefsService = &PlayerPrefsService::Instance();
    languageSubscription = playerPrefsService->LanguageChanged.Subscribe([this](void*, const Engine::EventArgs&) {
        OnLanguageChanged();
    });
    // This has to follow the fetch of `languageService`, since Translate does nothing while that
    // is null.
    InitializeTexts();
    if (Engine::Slider* slider = sfxSlider.Get()) slider->SetValue(playerPrefsService->GetSFX());
    if (Engine::Slider* slider = musicSlider.Get()) slider->SetValue(playerPrefsService->GetMusicSound());
}

// The subscribed lambda captures `this`, so the subscription must not outlive the component.
void SoundsPanelBehaviour::OnDestroy() { languageSubscription.Reset(); }

void SoundsPanelBehaviour::ShowPanel(bool shown) {
    if (Engine::RectTransform* panel = soundsPanel.Get()) panel->GetGameObject().SetActive(shown);
}

void SoundsPanelBehaviour::Activate() {
    state = SoundsPanelState::PAUSED;
    ShowPanel(true);
    Lowpass();
}

void SoundsPanelBehaviour::Deactivate() {
    state = SoundsPanelState::UNPAUSED;
    ShowPanel(false);
    PlayerPrefsService& prefs = playerPrefsService ? *playerPrefsService : PlayerPrefsService::Instance();
    // Slider movements are not stored by this class while the panel is open; the values are taken
    // once, here. A missing slider leaves its stored volume as it was.
    if (Engine::Slider* slider = sfxSlider.Get()) prefs.SetSFX(slider->Value());
    if (Engine::Slider* slider = musicSlider.Get()) prefs.SetMusicSound(slider->Value());
    Lowpass();
}

// Chooses the snapshot from `state` alone, so callers must set the state first, as Activate and
// Deactivate do. If the chosen snapshot is not set, the mixer stays as it is.
void SoundsPanelBehaviour::Lowpass() {
    const auto& snapshot = state == SoundsPanelState::UNPAUSED ? unpausedSnapshot : pausedSnapshot;
    if (snapshot) snapshot->TransitionTo(SnapshotTransitionSeconds);
}

// A label that is not assigned is skipped, so a panel may leave out some of the four texts.
void SoundsPanelBehaviour::Translate(const Engine::Handle<Engine::Text>& field, const std::string& key) const {
    if (Engine::Text* text = field.Get(); text && languageService) text->SetText(languageService->GetText(key));
}

void SoundsPanelBehaviour::InitializeTexts() {
    Translate(generalAudioText, generalAudioKey);
    Translate(musicText, musicKey);
    Translate(effectsText, effectsKey);
    Translate(resumeText, resumeKey);
}

// The keys stay the same; only the texts are fetched anew, from the service taken at start.
void SoundsPanelBehaviour::OnLanguageChanged() { InitializeTexts(); }

void SoundsPanelBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SoundsPanelBehaviour>("SoundsPanelBehaviour")
        .Field("soundsPanel", &SoundsPanelBehaviour::soundsPanel)
        .Field("sfxSlider", &SoundsPanelBehaviour::sfxSlider)
        .Field("musicSlider", &SoundsPanelBehaviour::musicSlider)
        .Field("unpausedSnapshot", &SoundsPanelBehaviour::unpausedSnapshot)
        .Field("pausedSnapshot", &SoundsPanelBehaviour::pausedSnapshot)
        .Field("generalAudioText", &SoundsPanelBehaviour::generalAudioText)
        .Field("generalAudioKey", &SoundsPanelBehaviour::generalAudioKey)
        .Field("musicText", &SoundsPanelBehaviour::musicText)
        .Field("musicKey", &SoundsPanelBehaviour::musicKey)
        .Field("effectsText", &SoundsPanelBehaviour::effectsText)
        .Field("effectsKey", &SoundsPanelBehaviour::effectsKey)
        .Field("resumeText", &SoundsPanelBehaviour::resumeText)
        .Field("resumeKey", &SoundsPanelBehaviour::resumeKey)
        .Method("Activate", &SoundsPanelBehaviour::Activate)
        .Method("Deactivate", &SoundsPanelBehaviour::Deactivate);
}

}  // namespace Game
