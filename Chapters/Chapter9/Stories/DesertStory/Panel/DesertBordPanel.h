#pragma once

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertServices.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class SoundManager;

// A light of the helicopter's lights panel. SetCurrentState shows the look of its flag, then
// inverts the flag: after the first call a light is lit exactly while its flag is false.
class DesertBordPanelBlock : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> enabledSprite;
    Engine::Handle<Engine::SpriteRenderer> disabledSprite;
    bool isActive = false;

    bool IsActive() const { return isActive; }
    bool IsLit() const { return !isActive; }

    void Initialize();
    void SetCurrentState();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    static void Show(const Engine::Handle<Engine::SpriteRenderer>& sprite, bool shown);
};

// A button of the lights panel: each press toggles its lights and its check mark.
class DesertBordPanelBlockManager : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> checkmarkSprite;
    std::vector<Engine::Handle<DesertBordPanelBlock>> blocks;

    // Sender: the button.
    Engine::Event<> Pressed;

    bool IsActive() const { return isActive; }
    void SetCheckmark(bool value);

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isActive = false;
};

// Judges the lights panel after every press: Completed when every light is lit.
class DesertBordPanelRoot : public Engine::Component {
public:
    std::vector<Engine::Handle<DesertBordPanelBlockManager>> managers;
    // Optional.
    Engine::Handle<SoundManager> clickSound;

    // Sender: the root.
    Engine::Event<> Completed;

    bool AllLit() const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnPressed();

    Engine::SubscriptionBag subscriptions;
};

// Reaches the panel's checkpoint when its root completes.
class DesertBordPanelCheckpoint : public Engine::Component {
public:
    std::string checkpointName;
    Engine::Handle<DesertBordPanelRoot> root;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    DesertServices services;
    Engine::Subscription completed;
};

}  // namespace Game
