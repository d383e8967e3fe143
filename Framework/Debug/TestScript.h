#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A probe for checking that a scene's components come alive: it logs when it is created and
// before its first frame, and does nothing else.
class TestScript : public Engine::Component {
public:
    static constexpr const char* CreatedMessage = "TestScript: created.";
    static constexpr const char* StartedMessage = "TestScript: before the first frame.";

    void OnCreate() override;
    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
