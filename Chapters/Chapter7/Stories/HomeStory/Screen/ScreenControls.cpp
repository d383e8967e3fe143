/*
 * Implements the parts the player touches on the screen and the picture they move. The slider has
 * no stored value: it derives it from its position between the boundaries, while the knob keeps
 * its own angle beside the transform's rotation. Both announce changes through ValueChanged,
 * whether they come from a drag or from SetValue. A drag lasts from pointer down to pointer up and
 * is dropped when the control is locked in between.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Screen/ScreenControls.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>

namespace Game {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// A zero span never divides: the control reads as 0 there.
float Fraction(float value, float from, float to) { return to != from ? Clamp01((value - from) / (to - from)) : 0; }

}  // namespace

float SliderBehaviour::LeftX() const { return leftBoundary ? leftBoundary->GetTransform().Position().x : 0; }
float SliderBehaviour::RightX() const { return rightBoundary ? rightBoundary->GetTransform().Position().x : 0; }

float SliderBehaviour::BoundedX() const {
    const float x = GetTransform().Position().x;
    // The bounds are sorted because std::clamp needs low <= high, and the boundary objects may
    // stand in swapped order.
    return std::clamp(x, std::min(LeftX(), RightX()), std::max(LeftX(), RightX()));
}

// Puts x on the straight line between the boundaries, so a tilted track also sets y: from (0, 0)
// to (4, 2), x = 1 is a quarter of the way and gives (1, 0.5). Without a left boundary the
// slider's own position stands in for it, and without a right one the track shrinks to the left
// point.
Engine::Vector3 SliderBehaviour::GetPosition(float x) const {
    const Engine::Vector3 left = leftBoundary ? leftBoundary->GetTransform().Position() : GetTransform().Position();
    const Engine::Vector3 right = rightBoundary ? rightBoundary->GetTransform().Position() : left;
    return left + (right - left) * Fraction(x, LeftX(), RightX());
}

void SliderBehaviour::MoveTo(float x) {
    const Engine::Vector3 at = GetPosition(x);
    // Keeps the slider's own z, so the boundaries' depth does not change its draw depth.
    GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    ValueChanged.Raise(this, Engine::EventArgs{});
}

float SliderBehaviour::Value() const { return Fraction(BoundedX(), LeftX(), RightX()); }

void SliderBehaviour::SetValue(float value) { MoveTo(LeftX() + (RightX() - LeftX()) * Clamp01(value)); }

// Brings a slider placed off its track onto it and tells the subscribers its value.
void SliderBehaviour::OnStart() { MoveTo(BoundedX()); }

void SliderBehaviour::OnPointerDown() {
    if (!IsDraggable || isDragging) return;
    const auto pointer = PointerWorldPoint();
    if (!pointer) return;
    isDragging = true;
    // The offset at the grab is kept, so the slider does not jump to centre itself under the
    // pointer.
    initialDelta = *pointer - GetTransform().Position();
}

void SliderBehaviour::OnPointerHeld() {
    if (!isDragging) return;
    if (!IsDraggable) {
        isDragging = false;
        return;
    }
    const auto pointer = PointerWorldPoint();
    if (!pointer) return;
    MoveTo(std::clamp((*pointer - initialDelta).x, std::min(LeftX(), RightX()), std::max(LeftX(), RightX())));
}

void SliderBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SliderBehaviour>("SliderBehaviour")
        .Field("leftBoundary", &SliderBehaviour::leftBoundary)
        .Field("rightBoundary", &SliderBehaviour::rightBoundary);
}

// The span runs from maxAngle down to minAngle, so the value grows as the angle falls. With the
// default limits, angle 0 reads (0 - 135) / (-135 - 135) = 0.5.
float PotentiometerBehaviour::Value() const { return Fraction(currentAngle, maxAngle, minAngle); }

void PotentiometerBehaviour::SetValue(float value) {
    const float target = maxAngle + (minAngle - maxAngle) * Clamp01(value);
    // Only the difference is turned, which keeps the scene rotation as the zero of currentAngle.
    // With the default limits, 0.75 means 135 - 270 * 0.75 = -67.5 degrees.
    GetTransform().Rotate(Engine::Vector3{0, 0, target - currentAngle});
    currentAngle = target;
    ValueChanged.Raise(this, Engine::EventArgs{});
}

Engine::Vector2 PotentiometerBehaviour::Ray() const {
    const auto pointer = PointerWorldPoint();
    const Engine::Vector3 centre = GetTransform().Position();
    return pointer ? Engine::Vector2{pointer->x - centre.x, pointer->y - centre.y} : Engine::Vector2{};
}

void PotentiometerBehaviour::OnPointerDown() {
    if (!IsDraggable || isDragging) return;
    isDragging = true;
    initialRay = Ray();
}

void PotentiometerBehaviour::OnPointerHeld() {
    if (!isDragging) return;
    if (!IsDraggable) {
        isDragging = false;
        return;
    }
    const Engine::Vector2 ray = Ray();
    // Measured from the previous held call, not from the press: a signed angle spans at most half
    // a turn, while the default limits lie 270 degrees apart.
    float angle = Engine::Vector2::SignedAngle(initialRay, ray);
    // Trims the step so that currentAngle stays within the limits: at 130 with a maximum of 135, a
    // step of 10 becomes 5.
    if (currentAngle + angle > maxAngle) angle = maxAngle - currentAngle;
    if (currentAngle + angle < minAngle) angle = minAngle - currentAngle;
    GetTransform().Rotate(Engine::Vector3{0, 0, angle});
    currentAngle += angle;
    ValueChanged.Raise(this, Engine::EventArgs{});
    // Moves on even when the step was trimmed, so turning back from a limit acts at once instead
    // of first undoing the overshoot.
    initialRay = ray;
}

void PotentiometerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PotentiometerBehaviour>("PotentiometerBehaviour")
        .Field("minAngle", &PotentiometerBehaviour::minAngle)
        .Field("maxAngle", &PotentiometerBehaviour::maxAngle);
}

void ScreenButtonBehaviour::OnStart() {
    holder = GetComponent<Engine::SpriteRenderer>();
    click = GetComponent<Engine::AudioSource>();
    if (holder && idle) holder->SetSprite(idle);
}

void ScreenButtonBehaviour::OnPointerDown() {
    if (!Interactable) return;
    IsPressed = true;
    if (click) click->Play();
}

// Repeats ButtonDown while the press lasts, but swaps the sprite only when the pressed state
// changes. A button that loses Interactable during a press stops raising the event, yet keeps its
// pressed look until the release.
void ScreenButtonBehaviour::OnUpdate() {
    if (IsPressed && Interactable) ButtonDown.Raise(this, Engine::EventArgs{});
    if (IsPressed != lastFrameIsPressed && holder) {
        const auto& shown = IsPressed ? pressed : idle;
        if (shown) holder->SetSprite(shown);
    }
    lastFrameIsPressed = IsPressed;
}

void ScreenButtonBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ScreenButtonBehaviour>("ScreenButtonBehaviour")
        .Field("idle", &ScreenButtonBehaviour::idle)
        .Field("pressed", &ScreenButtonBehaviour::pressed);
}

// Limits the picture's centre by its half size. For a window from x = -2 to 2 and a half width of
// 3, the centre may lie between 2 - 3 = -1 and -2 + 3 = 1. This takes the transform's position as
// the middle of the bounds.
void SceneryBehaviour::Move(float dx, float dy) {
    const auto* sprite = GetComponent<Engine::SpriteRenderer>();
    if (!sprite) return;
    const Engine::Vector3 e = sprite->GetBounds().extents;
    const Engine::Vector3 at = GetTransform().Position();
    // Each clamp keeps a picture edge outside the window; a picture smaller than the window stays put.
    const auto clampAxis = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : value;
    };
    GetTransform().SetPosition({clampAxis(at.x + dx, bottomRight.x - e.x, topLeft.x + e.x),
                                clampAxis(at.y + dy, topLeft.y - e.y, bottomRight.y + e.y), at.z});
}

void SceneryBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SceneryBehaviour>("SceneryBehaviour")
        .Field("topLeft", &SceneryBehaviour::topLeft)
        .Field("bottomRight", &SceneryBehaviour::bottomRight);
}

}  // namespace Game
