#include "Framework/Hud/StoryTexts/StaticStoryText.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void StaticStoryText::OnStart() {
    panel = StoryPanel::Find();
    languageService = CurrentLanguageService();
}

void StaticStoryText::DisplayText() {
    text = TextOf(languageService, key);
    // Outside a room scene there are no story texts: nothing is shown.
    if (!languageService || !panel.Exists() || panel.IsShown() || isDisplaying) return;
    isDisplaying = true;
    // An inactive owner cannot type; it must not stay marked as typing.
    if (StartSequence(ShowText()).Empty()) isDisplaying = false;
}

Engine::Sequence StaticStoryText::ShowText() {
    co_await TypeOnPanel(panel, text);
    isDisplaying = false;
}

void StaticStoryText::OnDisable() {
    if (!isDisplaying) return;
    StopAllSequences();
    isDisplaying = false;
    panel.Hide();
}

void StaticStoryText::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StaticStoryText>("StaticStoryText")
        .Field("key", &StaticStoryText::key)
        .Method("DisplayText", &StaticStoryText::DisplayText);
}

}  // namespace Game
