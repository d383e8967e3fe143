#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Input/InputEvent.h"

#include <string_view>

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Engine::Testing {

class TestWorld;

// Headless pointer and keys for tests, through the same input queue as the window backend.
// Event methods only queue: the events take effect in the next stepped frame. The methods that
// step frames say so. World points are converted through the main camera.
//
//     Engine::Testing::PointerDriver pointer(world);
//     pointer.CreateMainCamera();
//     EXPECT_TRUE(pointer.Tap("Padlock"));     // press, a frame, release, a frame
//     pointer.DragWorld({0, 0, 0}, {2, 1, 0});  // press, moves, release, a frame after each
class PointerDriver {
public:
    // Registers the input and physics component types (for scene files).
    explicit PointerDriver(TestWorld& world);

    // An active object "Main Camera" tagged "MainCamera" at (0, 0, -10) with an orthographic
    // camera of that size.
    Camera& CreateMainCamera(float orthographicSize = 5);

    void PressAt(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void ReleaseAt(Vector2 screenPoint);
    // Releases where the pointer is.
    void Release();
    // The pointer leaves the screen.
    void Leave();
    void PressAtWorld(const Vector3& worldPoint);
    void MoveToWorld(const Vector3& worldPoint);
    void ReleaseAtWorld(const Vector3& worldPoint);

    // Steps frames (with whatever is pressed staying pressed).
    void Hold(int frames = 1);
    // Press, one frame, release at the same point, one frame.
    void TapAt(Vector2 screenPoint);
    void TapAtWorld(const Vector3& worldPoint);
    // Taps the centre of the first live collider of the active object with that name or path.
    // False, with an error logged and nothing done, when there is no such object or collider, or
    // no main camera. The tap goes wherever a real one would: a collider in front takes it.
    bool Tap(std::string_view objectName);
    // Taps the centre of the screen rectangle of the active UI object with that name or path, or
    // of the object given (active or not). False, with an error logged and nothing done, when
    // there is no such object or it has no RectTransform.
    bool TapUi(std::string_view objectName);
    bool TapUi(const GameObject& object);
    // Press at `from`, then `steps` moves in even steps to `to`, then the release there; one
    // frame is stepped after each of these events.
    void DragWorld(const Vector3& from, const Vector3& to, int steps = 4);

    // The key goes down and up again: KeyDown is true during the next stepped frame.
    void PressKey(Key key);
    void KeyDown(Key key);
    void KeyUp(Key key);

    // The screen point of a world point through the main camera; (0, 0) with an error logged
    // when there is none.
    static Vector2 ToScreen(const Vector3& worldPoint);

private:
    TestWorld& world;
    Vector2 lastPosition;
};

}  // namespace Engine::Testing
