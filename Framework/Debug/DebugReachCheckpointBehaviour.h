#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A developer shortcut: a press on its collider reaches the story's "DebugCheckpoint".
class DebugReachCheckpointBehaviour : public Engine::Component {
public:
    static constexpr const char* DebugCheckpointName = "DebugCheckpoint";

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
