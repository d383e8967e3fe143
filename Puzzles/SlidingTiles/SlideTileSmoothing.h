#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// A tile of the sliding-tile board: it glides towards its target cell and is shown green while
// that target is its home. The empty block neither glides nor changes colour.
class SlideTileSmoothing : public Engine::Component {
public:
    static constexpr float smoothParam = 10;

    // Set per scene object.
    bool isEmptyBlock = false;
    // Both taken from the tile's position when it is created: the authored layout is the solution.
    Engine::Vector3 targetPosition;
    Engine::Vector3 correctPosition;

    bool IsHome() const { return correctPosition == targetPosition; }

    void OnCreate() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
