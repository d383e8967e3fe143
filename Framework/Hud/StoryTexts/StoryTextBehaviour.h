#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Framework/Hud/StoryTexts/StoryPanel.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class LanguageService;
class SoundManager;

// A tappable object that types its own line on the story panel. Its box collider is off while it
// types, so it cannot be tapped again meanwhile.
class StoryTextBehaviour : public Engine::Component {
public:
    std::string key;
    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    bool IsDisplaying() const { return isDisplaying; }

    void OnStart() override;
    void OnPointerUp() override;
    // Deactivation and destruction end the typewriter: the collider is enabled again and the
    // panel hidden when this one shows it.
    void OnDisable() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Sequence ShowText();
    void SetColliderEnabled(bool enabled);

    LanguageService* languageService = nullptr;
    std::string text;
    StoryPanel panel;
    bool isDisplaying = false;
};

}  // namespace Game
