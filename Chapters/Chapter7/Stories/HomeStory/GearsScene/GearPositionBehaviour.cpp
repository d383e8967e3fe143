/*
 * Lays out the slots of the gear board. The creator rounds its size to whole columns and rows,
 * spreads the grid evenly around its own position and instantiates a slot object per cell, working
 * up from the bottom-left corner. The corners are cached on first use and shared by slot creation
 * and by callers asking for the board's bounds, so both work from the same rectangle.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/GearPositionBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Game {

void GearPositionBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GearPositionBehaviour>("GearPositionBehaviour");
}

int GearPositionCreatorBehaviour::Columns() const { return std::max(0, static_cast<int>(std::lround(size.x))); }
int GearPositionCreatorBehaviour::Rows() const { return std::max(0, static_cast<int>(std::lround(size.y))); }

const std::vector<Engine::Vector3>& GearPositionCreatorBehaviour::Corners() const {
    if (corners.empty()) {
        const Engine::Vector3 centre = GetTransform().Position();
        // Half the distance between the outermost slot centres, hence the minus one: 3 columns
        // with a step of 2 give hx = 2 and slots at -2, 0 and 2 from the centre. The corners are
        // therefore centres of corner slots, not the outer edge of the board.
        const float hx = 0.5f * stepSize * static_cast<float>(Columns() - 1);
        const float hy = 0.5f * stepSize * static_cast<float>(Rows() - 1);
        corners = {centre + Engine::Vector3{-hx, -hy, 0}, centre + Engine::Vector3{hx, -hy, 0},
                   centre + Engine::Vector3{hx, hy, 0}, centre + Engine::Vector3{-hx, hy, 0}};
    }
    return corners;
}

std::vector<std::vector<GearPositionBehaviour*>> GearPositionCreatorBehaviour::CreateGearPositions() {
    std::vector<std::vector<GearPositionBehaviour*>> positions;
    if (!gearPositionTemplate) {
        Engine::Log::Warning("'{0}' has no slot template; the gear board has no slots.", GetGameObject().Name());
        return positions;
    }
    const Engine::Vector3 bottomLeft = BottomLeft();
    // Columns form the outer vector, so lookups must go [x][y]. Sizes that round to zero or below
    // give no slots.
    positions.assign(static_cast<size_t>(Columns()), std::vector<GearPositionBehaviour*>(static_cast<size_t>(Rows()), nullptr));
    for (int x = 0; x < Columns(); ++x) {
        for (int y = 0; y < Rows(); ++y) {
            const Engine::Vector3 at = bottomLeft + Engine::Vector3{stepSize * x, stepSize * y, 0};
            auto& object = Engine::Instantiate(*gearPositionTemplate, &GetGameObject(), at, Engine::Quaternion::Identity());
            auto* slot = object.GetComponent<GearPositionBehaviour>();
            // A template without the component still yields a usable slot.
            if (!slot) slot = &object.AddComponent<GearPositionBehaviour>();
            slot->X = x;
            slot->Y = y;
            positions[static_cast<size_t>(x)][static_cast<size_t>(y)] = slot;
        }
    }
    return positions;
}

void GearPositionCreatorBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<GearPositionCreatorBehaviour>("GearPositionCreatorBehaviour")
        .Field("gearPositionTemplate", &GearPositionCreatorBehaviour::gearPositionTemplate)
        .Field("size", &GearPositionCreatorBehaviour::size)
        .Field("stepSize", &GearPositionCreatorBehaviour::stepSize);
}

}  // namespace Game
