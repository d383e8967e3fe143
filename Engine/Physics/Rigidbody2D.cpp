/*
 * Joins the rigid body component to the engine: on creation it adds itself to the current world's
 * Physics2D, and its fields are registered by name.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Physics2D.h"

namespace Engine {

void Rigidbody2D::OnCreate() { Physics2D::Current().Add(*this); }

void Rigidbody2D::RegisterType(TypeRegistry& registry) {
    registry.RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                            {"Kinematic", RigidbodyType2D::Kinematic},
                                            {"Static", RigidbodyType2D::Static}});
    // Scene files use these names, so renaming one would leave existing scenes without a match.
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass)
        .Field("fixedRotation", &Rigidbody2D::fixedRotation)
        .Field("velocity", &Rigidbody2D::velocity);
}

}  // namespace Engine
