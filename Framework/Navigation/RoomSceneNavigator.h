#pragma once

#include "Engine/Core/Component.h"

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class IScene;

// A navigation arrow of the room interface; its button's click is bound to Navigate. The target
// is the neighbour the room interface gives it, or, when roomSceneName is set, that room scene of
// the current room (found before the first frame).
class RoomSceneNavigator : public Engine::Component {
public:
    // Editor field: a room-scene name of the current room; empty keeps the given target.
    std::string roomSceneName;

    const std::shared_ptr<IScene>& TargetScene() const { return targetScene; }
    void SetTarget(std::shared_ptr<IScene> target) { targetScene = std::move(target); }

    // Moves to the target unless the navigation guard refuses (all four checks).
    void Navigate();

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::shared_ptr<IScene> targetScene;
};

}  // namespace Game
