/*
 * Does the slingshot's arithmetic: bar values to pouch position, pull to launch speed, and
 * position over time for the swing and the free flight after it.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Slingshot/SlingshotGeometry.h"

#include "Chapters/Chapter9/Stories/DesertStory/Common/DesertMotion.h"
#include "Engine/Core/Mathf.h"

namespace Game {

Engine::Vector3 SlingshotGeometry::ComputeSlingshotPosition(float p, float q, float z) const {
    const Engine::Vector3 delta = maxSlingshotPos - minSlingshotPos;
    return {minSlingshotPos.x + delta.x * p, minSlingshotPos.y + delta.y * q, z};
}

Engine::Vector3 SlingshotGeometry::InitialSpeed(const Engine::Vector3& pull) const {
    const float range = (maxSlingshotPos - minSlingshotPos).Magnitude();
    const float length = pull.Magnitude();
    if (range <= 0 || length <= 0) return {};
    // The launch speed grows with the pull up to `maxSpeed`: range 4, length 2 and `maxSpeed` 10
    // give k = 0.5 and a speed of 5.
    const float k = Engine::Mathf::Clamp01(length / range);
    return pull * (maxSpeed * k / length);
}

Engine::Vector3 SlingshotGeometry::FlyingTrajectory(const Engine::Vector3& pull, const Engine::Vector3& source,
                                                    float t) const {
    const Engine::Vector3 v = InitialSpeed(pull);
    return source + pull + Engine::Vector3{v.x * t, v.y * t - 0.5f * gravity * t * t, 0};
}

Engine::Vector3 SlingshotGeometry::SlingshotTrajectory(const Engine::Vector3& pull, const Engine::Vector3& source,
                                                       float t) const {
    const float s = DesertMotion::Progress(t, slingshotTime);
    const Engine::Vector3 v = InitialSpeed(pull);
    // These starting rates make s = 1 land exactly on source + pull, where FlyingTrajectory
    // begins: pull 3 and v 4 give 2 + 0.5 * 2 = 3.
    const float ax = 2 * pull.x - v.x;
    const float ay = 2 * pull.y - v.y;
    return source + Engine::Vector3{ax * s + 0.5f * (v.x - ax) * s * s, ay * s + 0.5f * (v.y - ay) * s * s, 0};
}

}  // namespace Game
