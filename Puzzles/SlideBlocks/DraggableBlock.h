#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Puzzles/SlideBlocks/VelocityDragPiece.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;

// A block of the slide-block board: it slides along one axis, moved by the physics while
// dragged, and stands on the grid of snapValue at the end of every frame. Each release raises
// Moved, after storing its position when canStorage.
class DraggableBlock : public VelocityDragPiece {
public:
    static constexpr const char* StorageKeyPrefix = "Church Slide Block ";

    // Set per scene object.
    float snapValue = 1;
    bool isVertical = false;
    bool canStorage = false;

    // Sender: the block.
    Engine::Event<Engine::EventArgs> Moved;

    // The nearest grid point (halfway values go to the even step); unchanged for a step of 0.
    static Engine::Vector3 Snap(const Engine::Vector3& position, float step);

    void SaveToEnvironmentStorage();
    Engine::Sequence WaitAndSaveToStorage();

    void OnStart() override;
    void OnLateUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    Engine::Vector2 Axis() const override { return isVertical ? Engine::Vector2{0, 1} : Engine::Vector2{1, 0}; }
    void OnReleased() override;

private:
    EnvironmentStorage* environmentStorage = nullptr;
};

// The slide-block board: after every release it raises Completed when the main block stands
// within epsilon of the finish point.
class DraggableBlockRoot : public Engine::Component {
public:
    // Set per scene object.
    Engine::Handle<Engine::GameObject> blocks;
    Engine::Handle<Engine::GameObject> mainBlock;
    Engine::Handle<Engine::GameObject> finishPosition;
    float epsilon = 0.1f;

    // Sender: the root.
    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnMoved();

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
