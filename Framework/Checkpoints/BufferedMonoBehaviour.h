#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Base of scene behaviours whose start is deferred until the state copy that holds them is shown
// by a buffered checkpoint puzzle. Derived behaviours do in BufferedOnStart what they must do when
// they appear, and nothing visible in their own first-frame step (which may run earlier, while
// the copy waits in the buffer). BufferedOnStart runs at most once.
class BufferedMonoBehaviour : public Engine::Component {
public:
    // BufferedOnStart has been called.
    bool HasStarted() const { return hasStarted; }

    // Marks the behaviour started, then calls BufferedOnStart; nothing once started.
    void TriggerOnStart();

    // The deferred start. Overrides never call the base (it is empty).
    virtual void BufferedOnStart() {}

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool hasStarted = false;
};

}  // namespace Game
