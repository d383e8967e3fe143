#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;

// A story picture that plays its "Show" animation when tapped or when another behaviour asks, at
// most once until the animation's end event (Finish).
class PopUpStory : public Engine::Component {
public:
    static constexpr const char* ShowTrigger = "Show";

    // May be empty.
    Engine::Handle<SoundManager> soundManager;

    bool IsShown() const { return isShown; }

    void ShowStoryImage();
    // Animation event at the end of the pop-up animation.
    void Finish();
    // Animation event.
    void PlaySound();

    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool isShown = false;
};

}  // namespace Game
