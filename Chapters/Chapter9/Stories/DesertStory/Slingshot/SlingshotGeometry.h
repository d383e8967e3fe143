#pragma once

#include "Engine/Core/Vector.h"

namespace Game {

// The geometry of aiming and shooting the slingshot: the pouch placed between two corners by the
// two bar values, the launch speed from the pull (rest point minus pouch), the rock's ballistic
// flight from the rest point and the pouch's snap forward during the launch.
struct SlingshotGeometry {
    Engine::Vector3 minSlingshotPos;
    Engine::Vector3 maxSlingshotPos;
    float maxSpeed = 0;
    float gravity = 0;
    float slingshotTime = 0;

    // (min.x + Δ.x·p, min.y + Δ.y·q, z).
    Engine::Vector3 ComputeSlingshotPosition(float p, float q, float z) const;
    // The pull's direction × maxSpeed × |pull| ÷ |Δ| (at most 1; 0 when Δ is zero).
    Engine::Vector3 InitialSpeed(const Engine::Vector3& pull) const;
    // Where the rock is t seconds after leaving the rest point `source + pull`.
    Engine::Vector3 FlyingTrajectory(const Engine::Vector3& pull, const Engine::Vector3& source, float t) const;
    // Where the pouch is t seconds into the launch: from `source` (t = 0) to the rest point
    // (t = slingshotTime), arriving with the launch speed.
    Engine::Vector3 SlingshotTrajectory(const Engine::Vector3& pull, const Engine::Vector3& source, float t) const;
};

}  // namespace Game
