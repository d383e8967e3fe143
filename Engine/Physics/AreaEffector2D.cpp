/*
 * Joins the physics world on creation and computes the effector's push: a unit direction from the
 * angle, turned with the object unless the global angle is used, times the magnitude.
 */
#include "Engine/Physics/AreaEffector2D.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Physics2D.h"

#include <cmath>

namespace Engine {

Vector2 AreaEffector2D::WorldForce() const {
    const float radians = forceAngle * Mathf::Deg2Rad;
    Vector3 direction(std::cos(radians), std::sin(radians), 0);
    if (!useGlobalAngle) {
        direction = GetTransform().TransformDirection(direction);
        // Dropping z shortens a direction tilted out of the plane, so it is normalized again to
        // keep the full magnitude.
        direction.z = 0;
        direction = direction.Normalized();
    }
    return Vector2(direction) * forceMagnitude;
}

void AreaEffector2D::OnCreate() { Physics2D::Current().Add(*this); }

void AreaEffector2D::RegisterType(TypeRegistry& registry) {
    registry.Register<AreaEffector2D>("AreaEffector2D")
        .Field("forceAngle", &AreaEffector2D::forceAngle)
        .Field("forceMagnitude", &AreaEffector2D::forceMagnitude)
        .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle);
}

}  // namespace Engine
