/*
 * Converts between screen pixels and world units for orthographic cameras and finds the main
 * camera. The screen size and the camera list are both stored in the current world, so a change of
 * world changes both. A camera enters the list in OnCreate, and Main filters the list at each
 * call. The two conversions are inverses of each other as long as the screen has an area and the
 * camera's size is not 0.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* MainCameraTag = "MainCamera";

// Guards the divisions by height, since SetSize keeps zero as given.
bool ScreenHasArea(const detail::ScreenSize& screen) { return screen.width > 0 && screen.height > 0; }

}  // namespace

int Screen::Width() { return World::Current().System<detail::ScreenSize>().width; }

int Screen::Height() { return World::Current().System<detail::ScreenSize>().height; }

void Screen::SetSize(int width, int height) {
    auto& screen = World::Current().System<detail::ScreenSize>();
    screen.width = width;
    screen.height = height;
}

Camera* Camera::Main() {
    auto& list = World::Current().System<detail::CameraList>().cameras;
    Camera* main = nullptr;
    list.ForEach([&main](Camera& camera) {
        // Enabled state and tag are tested at lookup, so a camera that is switched off or retagged
        // needs no update of the list.
        if (camera.IsActiveAndEnabled() && camera.GetGameObject().CompareTag(MainCameraTag)) main = &camera;
        // Returning true goes on to the next camera; the first match ends the walk.
        return main == nullptr;
    });
    return main;
}

float Camera::Aspect() const {
    const auto& screen = World::Current().System<detail::ScreenSize>();
    if (!ScreenHasArea(screen)) return 1.0f;
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const auto& screen = World::Current().System<detail::ScreenSize>();
    Vector3 local{0, 0, screenPoint.z};
    if (ScreenHasArea(screen)) {
        // World units per pixel are the same on both axes: the visible height spans the screen.
        const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(screen.height);
        // Measured from the screen centre. At 1920 x 1080 and size 5 a pixel is 10 / 1080 units,
        // so the top right corner (1920, 1080) gives local x of about 8.89 and y of 5.
        local.x = (screenPoint.x - screen.width * 0.5f) * unitsPerPixel;
        local.y = (screenPoint.y - screen.height * 0.5f) * unitsPerPixel;
    }
    const Transform& transform = GetTransform();
    // Only rotation and position are applied; a scale on the camera's object does not change the
    // view.
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const auto& screen = World::Current().System<detail::ScreenSize>();
    const Transform& transform = GetTransform();
    // Undoes ScreenToWorldPoint in reverse order: first the position is taken off, then the
    // rotation.
    const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (worldPoint - transform.Position());
    Vector3 result{screen.width * 0.5f, screen.height * 0.5f, local.z};
    if (ScreenHasArea(screen) && orthographicSize != 0) {
        // At height 1080 and size 5 this is 108 pixels per unit, so a local y of 5 lands at 540 +
        // 540 = 1080, the top edge.
        const float pixelsPerUnit = static_cast<float>(screen.height) / (2.0f * orthographicSize);
        result.x += local.x * pixelsPerUnit;
        result.y += local.y * pixelsPerUnit;
    }
    return result;
}

void Camera::OnCreate() { World::Current().System<detail::CameraList>().cameras.Add(*this); }

void Camera::RegisterType(TypeRegistry& registry) {
    registry.Register<Camera>("Camera").Field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace Engine
