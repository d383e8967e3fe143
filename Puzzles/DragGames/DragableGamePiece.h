#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace Engine {
class GameObject;
class SortingGroup;
class Transform;
class TypeRegistry;
}

namespace Game {

// A piece of a drag-to-place game: it follows the pointer (at depth 0) while dragged, drawn one
// step above its resting order, and sticks to a drop place (a child of staticObject) while the
// pointer stays within epsilon of it. Each arrival on a place is reported once, while dragging;
// moving epsilon or more away from that place allows the next report.
class DragableGamePiece : public Engine::Component {
public:
    static constexpr float epsilon = 0.3f;

    // Set per scene object: the parent of the drop places.
    Engine::Handle<Engine::GameObject> staticObject;

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    void CheckForSnapping();

protected:
    // Whether the place counts for this game (pieces pass over places that do not).
    virtual bool Accepts(const Engine::GameObject& place) const = 0;
    // The first arrival on an accepted place.
    virtual void Report(Engine::GameObject& place) = 0;

    Engine::GameObject* ChildStaticPlaceObject() const { return childStaticPlace.Get(); }

private:
    void SetSortingOrder(int order);

    Engine::Handle<Engine::SortingGroup> sortingGroup;
    int initialSortingOrder = 0;
    bool canCheckForSnapping = true;
    Engine::Handle<Engine::GameObject> childStaticPlace;
};

}  // namespace Game
