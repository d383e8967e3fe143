#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"
#include "Framework/Checkpoints/BufferedMonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class DependencyManager;
class PedestalItemBehaviour;
struct Checkpoint;

// The shrine's pedestals: once every item stands on its stored pedestal ("PedestalItemsLoaded"),
// items are dragged between pedestals; a drop near a pedestal swaps the two items, and every
// pedestal holding its correct item reaches the checkpoint and locks the items.
class PedestalItemsControllerBehaviour : public BufferedMonoBehaviour {
public:
    static constexpr const char* DependencyGroup = "PedestalItemsLoaded";

    struct PositionData {
        Engine::ObjectHandle position;
        Engine::Handle<PedestalItemBehaviour> correctItem;
    };

    // Editor fields.
    float snapEps = 0;
    std::string checkpointName;
    std::vector<PositionData> positions;

    const std::vector<Engine::Handle<PedestalItemBehaviour>>& Items() const { return items; }

    // Every pedestal's first child is its correct item (an empty pedestal is not).
    bool IsSolved() const;
    // When solved: locks the items and reaches the checkpoint unless it is reached already.
    void CheckWin();

    void BufferedOnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void ComputePositions();
    // The handler of the group's Completed.
    void Dependency_Completed();
    void UnderstandInitialState();
    void Item_TriedToMove(PedestalItemBehaviour& item);
    bool CheckpointReached() const;

    std::vector<Engine::Handle<PedestalItemBehaviour>> items;
    const Checkpoint* checkpoint = nullptr;
    std::shared_ptr<DependencyManager> group;
    Engine::Subscription loaded;
    Engine::SubscriptionBag itemSubscriptions;
};

}  // namespace Game
