#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// One half of a chain drawn between two chained slots of the gear board: a line beside the line
// between the slot centres, whose texture moves by the arc the chain travels.
class LinkBehaviour : public Engine::Component {
public:
    static constexpr const char* TilingParameter = "_Tiling";

    // The chain's offset from the centre line.
    float radius = 0;
    float speedMultiplier = 1;
    // Turned with the chain; may be empty.
    Engine::Handle<Engine::GameObject> sprite;

    void Initialize(const Engine::Vector3& source, const Engine::Vector3& dest);
    void Rotate(float angle);

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector3 perpendicular;
};

}  // namespace Game
