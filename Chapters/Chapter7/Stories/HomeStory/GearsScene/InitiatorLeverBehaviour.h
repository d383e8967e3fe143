#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"
#include "Engine/Platform/Event.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct RootGearRotationEventArgs : Engine::EventArgs {
    float AngleDelta = 0;
};

// The crank that drives the gear board's root: dragged around its centre it turns clockwise only,
// raising ValueChanged with the angle of every drag step.
class InitiatorLeverBehaviour : public Engine::Component {
public:
    bool IsRotateable = true;

    Engine::Event<RootGearRotationEventArgs> ValueChanged;

    float Value() const { return currentAngle; }
    // Turns the crank to that angle, raising ValueChanged with the difference.
    void SetValue(float value);

    void OnStart() override { Raise(0); }
    void OnPointerDown() override;
    void OnPointerHeld() override;
    void OnPointerUp() override { isRotating = false; }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Raise(float delta);
    Engine::Vector2 RayToPointer(bool& found) const;
    void Turn(float angle);

    Engine::Vector2 initialRay;
    bool isRotating = false;
    float currentAngle = 0;
};

}  // namespace Game
