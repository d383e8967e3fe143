/*
 * Turns the pointer's screen position into world points for picking and dragging, and reads stored
 * positions back with a range check. Picking and dragging give nothing without a main camera,
 * while the range check then falls back to fixed bounds about the origin. An OffsetDrag needs
 * Begin before Target, which reuses the depth and offset taken at the press.
 */
#include "Puzzles/Common/PointerDrag.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Render/Camera.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

#include <cmath>

#include <string>
#include <vector>

namespace Game {

std::optional<Engine::Vector3> PointerWorldPoint(float depth) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return std::nullopt;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

Engine::Collider2D* ColliderUnderPointer() {
    const auto origin = PointerWorldPoint(0);
    if (!origin) return nullptr;
    return Engine::Physics2D::OverlapPoint({origin->x, origin->y});
}

void OffsetDrag::Begin(const Engine::Transform& piece) {
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    // Later pointer points are taken at this same depth, so the piece moves in its own plane and
    // does not jump at the press.
    screenPoint = camera->WorldToScreenPoint(piece.Position());
    if (const auto pointer = PointerWorldPoint(screenPoint.z)) offset = piece.Position() - *pointer;
}

std::optional<Engine::Vector3> OffsetDrag::Target() const {
    const auto pointer = PointerWorldPoint(screenPoint.z);
    if (!pointer) return std::nullopt;
    return *pointer + offset;
}

std::optional<Engine::Vector3> ReadStoredPosition(const EnvironmentStorage* storage, const std::string& key,
                                                  char separator) {
    constexpr float WidestAspect = 2.2f, DepthLimit = 1000;
    const auto* camera = Engine::Camera::Main();
    const Engine::Vector3 centre = camera ? camera->GetTransform().Position() : Engine::Vector3{};
    // The absolute value keeps each lower bound below its upper one when the camera's size is
    // negative.
    const float halfHeight = std::fabs(camera ? camera->orthographicSize : 5.0f);
    // With a half height of 5 the widest view reaches 5 * 2.2 = 11 to each side; one more half
    // height makes reachX 16, and reachY is 10.
    const float reachX = halfHeight * (WidestAspect + 1), reachY = halfHeight * 2;
    return StoredValue::Parsed<Engine::Vector3>(storage, key, [&](std::string_view text) -> std::optional<Engine::Vector3> {
        const auto parts = StoredValue::Split(text, separator);
        if (parts.size() != 3) return std::nullopt;
        const auto x = StoredValue::ParseDecimal(parts[0], centre.x - reachX, centre.x + reachX);
        const auto y = StoredValue::ParseDecimal(parts[1], centre.y - reachY, centre.y + reachY);
        const auto z = StoredValue::ParseDecimal(parts[2], -DepthLimit, DepthLimit);
        // One rejected number rejects the whole position, so a piece is not restored on some axes
        // only.
        if (!x || !y || !z) return std::nullopt;
        return Engine::Vector3{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*z)};
    });
}

}  // namespace Game
