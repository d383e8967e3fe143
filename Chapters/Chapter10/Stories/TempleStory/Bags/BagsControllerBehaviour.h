#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class BagBehaviour;
struct Checkpoint;

// The bags: once every bag has taken its stored height ("BagsLoaded"), taps move one bag at a
// time; the end of a move that leaves every bag at its correct height reaches the checkpoint.
class BagsControllerBehaviour : public Engine::Component {
public:
    static constexpr const char* DependencyGroup = "BagsLoaded";

    struct BagData {
        Engine::Handle<BagBehaviour> Bag;
        int correctPosition = 0;
    };

    // Editor fields.
    std::string checkpointName;
    std::vector<BagData> bags;

    bool Solved() const { return solved; }
    bool HasWon() const;
    bool AreBagsMoving() const;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void DependenciesLoaded();
    void Bag_Clicked(BagBehaviour& bag);
    void Bag_FinishedMoving();
    bool CheckpointReached() const;

    bool solved = false;
    const Checkpoint* checkpoint = nullptr;
    Engine::Subscription loaded;
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
