/*
 * Passes the shared type registry to RegisterType of each component type in turn, leaving names
 * and fields to the types; a further type of this layer needs its own call here.
 */
#include "Engine/Input/InputTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/AreaEffector2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/Camera.h"

namespace Engine {

void RegisterInputTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    Camera::RegisterType(registry);
    Collider2D::RegisterType(registry);
    BoxCollider2D::RegisterType(registry);
    CircleCollider2D::RegisterType(registry);
    Rigidbody2D::RegisterType(registry);
    AreaEffector2D::RegisterType(registry);
}

}  // namespace Engine
