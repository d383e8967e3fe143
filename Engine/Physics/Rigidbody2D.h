#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector.h"

namespace Engine {

class TypeRegistry;

// Dynamic bodies are moved by the physics (gravity, forces, contacts); kinematic ones only by
// their velocity, unstopped by contacts; static ones not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A 2D rigid body simulated by the physics step, together with the colliders on its object and
// on descendants without a body of their own. The fields may change at any time; each physics
// step applies them. The object's transform is pushed into the simulation before each step (so
// setting it teleports the body) and the simulated placement is written back after it. Scene-file
// fields: "bodyType" ("Dynamic", "Kinematic", "Static"), "gravityScale", "mass", "fixedRotation",
// "velocity".
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    // Mass of a dynamic body (kilograms); the colliders' shapes spread it.
    float mass = 1;
    // The body never turns.
    bool fixedRotation = false;
    // World units per second; read back after every physics step.
    Vector2 velocity;

    // Simulated while enabled on an object active in the hierarchy.
    bool IsSimulated() const { return IsActiveAndEnabled(); }

    void OnCreate() override;

    static void RegisterType(TypeRegistry& registry);
};

}  // namespace Engine
