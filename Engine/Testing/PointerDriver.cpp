/*
 * Plays the part of a user in tests by pushing pointer and key events into Input. World points and
 * named objects are first turned into screen points, and all of them end in the same press, move
 * and release calls. Those single calls don't advance the world, so the caller steps it, while
 * taps and drags do their own stepping. The last pointer position is remembered for a release
 * without a point.
 */
#include "Engine/Testing/PointerDriver.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Testing/TestWorld.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <string>

namespace Engine::Testing {

PointerDriver::PointerDriver(TestWorld& world) : world(world) { RegisterInputTypes(); }

Camera& PointerDriver::CreateMainCamera(float orthographicSize) {
    GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(Vector3(0, 0, -10));
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

void PointerDriver::PressAt(Vector2 screenPoint) {
    lastPosition = screenPoint;
    Input::Push(InputEvent::PointerDown(screenPoint));
}

void PointerDriver::MoveTo(Vector2 screenPoint) {
    lastPosition = screenPoint;
    Input::Push(InputEvent::PointerMove(screenPoint));
}

void PointerDriver::ReleaseAt(Vector2 screenPoint) {
    lastPosition = screenPoint;
    Input::Push(InputEvent::PointerUp(screenPoint));
}

// Releases where the pointer was last pressed, moved or released; Leave() doesn't change that
// position.
void PointerDriver::Release() { ReleaseAt(lastPosition); }

void PointerDriver::Leave() { Input::Push(InputEvent::PointerLeave()); }

void PointerDriver::PressAtWorld(const Vector3& worldPoint) { PressAt(ToScreen(worldPoint)); }

void PointerDriver::MoveToWorld(const Vector3& worldPoint) { MoveTo(ToScreen(worldPoint)); }

void PointerDriver::ReleaseAtWorld(const Vector3& worldPoint) { ReleaseAt(ToScreen(worldPoint)); }

void PointerDriver::Hold(int frames) { world.Step(frames); }

// Steps after the press and again after the release, so the two are handled in separate steps and
// their effects have run on return.
void PointerDriver::TapAt(Vector2 screenPoint) {
    PressAt(screenPoint);
    world.Step();
    ReleaseAt(screenPoint);
    world.Step();
}

// Converts the point once, so press and release share a screen position even if the camera moves
// during the step between them.
void PointerDriver::TapAtWorld(const Vector3& worldPoint) { TapAt(ToScreen(worldPoint)); }

// Taps the centre of the object's first live collider. True means the tap was sent, not that the
// object received it: something in front may take it.
bool PointerDriver::Tap(std::string_view objectName) {
    GameObject* object = World::Current().Find(objectName);
    if (!object) {
        Log::Error("Cannot tap {0}: no active object of that name", std::string(objectName));
        return false;
    }
    const auto colliders = object->GetComponents<Collider2D>();
    const auto live = std::find_if(colliders.begin(), colliders.end(), [](Collider2D* c) { return c->IsActiveAndEnabled(); });
    if (live == colliders.end()) {
        Log::Error("Cannot tap {0}: it has no enabled collider", std::string(objectName));
        return false;
    }
    // Checked here because ToScreen would otherwise return its fallback point and the tap would
    // land there.
    if (!Camera::Main()) {
        Log::Error("Cannot tap {0}: there is no main camera", std::string(objectName));
        return false;
    }
    const Bounds bounds = (*live)->GetBounds();
    TapAtWorld(bounds.center);
    return true;
}

bool PointerDriver::TapUi(std::string_view objectName) {
    const GameObject* object = World::Current().Find(objectName);
    if (!object) {
        Log::Error("Cannot tap {0}: no active object of that name", std::string(objectName));
        return false;
    }
    return TapUi(*object);
}

// Uses the centre of the element's screen rectangle directly, so no camera is needed.
bool PointerDriver::TapUi(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        Log::Error("Cannot tap {0}: it has no RectTransform", object.Name());
        return false;
    }
    TapAt(rect->ScreenRect().Center());
    return true;
}

// Takes count + 2 world steps: one for the press, one for each move and one for the release. With
// 4 steps from x 0 to x 8 the pointer visits 2, 4, 6 and 8.
void PointerDriver::DragWorld(const Vector3& from, const Vector3& to, int steps) {
    PressAtWorld(from);
    world.Step();
    // At least one move, which also keeps the division below from having a zero divisor.
    const int count = std::max(steps, 1);
    for (int i = 1; i <= count; ++i) {
        MoveToWorld(Vector3::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(count)));
        world.Step();
    }
    ReleaseAtWorld(to);
    world.Step();
}

// Pushes both events with no world step between them; use KeyDown and KeyUp with steps between to
// hold a key.
void PointerDriver::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void PointerDriver::KeyDown(Key key) { Input::Push(InputEvent::KeyDown(key)); }

void PointerDriver::KeyUp(Key key) { Input::Push(InputEvent::KeyUp(key)); }

Vector2 PointerDriver::ToScreen(const Vector3& worldPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        Log::Error("Cannot find the screen point of a world point: there is no main camera");
        return {};
    }
    return Vector2(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace Engine::Testing
