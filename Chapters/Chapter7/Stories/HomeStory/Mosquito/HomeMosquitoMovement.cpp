/*
 * Moves a mosquito round a repeating curve. Start-up copies the positions of the point objects,
 * and each update places the mosquito at the elapsed share of flightTime. A pointer release raises
 * Buzzed for listeners and leaves the flight running until StopFlying is called.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/HomeMosquitoMovement.h"

#include "Chapters/Chapter7/Stories/HomeStory/Mosquito/BezierPath.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"

namespace Game {

void HomeMosquitoMovement::OnStart() {
    pointPositions.clear();
    // Positions are copied once, so moving a point later does not bend the path; an empty handle
    // just leaves the curve one control point fewer.
    for (auto& point : points) {
        if (auto* object = point.Get()) {
            const auto position = object->GetTransform().Position();
            pointPositions.push_back({position.x, position.y});
        }
    }
}

void HomeMosquitoMovement::OnUpdate() {
    if (!canFly || pointPositions.empty()) return;
    // Testing before this frame's time is added keeps t within 0 to 1: with flightTime 4, 3.9
    // gives 0.975, while 4.1 restarts at 0.
    if (elapsedTime > flightTime) elapsedTime = 0;
    // A loop of no time stays on the first point.
    const float t = flightTime > 0 ? elapsedTime / flightTime : 0;
    const auto point = BezierPoint(pointPositions, t);
    auto& transform = GetTransform();
    // The curve is flat, so the depth is kept.
    transform.SetPosition({point.x, point.y, transform.Position().z});
    elapsedTime += Engine::Clock::DeltaTime();
}

void HomeMosquitoMovement::OnPointerUpAsButton() {
    if (Buzzed.HandlerCount() > 0) Buzzed.Raise(this, Engine::EventArgs{});
}

void HomeMosquitoMovement::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMosquitoMovement>("HomeMosquitoMovement")
        .Field("points", &HomeMosquitoMovement::points)
        .Field("flightTime", &HomeMosquitoMovement::flightTime)
        .Field("envKey", &HomeMosquitoMovement::envKey)
        .Method("StopFlying", &HomeMosquitoMovement::StopFlying);
}

}  // namespace Game
