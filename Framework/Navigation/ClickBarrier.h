#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class BoxCollider2D;
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class HintService;

// A box collider of the room interface lying over the scene's objects. It is enabled, and so
// takes the taps in their place, while a hint of this room scene waits to be shown, while an
// animation transaction is open, or while the sounds panel is shown.
class ClickBarrier : public Engine::Component {
public:
    // Editor field: the sound settings panel.
    Engine::Handle<Engine::GameObject> soundsPanel;

    bool IsHintDisplaying() const;
    bool IsAnimationPlaying() const;
    bool IsSoundsPanelActive() const;

    void OnStart() override;
    void OnLateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Refresh();

    HintService* hintService = nullptr;
    Engine::Handle<Engine::BoxCollider2D> boxCollider;
};

}  // namespace Game
