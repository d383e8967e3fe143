#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

class HanoiBlock;

// The Tower of Hanoi: solved whenever a move leaves the first bar without a block.
class HanoiTowerRoot : public Engine::Component {
public:
    // The first one is the starting bar.
    std::vector<Engine::Handle<Engine::GameObject>> bars;
    std::vector<Engine::Handle<HanoiBlock>> blocks;

    // Raised (sender: this root) after every move that leaves the first bar empty.
    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnBlockMoved();

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
