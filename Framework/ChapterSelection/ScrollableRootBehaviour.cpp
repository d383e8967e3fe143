/*
 * Moves the wall along x between two ends worked out from its collider's width and the camera's
 * design width. A press records where the wall was grabbed, each held frame moves it part of the
 * way toward the pointer and measures its speed, and OnUpdate uses up that speed after the
 * release. The dragging flag keeps the glide from running while the wall is held. Drag and glide
 * both need the camera in ZOOMED_OUT and end when it leaves that state.
 */
#include "Framework/ChapterSelection/ScrollableRootBehaviour.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/Camera.h"
#include "Framework/ChapterSelection/PictureNavigatorCameraBehaviour.h"
#include "GameController/ChapterProgress/ChapterProgressService.h"

#include <algorithm>
#include <cmath>

namespace Game {

float ScrollableRootBehaviour::ColliderWidth() const {
    const Engine::BoxCollider2D* collider = boxCollider.Get();
    return collider ? collider->GetBounds().Size().x : 0.0f;
}

// With a collider 40 wide and a design width of 25.6 the ends are 12.8 - 20 = -7.2 and, in MaxX,
// 7.2: the wall may move to either side of x 0 by half of what it is wider than the design area.
float ScrollableRootBehaviour::MinX() const {
    const PictureNavigatorCameraBehaviour* camera = cameraBehaviour.Get();
    const float designWidth = camera ? camera->Width() : 0.0f;
    return designWidth * 0.5f - ColliderWidth() * 0.5f;
}

float ScrollableRootBehaviour::MaxX() const {
    const PictureNavigatorCameraBehaviour* camera = cameraBehaviour.Get();
    const float designWidth = camera ? camera->Width() : 0.0f;
    return ColliderWidth() * 0.5f - designWidth * 0.5f;
}

float ScrollableRootBehaviour::Scroll() const {
    return Engine::Mathf::InverseLerp(MinX(), MaxX(), GetTransform().Position().x);
}

void ScrollableRootBehaviour::SetScroll(float value) {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    position.x = Engine::Mathf::Lerp(MinX(), MaxX(), value);
    transform.SetPosition(position);
}

bool ScrollableRootBehaviour::CameraZoomedOut() const {
    const PictureNavigatorCameraBehaviour* camera = cameraBehaviour.Get();
    return camera && camera->state() == NavigatorState::ZOOMED_OUT;
}

Engine::Vector3 ScrollableRootBehaviour::PointerWorldPosition() const {
    const Engine::Vector3 wall = GetTransform().Position();
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the pointer counts as lying on the wall's own position, so a drag has
    // no offset and moves nothing.
    if (!camera) return wall;
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    // Measured from the camera, so a wall at z 0 seen from z -10 gives a depth of 10.
    const float depth = wall.z - camera->GetTransform().Position().z;
    Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = wall.z;
    return world;
}

void ScrollableRootBehaviour::OnStart() {
    boxCollider = GetComponent<Engine::BoxCollider2D>();
    if (!boxCollider) Engine::Log::Warning("The hub's wall \"{0}\" has no box collider.", GetGameObject().Name());
    if (!cameraBehaviour) Engine::Log::Warning("The hub's wall \"{0}\" has no hub camera.", GetGameObject().Name());
    // Needs the collider found above, since both ends of the range depend on its width.
    PlaceOnLastAvailableChapter();
}

void ScrollableRootBehaviour::PlaceOnLastAvailableChapter() {
    if (interestPoints.empty()) {
        Engine::Log::Warning("The hub's wall \"{0}\" has no interest points; it stays where it is.",
                             GetGameObject().Name());
        return;
    }
    const int last = ChapterProgressService::Instance().LastAvailableChapterIndex();
    const int count = static_cast<int>(interestPoints.size());
    // The empty list has already returned, so the upper limit is at least 0, as clamp requires.
    // With 5 points an index of 7 becomes 4 and -1 becomes 0.
    const int index = std::clamp(last, 0, count - 1);
    if (index != last) {
        Engine::Log::Warning("The hub's wall \"{0}\" has no interest point for chapter index {1}; using {2}.",
                             GetGameObject().Name(), last, index);
    }
    // Shifts the wall so that the point comes to x 0: with the wall at 2 and the point at 9 the
    // wall goes to -7, a move of -9. SetScroll then holds the result within the two ends.
    const float x = GetTransform().Position().x - interestPoints[static_cast<size_t>(index)].x;
    SetScroll(Engine::Mathf::InverseLerp(MinX(), MaxX(), x));
}

void ScrollableRootBehaviour::OnPointerDown() {
    if (!CameraZoomedOut()) return;
    dragging = true;
    clickPosition = PointerWorldPosition();
    // Kept for the whole drag, so the wall heads for the place where the grabbed spot is under the
    // pointer instead of jumping its origin there.
    initialClickOffset = clickPosition - GetTransform().Position();
}

void ScrollableRootBehaviour::OnPointerHeld() {
    if (!dragging) return;
    // A zoom that begins during the press ends the drag for good; moving the wall again takes a
    // new press.
    if (!CameraZoomedOut()) {
        dragging = false;
        return;
    }
    const float frameTime = Engine::Clock::DeltaTime();
    // A frame without time moves nothing (and would make the speed infinite).
    if (frameTime <= 0) return;
    const Engine::Vector3 pointer = PointerWorldPosition();
    const float target = Engine::Mathf::InverseLerp(MinX(), MaxX(), pointer.x - initialClickOffset.x);
    const float old = Scroll();
    // Covers a share of the way per frame: with a scrollSpeed of 10 and a frame of 0.02 s the
    // share is 0.2, so from 0.5 toward 0.6 the wall goes to 0.52.
    SetScroll(Engine::Mathf::Lerp(old, target, frameTime * scrollSpeed));
    // Scroll() is read again, so the speed comes from the move really made. From 0.5 to 0.52 in
    // 0.02 s it is -1 per second, negative while the fraction grows, which is why OnUpdate
    // subtracts it.
    inertiaSpeed = (old - Scroll()) / frameTime;
    clickPosition = pointer;
}

void ScrollableRootBehaviour::OnPointerUp() { dragging = false; }

void ScrollableRootBehaviour::OnUpdate() {
    // Cleared here, so an old glide does not resume when the camera returns to ZOOMED_OUT.
    if (!CameraZoomedOut()) inertiaSpeed = 0;
    if (dragging || inertiaSpeed == 0) return;
    const float frameTime = Engine::Clock::DeltaTime();
    const float sign = inertiaSpeed > 0 ? 1.0f : -1.0f;
    SetScroll(Scroll() - frameTime * inertiaSpeed);
    // Slows the magnitude and stops at 0, so the glide cannot turn round: a speed of 1 with a
    // deceleration of 2 and a frame of 0.02 s becomes 0.96.
    inertiaSpeed = sign * std::max(0.0f, std::fabs(inertiaSpeed) - frameTime * deceleration);
}

void ScrollableRootBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ScrollableRootBehaviour>("ScrollableRootBehaviour")
        .Field("cameraBehaviour", &ScrollableRootBehaviour::cameraBehaviour)
        .Field("scrollSpeed", &ScrollableRootBehaviour::scrollSpeed)
        .Field("deceleration", &ScrollableRootBehaviour::deceleration)
        .Field("interestPoints", &ScrollableRootBehaviour::interestPoints);
}

}  // namespace Game
