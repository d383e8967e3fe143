#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"

namespace Engine {

class TypeRegistry;

// Pushes every dynamic body whose colliders overlap a collider of this object (usually a trigger)
// with a constant force, applied at the body's centre of mass in every physics step. The
// direction is `forceAngle` degrees counter-clockwise from the x axis, measured in the object's
// own rotation unless `useGlobalAngle`. Scene-file fields: "forceAngle", "forceMagnitude",
// "useGlobalAngle".
class AreaEffector2D : public Component {
public:
    float forceAngle = 0;
    float forceMagnitude = 0;
    bool useGlobalAngle = false;

    // The force in world space for the object's present rotation.
    Vector2 WorldForce() const;

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);
};

}  // namespace Engine
