#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SoundManager;
class TempleFireBellow;
class TempleLightTheFire;

struct TempleBellowEventArgs : Engine::EventArgs {
    TempleFireBellow* bellow = nullptr;
};

// A bellows beside the fire: a tap plays its blowing clip (`triggerName`); while it blows no
// bellows of the fire takes a tap; the clip's end raises Finished.
class TempleFireBellow : public Engine::Component {
public:
    // Editor fields.
    std::string triggerName;
    Engine::Handle<SoundManager> soundManager;

    bool IsAnimating() const { return isAnimating; }

    Engine::Event<TempleBellowEventArgs> Finished;

    // Animation events.
    void StartAnimation();
    void FinishAnimation();
    void PlaySound();

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void EnableColliders(bool value) const;

    bool isAnimating = false;
    Engine::Handle<TempleLightTheFire> root;
};

}  // namespace Game
