/*
 * Turns a tap into a typed line: the text is read for the key, the sound plays, and a free panel
 * starts the typing sequence. isDisplaying and the collider change together, and either the end of
 * ShowText or OnDisable sets them back.
 */
#include "Framework/Hud/StoryTexts/StoryTextBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void StoryTextBehaviour::OnStart() {
    panel = StoryPanel::Find();
    languageService = CurrentLanguageService();
}

void StoryTextBehaviour::OnPointerUp() {
    text = TextOf(languageService, key);
    if (!panel.Exists()) return;
    if (auto* sound = soundManager.Get()) sound->PlaySound();
    // Checked after the sound, so a tap is still heard when the panel is busy or the text is
    // empty.
    if (panel.IsShown() || text.empty()) return;
    SetColliderEnabled(false);
    isDisplaying = true;
    StartSequence(ShowText());
}

Engine::Sequence StoryTextBehaviour::ShowText() {
    co_await TypeOnPanel(panel, text);
    isDisplaying = false;
    SetColliderEnabled(true);
}

void StoryTextBehaviour::OnDisable() {
    // Without this check, disabling an idle object would hide a panel on which another one is
    // typing.
    if (!isDisplaying) return;
    StopAllSequences();
    isDisplaying = false;
    SetColliderEnabled(true);
    panel.Hide();
}

void StoryTextBehaviour::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

void StoryTextBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StoryTextBehaviour>("StoryTextBehaviour")
        .Field("key", &StoryTextBehaviour::key)
        .Field("soundManager", &StoryTextBehaviour::soundManager);
}

}  // namespace Game
