/*
 * Holds the camera arithmetic of a pointer drag. The main camera is looked up on each call, and
 * Follow relies on the depth and offset left by a successful Begin.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Common/ScreenDrag.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"

#include <algorithm>

namespace Game {

bool ScreenDrag::Begin(const Engine::Transform& transform, Engine::Vector2 pointer) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    screenDepth = camera->WorldToScreenPoint(transform.Position()).z;
    // PointerWorld reads screenDepth, so the depth must be set before the offset is taken.
    offset = transform.Position() - PointerWorld(pointer);
    active = true;
    return true;
}

Engine::Vector3 ScreenDrag::PointerWorld(Engine::Vector2 pointer) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, screenDepth});
}

Engine::Vector3 ScreenDrag::Follow(Engine::Vector2 pointer, const Engine::Vector3& min, const Engine::Vector3& max) const {
    const Engine::Vector3 wanted = PointerWorld(pointer) + offset;
    const auto clamp = [](float value, float a, float b) {
        // Limits 3 and -2 become the range -2 to 3, so a wanted 5 gives 3.
        return Engine::Mathf::Clamp(value, std::min(a, b), std::max(a, b));
    };
    return {clamp(wanted.x, min.x, max.x), clamp(wanted.y, min.y, max.y), clamp(wanted.z, min.z, max.z)};
}

}  // namespace Game
