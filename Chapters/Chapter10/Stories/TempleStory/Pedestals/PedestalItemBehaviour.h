#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/Common/PointerDrag.h"

#include <string>

namespace Engine {
class SpriteRenderer;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class EnvironmentStorage;
class PedestalItemsControllerBehaviour;
class SoundManager;

// A movable item of the shrine's pedestals: a child of the pedestal that holds it, dragged by the
// pointer while the puzzle allows it. The name of its pedestal is stored under envKey(); the
// pedestals are siblings under one container.
class PedestalItemBehaviour : public Engine::Component {
public:
    static constexpr const char* EnvKeyPrefix = "TempleBanners_PedestalParent_";
    // The raise of the sprite's sorting order while dragged.
    static constexpr int orderFactor = 100;
    static constexpr const char* UnknownPedestalWarning =
        "Pedestal item '{0}': the stored pedestal '{1}' is not among its pedestals; it stays on '{2}'.";

    // Editor fields.
    Engine::Handle<PedestalItemsControllerBehaviour> controller;
    Engine::Vector2 min;
    Engine::Vector2 max;
    Engine::Handle<SoundManager> swapSound;
    Engine::Handle<Engine::SpriteRenderer> sprite;

    // Raised with the item as sender when a drag ends.
    Engine::Event<Engine::EventArgs> TriedToMove;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool Dragging() const { return dragging; }

    std::string envKey() const;
    // The pedestal the storage names (the sibling of the current pedestal of that name), or the
    // current pedestal when nothing is stored or the stored name is no sibling's.
    Engine::Transform* EnvParent() const;
    // Re-parents the item to the pedestal and stores the pedestal's name.
    void SetEnvParent(Engine::Transform& pedestal);

    // Back to the current pedestal's position; nothing stored.
    void ResetToParent();
    // Onto the pedestal, stored.
    void SetParent(Engine::Transform& newParent);
    // The items on `newParent` go to this item's pedestal, and this item onto `newParent`.
    void Swap(Engine::Transform& newParent);
    // Onto the stored pedestal, without storing.
    void SetToPreviousParent();
    void PlaySwapSound();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void RaiseSortingOrder(int raise) const;

    bool interactable = false;
    bool dragging = false;
    OffsetDrag drag;
    EnvironmentStorage* environmentStorage = nullptr;
};

}  // namespace Game
