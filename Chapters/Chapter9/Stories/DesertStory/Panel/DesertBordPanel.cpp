/*
 * Runs a panel of lights switched by buttons. A press inverts the button's lights, flips its check
 * mark and raises Pressed; the root answers with a click sound and a check of all the lights, and
 * raises Completed when none is dark. The checkpoint component listens for that and reports the
 * named checkpoint. Everything hangs on the inverted flag of a light: once started, true means
 * dark.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Panel/DesertBordPanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"

namespace Game {

void DesertBordPanelBlock::Show(const Engine::Handle<Engine::SpriteRenderer>& sprite, bool shown) {
    if (auto* renderer = sprite.Get()) renderer->SetEnabled(shown);
}

void DesertBordPanelBlock::Initialize() {
    Show(enabledSprite, false);
    Show(disabledSprite, false);
}

// The flag holds the look to show next. Starting from false, the first call shows the disabled
// sprite and leaves true; the second shows the enabled sprite and leaves false.
void DesertBordPanelBlock::SetCurrentState() {
    Show(enabledSprite, isActive);
    Show(disabledSprite, !isActive);
    isActive = !isActive;
}

// This start call already inverts the flag once, so the configured value is the light's first
// look, and AllLit relies on that inversion having happened.
void DesertBordPanelBlock::OnStart() {
    Initialize();
    SetCurrentState();
}

void DesertBordPanelBlock::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBordPanelBlock>("DesertBordPanelBlock")
        .Field("enabledSprite", &DesertBordPanelBlock::enabledSprite)
        .Field("disabledSprite", &DesertBordPanelBlock::disabledSprite)
        .Field("isActive", &DesertBordPanelBlock::isActive);
}

void DesertBordPanelBlockManager::SetCheckmark(bool value) {
    isActive = value;
    if (auto* mark = checkmarkSprite.Get()) mark->SetEnabled(value);
}

void DesertBordPanelBlockManager::OnStart() { SetCheckmark(false); }

// Pressed comes last because the root judges the lights inside that event and must see them
// already toggled. A light listed under several buttons is toggled by each of them.
void DesertBordPanelBlockManager::OnPointerUp() {
    for (const auto& block : blocks) {
        if (auto* light = block.Get()) light->SetCurrentState();
    }
    SetCheckmark(!isActive);
    Pressed.Raise(this, {});
}

void DesertBordPanelBlockManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBordPanelBlockManager>("DesertBordPanelBlockManager")
        .Field("checkmarkSprite", &DesertBordPanelBlockManager::checkmarkSprite)
        .Field("blocks", &DesertBordPanelBlockManager::blocks);
}

void DesertBordPanelRoot::OnStart() {
    for (const auto& manager : managers) {
        if (auto* button = manager.Get()) {
            subscriptions.Add(button->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
        }
    }
}

// A true flag means a dark light, so one is enough to fail. Empty handles are skipped, and a panel
// without lights counts as lit.
bool DesertBordPanelRoot::AllLit() const {
    for (const auto& manager : managers) {
        const auto* button = manager.Get();
        if (!button) continue;
        for (const auto& block : button->blocks) {
            if (const auto* light = block.Get(); light && light->IsActive()) return false;
        }
    }
    return true;
}

// Completed is raised again by any later press that leaves all the lights lit.
void DesertBordPanelRoot::OnPressed() {
    if (auto* sound = clickSound.Get()) sound->PlaySound();
    if (AllLit()) Completed.Raise(this, {});
}

// The handlers capture this, so they are dropped when the component is destroyed.
void DesertBordPanelRoot::OnDestroy() { subscriptions.Clear(); }

void DesertBordPanelRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBordPanelRoot>("DesertBordPanelRoot")
        .Field("managers", &DesertBordPanelRoot::managers)
        .Field("clickSound", &DesertBordPanelRoot::clickSound);
}

void DesertBordPanelCheckpoint::OnStart() {
    services = DesertServices::Take();
    auto* judge = root.Get();
    if (!judge) {
        Engine::Log::Warning("Lights panel checkpoint \"{0}\" has no root; it stays inert.", GetGameObject().Name());
        return;
    }
    // The subscription is held in a member so that OnDestroy can end it; the handler uses services
    // and checkpointName of this component.
    completed = judge->Completed.Subscribe(
        [this](void*, const Engine::EventArgs&) { services.Reach(checkpointName, *this); });
}

void DesertBordPanelCheckpoint::OnDestroy() { completed.Reset(); }

void DesertBordPanelCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertBordPanelCheckpoint>("DesertBordPanelCheckpoint")
        .Field("checkpointName", &DesertBordPanelCheckpoint::checkpointName)
        .Field("root", &DesertBordPanelCheckpoint::root);
}

}  // namespace Game
