#pragma once

#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/Gears/GearGraph.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class GearPositionBehaviour;

// One gear of the gear board: it meshes within its connection radius, keeps other gears out of
// its collision radius (both in grid steps) and, while draggable, follows the pointer inside the
// board's drag box.
class GearBehaviour : public Engine::Component, public Chapters::Chapter7::Stories::HomeStory::GearsScene::Gears::GearNode {
public:
    float collisionRadius = 0;
    float connectionRadius = 0;
    // The picture, scaled by the grid step.
    Engine::Handle<Engine::GameObject> sprite;

    Engine::Vector3 Min;
    Engine::Vector3 Max;
    bool IsDraggable = true;
    bool isTarget = false;
    float TargetDirection = 1;
    GearPositionBehaviour* Position = nullptr;

    Engine::Event<Engine::EventArgs> StartedDragging;
    Engine::Event<Engine::EventArgs> StoppedDragging;

    bool IsTarget() const override { return isTarget; }
    float ConnectionRadius() const override { return connectionRadius * stepSize; }
    float CollisionRadius() const { return collisionRadius * stepSize; }
    std::string NodeName() const override;

    float StepSize() const { return stepSize; }
    // Stores the step and scales the picture by it.
    void SetStepSize(float value);

    // Turns the gear about the screen axis.
    void Rotate(float angle);
    void ChangePosition(GearPositionBehaviour& slot);

    void OnStart() override;
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float stepSize = 1;
    bool isDragging = false;
};

}  // namespace Game
