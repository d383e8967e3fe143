#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
class TypeRegistry;
}

namespace Game {

class GearBehaviour;

// One slot of the gear board's grid, and the gear standing on it.
class GearPositionBehaviour : public Engine::Component {
public:
    GearBehaviour* Gear = nullptr;
    int X = 0;
    int Y = 0;

    void ConnectGear(GearBehaviour& gear) { Gear = &gear; }
    void Disconnect() { Gear = nullptr; }

    static void RegisterType(Engine::TypeRegistry& registry);
};

// Builds the board's grid of slots around its own object, `stepSize` apart.
class GearPositionCreatorBehaviour : public Engine::Component {
public:
    std::shared_ptr<Engine::Template> gearPositionTemplate;
    // Columns and rows.
    Engine::Vector2 size{1, 1};
    float stepSize = 1;

    int Columns() const;
    int Rows() const;
    // The slots, indexed [x][y]; empty without a slot template.
    std::vector<std::vector<GearPositionBehaviour*>> CreateGearPositions();

    Engine::Vector3 BottomLeft() const { return Corners()[0]; }
    Engine::Vector3 TopRight() const { return Corners()[2]; }
    // Computed once, from the object's position at the first call.
    const std::vector<Engine::Vector3>& Corners() const;
    float StepSize() const { return stepSize; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    mutable std::vector<Engine::Vector3> corners;
};

}  // namespace Game
