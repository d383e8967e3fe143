#pragma once

#include "Engine/Core/Vector.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class AreaEffector2D;
class Collider2D;
class Rigidbody2D;

// The Box2D side of the physics: one simulated body per live rigid body, and a static body for
// each object whose solid colliders have no rigid body (walls, resting pieces). Each Step first
// mirrors the scene into the simulation (new, changed and removed bodies and shapes, body type,
// gravity scale, mass, fixed rotation, velocity, and every placement changed by code as a
// teleport), then advances it in fixed sub-steps with the area effectors' forces, writing the
// bodies' placement and velocity back to the scene after each sub-step. Trigger colliders are not
// simulated (the trigger pass handles them). With no live rigid body nothing is simulated.
class BodySimulation {
public:
    struct Contact {
        Collider2D* a;
        Collider2D* b;
    };

    BodySimulation();
    ~BodySimulation();
    BodySimulation(const BodySimulation&) = delete;
    BodySimulation& operator=(const BodySimulation&) = delete;

    // `bodies`, `colliders` and `effectors` are the live ones. Pairs of solid colliders that
    // came into contact during the step are appended to `contacts`.
    void Step(float deltaTime, Vector2 gravity, const std::vector<Rigidbody2D*>& bodies,
              const std::vector<Collider2D*>& colliders, const std::vector<AreaEffector2D*>& effectors,
              std::vector<Contact>& contacts);

    // Number of simulated bodies, static ones included (tests).
    size_t BodyCount() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Engine
