#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct PathFinderNextEventArgs;
struct PathFinderRefreshEventArgs;

// A colouring aid for building path grids: on the cells under its own object, a cell made
// tappable turns black and a cell being reset turns white.
class PathFinderTest : public Engine::Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    void OnNexted(void* sender, const PathFinderNextEventArgs& e);
    void OnRefreshed(void* sender, const PathFinderRefreshEventArgs& e);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
