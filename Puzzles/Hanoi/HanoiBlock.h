#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
class TypeRegistry;
}

namespace Game {

class EnvironmentStorage;

// A block of the Tower of Hanoi. The player drags it (only the top block of a bar has its box
// collider enabled) and drops it on another bar, which takes it on its lowest free place when
// the drop is close enough above the bar's origin and the block is lighter than the block it
// would stand on; otherwise it goes back to where it rested.
//
// Scene layout: bar / holder (the bar's first child) / places / at most one block per place.
// The places of a bar are ordered by name, lowest first.
class HanoiBlock : public Engine::Component {
public:
    static constexpr const char* StorageKeyPrefix = "Hanoi Block ";
    // The weight under the lowest place: every block may stand on an empty bar.
    static constexpr int EmptyBarWeight = 10000;
    static constexpr int DragSortingRaise = 10;

    int weight = 0;
    // All bars of the tower.
    std::vector<Engine::Handle<Engine::GameObject>> bars;
    bool isStoredInEnvironment = false;
    float epsilonX = 1.5f;
    float epsilonY = 7;

    // Raised (sender: this block) after it has moved to another bar.
    Engine::Event<Engine::EventArgs> Moved;

    const Engine::Vector3& InitialPosition() const { return initialPosition; }

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    // The places of a bar, lowest first (by name); none when the bar has no holder.
    static std::vector<Engine::Transform*> Places(const Engine::GameObject& bar);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void LoadPositionFromEnvironment();
    std::vector<Engine::GameObject*> GetOtherAvailableBars() const;
    Engine::GameObject* OwnBar() const;
    static int GetFirstBlockBeforeEmptyPlace(const Engine::GameObject& bar);
    static Engine::Transform* GetFirstEmptyPlace(const Engine::GameObject& bar);
    static void EnableNextBlock(const Engine::GameObject& bar);
    void SetSortingOrder(int order);

    Engine::Vector3 initialPosition;
    Engine::Vector3 screenPoint;
    Engine::Vector3 offset;
    int initialSortingOrder = 0;
    EnvironmentStorage* environmentStorage = nullptr;
};

}  // namespace Game
