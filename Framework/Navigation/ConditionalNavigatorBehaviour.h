#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A hotspot that moves to a room scene of the current room once a checkpoint is reached. It
// applies none of the navigation guard's checks.
class ConditionalNavigatorBehaviour : public Engine::Component {
public:
    static constexpr const char* NoConditionWarning = "Using conditional navigator without a specified condition.";

    // Editor fields: a room-scene name of the current room, and a checkpoint name of the story
    // (empty: always moves, with a warning).
    std::string targetSceneName;
    std::string checkpointReached;

    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Move() const;
};

}  // namespace Game
