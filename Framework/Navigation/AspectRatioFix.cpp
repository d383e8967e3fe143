/*
 * Sets the orthographic size of the camera on its own object, at start and again on every update,
 * so a changed screen size is picked up without any event. The size comes from the current screen
 * dimensions and the editor fields; without a camera nothing is written.
 */
#include "Framework/Navigation/AspectRatioFix.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"

namespace Game {

void AspectRatioFix::OnStart() {
    mainCamera = GetComponent<Engine::Camera>();
    if (!mainCamera) {
        Engine::Log::Warning("AspectRatioFix on \"{0}\" has no Camera to fit.", GetGameObject().Name());
    }
    Apply();
}

void AspectRatioFix::OnUpdate() { Apply(); }

void AspectRatioFix::Apply() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = GetFittingOrtographicSize();
}

float AspectRatioFix::GetFittingOrtographicSize() const {
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    // Returning the present size makes Apply write back what is already there, and keeps a zero
    // width or height out of the divisions below.
    if (width <= 0 || height <= 0) {
        const Engine::Camera* camera = mainCamera.Get();
        return camera ? camera->orthographicSize : AspectRatio.y * static_cast<float>(PixelDensity) / 200.0f;
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float density = static_cast<float>(PixelDensity);
    // With the defaults (16, 8, 160), a 1024x768 screen has ratio 1.33, below 2, and gets 16 * 768
    // * 160 / 1024 / 200 = 9.6; at ratio 2 or more the result stays at 8 * 160 / 200 = 6.4. Both
    // formulas agree at exactly 2, so the size does not jump there.
    if (w / h < AspectRatio.x / AspectRatio.y) return AspectRatio.x * h * density / w / 200.0f;
    return AspectRatio.y * density / 200.0f;
}

void AspectRatioFix::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<AspectRatioFix>("AspectRatioFix")
        .Field("AspectRatio", &AspectRatioFix::AspectRatio)
        .Field("PixelDensity", &AspectRatioFix::PixelDensity)
        .Field("showGizmo", &AspectRatioFix::showGizmo);
}

}  // namespace Game
