/*
 * Fills a text field with the text of its key at start and again whenever LanguageChanged is
 * raised. OnStart asks the virtual FindLanguageService for the source once and keeps it, and
 * SetText reads through it on every change. TextPictureBehaviour swaps only that source.
 */
#include "Framework/Hud/StoryTexts/WorldTextBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/UI/Text.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"
#include "GameController/Languages/LanguageProviders.h"
#include "GameController/MyPlayerPrefs/PlayerPrefsService.h"

namespace Game {

std::string WorldTextBehaviour::text() const { return TextOf(languageService, stringKey); }

void WorldTextBehaviour::SetText() {
    auto* field = textField ? textField.Get() : GetComponent<Engine::Text>();
    if (field) field->SetText(text());
}

void WorldTextBehaviour::OnStart() {
    // Has to come before SetText, which would write an empty text while the service is still null.
    languageService = FindLanguageService();
    languageChanged = PlayerPrefsService::Instance().LanguageChanged.Subscribe(
        [this](void*, const Engine::EventArgs&) { SetText(); });
    SetText();
}

// The handler captures this, so the subscription must end no later than the component.
void WorldTextBehaviour::OnDestroy() { languageChanged.Reset(); }

LanguageService* WorldTextBehaviour::FindLanguageService() const { return CurrentLanguageService(); }

LanguageService* TextPictureBehaviour::FindLanguageService() const {
    return LanguageServiceProvider::Instance().GetInstance(chapter, story);
}

void WorldTextBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<WorldTextBehaviour>("WorldTextBehaviour")
        .Field("stringKey", &WorldTextBehaviour::stringKey)
        .Field("textField", &WorldTextBehaviour::textField)
        .Method("SetText", &WorldTextBehaviour::SetText);
}

void TextPictureBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TextPictureBehaviour, WorldTextBehaviour>("TextPictureBehaviour");
}

}  // namespace Game
