/*
 * Draws one side of a chain and animates it. Initialize places a straight line parallel to the two
 * slots' centre line, and Rotate then leaves the line where it is and shifts its texture, turning
 * the optional sprite by the same angle. Without a line renderer the drawing steps are skipped.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GearsScene/LinkBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/LineRenderer.h"

#include <numbers>

namespace Game {

void LinkBehaviour::Initialize(const Engine::Vector3& source, const Engine::Vector3& dest) {
    const Engine::Vector3 v = dest - source;
    const float length = Engine::Vector2{v.x, v.y}.Magnitude();
    // Unit normal to the left of the direction of travel: v = (3, 4) gives (-0.8, 0.6). Swapping
    // source and dest puts the line on the opposite side. Coinciding points give no offset instead
    // of a division by zero.
    const Engine::Vector3 n = length > 0 ? Engine::Vector3{-v.y / length, v.x / length, 0} : Engine::Vector3{};
    perpendicular = n * radius;
    const Engine::Vector3 start = GetTransform().Position() + perpendicular;
    const Engine::Vector3 end = start + v;
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        line->SetUseWorldSpace(true);
        line->SetPositions({{start.x, start.y, -1}, {end.x, end.y, -1}});
    }
}

void LinkBehaviour::Rotate(float angle) {
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        auto& material = line->GetMaterial();
        // Arc length for an angle in degrees: radius 0.5 and 90 degrees give about 0.785.
        const float arc = radius * 2 * std::numbers::pi_v<float> * angle / 360;
        material.SetFloat(TilingParameter, material.GetFloat(TilingParameter) + speedMultiplier * arc);
    }
    if (auto* picture = sprite.Get()) picture->GetTransform().Rotate(Engine::Vector3{0, 0, angle});
}

void LinkBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<LinkBehaviour>("LinkBehaviour")
        .Field("radius", &LinkBehaviour::radius)
        .Field("speedMultiplier", &LinkBehaviour::speedMultiplier)
        .Field("sprite", &LinkBehaviour::sprite);
}

}  // namespace Game
