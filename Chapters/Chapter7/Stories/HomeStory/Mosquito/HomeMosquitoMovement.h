#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}  // namespace Engine

namespace Game {

// A mosquito flying loops along one Bézier curve through its control points.
class HomeMosquitoMovement : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::GameObject>> points;
    float flightTime = 4;
    std::string envKey;

    // Raised when the pointer is released over the mosquito.
    Engine::Event<Engine::EventArgs> Buzzed;

    const std::string& EnvKey() const { return envKey; }
    bool CanFly() const { return canFly; }
    // Animation event; also the frog's catch.
    void StopFlying() { canFly = false; }

    void OnStart() override;
    void OnUpdate() override;
    void OnPointerUpAsButton() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Vector2> pointPositions;
    float elapsedTime = 0;
    bool canFly = true;
};

}  // namespace Game
