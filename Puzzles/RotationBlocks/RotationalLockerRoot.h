#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

// The rotational locker: solved when every ring under `blocks` is turned to one of its accepted
// counts; tested after each turn of any ring.
class RotationalLockerRoot : public Engine::Component {
public:
    // The parent of the rings.
    Engine::Handle<Engine::GameObject> blocks;

    // Raised (sender: this root) after every turn that leaves the locker solved.
    Engine::Event<Engine::EventArgs> Completed;

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnRotated();

    Engine::SubscriptionBag subscriptions;
};

}  // namespace Game
