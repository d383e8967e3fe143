#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/Common/PointerDrag.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;
class SoundManager;

// The story's key of the board's empty slot (one such board per story).
inline constexpr const char* EmptySlotKey = "Jacket Puzzle Empty Position";

// A slot of the empty-slot board. Before its first frame the stored empty slot, when it names
// one of this board's slots, decides whether this one is empty; otherwise the authored isEmpty stays.
class PositionObjectSnapping : public Engine::Component {
public:
    bool isEmpty = false;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

// A block of the empty-slot board: dragged with an offset and drawn 10 orders higher meanwhile;
// released within epsilon of the empty slot it snaps there, the slot it left becomes the empty
// one, both are stored and Moved is raised; released anywhere else it returns.
class PositionObjectSnappingBlock : public Engine::Component {
public:
    static constexpr int DragSortingRaise = 10;

    // Set per scene object: its home slot and the parent of all slots.
    Engine::Handle<Engine::GameObject> correctPosition;
    Engine::Handle<Engine::GameObject> correctPositions;

    // Raised after a snap (sender: the block).
    Engine::Event<Engine::EventArgs> Moved;

    float Epsilon() const { return epsilon; }

    void SavePositionToEnvironment();

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void SetSortingOrder(int order);
    // The first slot, in child order, within epsilon of the block.
    PositionObjectSnapping* SlotWithinReach(bool emptyOnly) const;

    OffsetDrag drag;
    Engine::Vector3 initialPosition;
    int initialSortingOrder = 0;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
    float epsilon = 0;
    Engine::Handle<PositionObjectSnapping> initialObjectSnapping;
    EnvironmentStorage* environmentStorage = nullptr;
};

// The root of the empty-slot board: after every snap it plays its move sound and raises
// Completed when every block lies within epsilon of its home slot.
class PositionObjectSnappingRoot : public Engine::Component {
public:
    // Set per scene object.
    float epsilon = 0;
    Engine::Handle<Engine::GameObject> wrongPositions;
    Engine::Handle<SoundManager> moveSound;

    // Sender: the root.
    Engine::Event<Engine::EventArgs> Completed;

    void OnMoved();
    void PlayMoveSound();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
