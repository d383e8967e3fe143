/*
 * Runs a metronome bar that can be pulled to swing and the sliding weight that sets its tempo. The
 * bar's start initialises the weight, and the bar reads its half-swing time from the weight's
 * current mark. On release the pointer handlers set up a movement, which the OnUpdate methods
 * carry out frame by frame. The two lock each other through their colliders: grabbing the bar
 * shuts off the weight until the bar rests again, and dragging the weight shuts off the bar until
 * the weight has settled. Each stores its state by name under its own envKey.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Metronome/HomeMetronome.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "Puzzles/Common/PointerDrag.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// A zero time from the scene ends the movement at once.
float Progress(float elapsed, float total) { return total > 0 ? std::min(elapsed / total, 1.0f) : 1; }

bool Swinging(MetronomeBarState state) {
    return state == MetronomeBarState::MOVING_TOWARDS_LEFT || state == MetronomeBarState::MOVING_TOWARDS_RIGHT;
}

// An owner without a box collider is passed over silently, so the lock between bar and weight
// needs one on both objects.
void SwitchCollider(const Engine::Component& owner, bool enabled) {
    if (auto* collider = owner.GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

// Read afresh on each frame of a swing. Without a weight, or without a current mark, the half
// swing lasts DefaultHalfSwing.
float HomeMetronomeBar::TimeToRotate() const {
    const auto* weight = metronomeWeight ? metronomeWeight->CurrentWeight() : nullptr;
    return weight ? weight->weight : HomeMetronomWeight::DefaultHalfSwing;
}

void HomeMetronomeBar::EnableCollider(bool enabled) { SwitchCollider(*this, enabled); }

void HomeMetronomeBar::SetAngle(float angle) { GetTransform().SetRotation(Engine::Quaternion::Euler(0, 0, angle)); }

float HomeMetronomeBar::CurrentAngle() const { return GetTransform().EulerAngles().z; }

void HomeMetronomeBar::OnStart() {
    environment = GameController::Instance().EnvironmentStorage();
    // The order matters: OnStart, OnPointerUp and OnUpdate use the indices 0, 1 and 2 for left,
    // middle and right.
    barPositions = {{maxRotation, MetronomePositionState::LEFT},
                    {0, MetronomePositionState::MIDDLE},
                    {-maxRotation, MetronomePositionState::RIGHT}};
    // Missing or unreadable text means a bar at rest.
    barState = StoredValue::Parsed<MetronomeBarState>(environment, envKey, ParseMetronomeBarState)
                   .value_or(MetronomeBarState::STAY_MIDDLE);
    elapsedTime = 0;
    canTick = true;
    canSave = true;
    isLerping = false;
    // A stored swing resumes from the rotation the bar has in the scene, towards the stored side.
    if (barState == MetronomeBarState::MOVING_TOWARDS_LEFT) StartMoving(0);
    if (barState == MetronomeBarState::MOVING_TOWARDS_RIGHT) StartMoving(2);
    if (auto* weight = metronomeWeight.Get()) weight->Initialize();
    if (isLerping && metronomeWeight) metronomeWeight->EnableCollider(false);
}

// Does not reset elapsedTime, so it must be zero already: OnStart clears it itself, a release
// relies on OnPointerDown.
void HomeMetronomeBar::StartMoving(int index) {
    fromRotation = GetTransform().Rotation();
    barPositionLerpIndex = index;
    isLerping = true;
}

// Stops any movement. barState keeps its old value during the drag, so a bar grabbed at rest still
// counts as resting for BarRests; the disabled collider is what keeps the weight from being
// dragged meanwhile. Arming canSave lets the next movement store its state once.
void HomeMetronomeBar::OnPointerDown() {
    isLerping = false;
    barPositionLerpIndex = -1;
    elapsedTime = 0;
    if (auto* weight = metronomeWeight.Get()) weight->EnableCollider(false);
    canTick = true;
    canSave = true;
}

// Turns the direction from the bar to the pointer into a bar rotation with straight up as 0. A
// direction of (1, 1) gives 45 - 90 = -45, which OnPointerHeld clamps to -30 at the default
// maxRotation.
float HomeMetronomeBar::PointerAngle() const {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees - DegreesToSubtract;
}

void HomeMetronomeBar::OnPointerHeld() {
    // Without a pointer position the last direction stays in force.
    if (const auto pointer = PointerWorldPoint()) direction = *pointer - GetTransform().Position();
    const float angle = std::clamp(PointerAngle(), -maxRotation, maxRotation);
    // Each frame closes a share of the remaining angle: at dragSpeed 10 a frame of 0.02 s closes
    // 20 percent. The cap at 1 keeps a long frame from overshooting.
    const float fraction = std::min(Engine::Clock::DeltaTime() * dragSpeed, 1.0f);
    GetTransform().SetRotation(Engine::Quaternion::Slerp(GetTransform().Rotation(), Engine::Quaternion::Euler(0, 0, angle), fraction));
}

void HomeMetronomeBar::OnPointerUp() {
    fromRotation = GetTransform().Rotation();
    // The choice goes by the pointer's unclamped angle, not by the bar, which may lag behind. With
    // maxRotation 30 a pull to 20 is nearest to 30, so the bar swings right; a pull to 10 is
    // nearest to 0 and brings it to rest.
    const float angle = PointerAngle();
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(barPositions.size()); ++i) {
        if (std::abs(barPositions[i].angle - angle) < std::abs(barPositions[nearest].angle - angle)) nearest = i;
    }
    // The bar swings to the side opposite the one it was pulled to.
    if (nearest == 0) nearest = 2;
    else if (nearest == 2) nearest = 0;
    switch (barPositions[nearest].state) {
        case MetronomePositionState::LEFT: barState = MetronomeBarState::MOVING_TOWARDS_LEFT; break;
        case MetronomePositionState::MIDDLE: barState = MetronomeBarState::MOVING_TOWARDS_MIDDLE; break;
        case MetronomePositionState::RIGHT: barState = MetronomeBarState::MOVING_TOWARDS_RIGHT; break;
    }
    StartMoving(nearest);
}

void HomeMetronomeBar::OnUpdate() {
    if (!isLerping || barPositionLerpIndex < 0) return;
    switch (barState) {
        case MetronomeBarState::MOVING_TOWARDS_LEFT:
        case MetronomeBarState::MOVING_TOWARDS_RIGHT: {
            const bool left = barState == MetronomeBarState::MOVING_TOWARDS_LEFT;
            if (elapsedTime <= TimeToRotate()) {
                Step(left ? MetronomeBarState::MOVING_TOWARDS_RIGHT : MetronomeBarState::MOVING_TOWARDS_LEFT, TimeToRotate());
                return;
            }
            // The time is up: the bar is put exactly on its end and the next half swing starts
            // from there. canSave is not armed again, so swinging on causes no further writes.
            SetAngle(barPositions[barPositionLerpIndex].angle);
            elapsedTime = 0;
            barState = left ? MetronomeBarState::MOVING_TOWARDS_RIGHT : MetronomeBarState::MOVING_TOWARDS_LEFT;
            fromRotation = GetTransform().Rotation();
            barPositionLerpIndex = left ? 2 : 0;
            canTick = true;
            return;
        }
        case MetronomeBarState::MOVING_TOWARDS_MIDDLE:
            if (elapsedTime <= timeToMiddle) {
                Step(MetronomeBarState::STAY_MIDDLE, timeToMiddle);
                return;
            }
            SetAngle(barPositions[1].angle);
            elapsedTime = 0;
            barState = MetronomeBarState::STAY_MIDDLE;
            if (auto* weight = metronomeWeight.Get()) weight->EnableCollider(true);
            isLerping = false;
            return;
        case MetronomeBarState::STAY_MIDDLE:
            return;
    }
}

// Stores the given state only on the first step after a start or a grab. The tick test comes
// before the rotation changes, so it sees the angle left by the previous frame.
void HomeMetronomeBar::Step(MetronomeBarState save, float total) {
    TickTest();
    const auto target = Engine::Quaternion::Euler(0, 0, barPositions[barPositionLerpIndex].angle);
    GetTransform().SetRotation(Engine::Quaternion::Slerp(fromRotation, target, Progress(elapsedTime, total)));
    elapsedTime += Engine::Clock::DeltaTime();
    if (canSave) {
        Save(save);
        canSave = false;
    }
}

// Gives at most one tick per half swing, as OnUpdate arms canTick again at each turn. With
// TickWindow 5 an angle of 3 ticks, while -3 reads as 357 and does not.
void HomeMetronomeBar::TickTest() {
    if (!canTick || barState == MetronomeBarState::MOVING_TOWARDS_MIDDLE) return;
    // Read in 0..360: only a swing just past the vertical on the counter-clockwise side counts.
    if (CurrentAngle() > TickWindow) return;
    PlayIfSet(tickSound.Get());
    canTick = false;
}

// Skips a write that would not change whether the bar swings; left and right count as the same.
// Missing or unreadable text is overwritten.
void HomeMetronomeBar::Save(MetronomeBarState state) {
    if (!environment) return;
    if (const auto stored = StoredValue::Text(environment, envKey)) {
        if (const auto previous = ParseMetronomeBarState(*stored)) {
            if (Swinging(*previous) && Swinging(state)) return;
            if (*previous == MetronomeBarState::STAY_MIDDLE && state == MetronomeBarState::STAY_MIDDLE) return;
        }
    }
    environment->Set(envKey, std::string(MetronomeBarStateName(state)));
}

void HomeMetronomeBar::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomeBar>("HomeMetronomeBar")
        .Field("metronomeWeight", &HomeMetronomeBar::metronomeWeight)
        .Field("dragSpeed", &HomeMetronomeBar::dragSpeed)
        .Field("maxRotation", &HomeMetronomeBar::maxRotation)
        .Field("timeToMiddle", &HomeMetronomeBar::timeToMiddle)
        .Field("tickSound", &HomeMetronomeBar::tickSound)
        .Field("envKey", &HomeMetronomeBar::envKey);
}

// The result points into weights, so it holds only while that vector is unchanged. It is null when
// no mark is chosen.
const MetronomeWeight* HomeMetronomWeight::CurrentWeight() const {
    return currentWeight && *currentWeight < weights.size() ? &weights[*currentWeight] : nullptr;
}

void HomeMetronomWeight::EnableCollider(bool enabled) { SwitchCollider(*this, enabled); }

// Falls back to the first mark when nothing is stored or no mark has the stored state. A mark
// without an object leaves the weight where it is.
void HomeMetronomWeight::Initialize() {
    environment = GameController::Instance().EnvironmentStorage();
    if (weights.empty()) {
        Engine::Log::Warning(NoWeightsMessage, GetGameObject().Name());
        currentWeight.reset();
        return;
    }
    currentWeight = 0;
    if (const auto state = StoredValue::Parsed<MetronomeWeightState>(environment, envKey, ParseMetronomeWeightState)) {
        const auto found = std::find_if(weights.begin(), weights.end(), [&](const auto& weight) { return weight.state == *state; });
        if (found != weights.end()) currentWeight = static_cast<size_t>(found - weights.begin());
    }
    if (const auto* mark = weights[*currentWeight].weightPosition.Get()) {
        const Engine::Vector3 at = mark->GetTransform().Position();
        Place({at.x, at.y});
        fromPosition = targetPosition = {at.x, at.y};
    }
}

void HomeMetronomWeight::Place(const Engine::Vector2& point) {
    GetTransform().SetPosition({point.x, point.y, GetTransform().Position().z});
}

bool HomeMetronomWeight::BarRests() const {
    return !weights.empty() && metronomeBar && metronomeBar->BarState() == MetronomeBarState::STAY_MIDDLE;
}

void HomeMetronomWeight::OnPointerDown() {
    if (!BarRests() || isLerping) return;
    const auto pointer = PointerWorldPoint();
    if (!pointer) return;
    dragging = true;
    metronomeBar->EnableCollider(false);
    // Keeps the grabbed spot under the pointer: a weight at y 2.0 grabbed at 1.8 gives 0.2, so a
    // pointer at 2.5 puts it at 2.7.
    offset = GetTransform().Position().y - pointer->y;
}

void HomeMetronomWeight::OnPointerHeld() {
    if (!dragging) return;
    const auto pointer = PointerWorldPoint();
    if (!pointer) return;
    const Engine::Vector3 at = GetTransform().Position();
    // std::clamp is undefined when the upper bound lies below the lower one, so reversed
    // thresholds collapse to minThreshold.
    Place({at.x, std::clamp(pointer->y + offset, minThreshold, std::max(minThreshold, maxThreshold))});
}

void HomeMetronomWeight::OnPointerUp() {
    if (!dragging) return;
    dragging = false;
    const Engine::Vector3 at = GetTransform().Position();
    // Marks without an object are skipped, and at equal distance the earlier one wins.
    std::optional<size_t> nearest;
    float nearestDistance = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const auto* mark = weights[i].weightPosition.Get();
        if (!mark) continue;
        const Engine::Vector3 point = mark->GetTransform().Position();
        const float distance = Engine::Vector2::Distance({at.x, at.y}, {point.x, point.y});
        if (!nearest || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    // No glide follows here to free the bar at its end, so its collider is switched on at once.
    if (!nearest) {
        metronomeBar->EnableCollider(true);
        return;
    }
    // The new mark counts from now on but is stored only when the glide ends; until then both
    // colliders stay off.
    currentWeight = nearest;
    const Engine::Vector3 end = weights[*nearest].weightPosition->GetTransform().Position();
    fromPosition = {at.x, at.y};
    targetPosition = {end.x, end.y};
    elapsedTime = 0;
    EnableCollider(false);
    isLerping = true;
}

void HomeMetronomWeight::OnUpdate() {
    if (!isLerping) return;
    if (elapsedTime <= timeToLerp) {
        if (canPlaySound) {
            PlayIfSet(weightSound.Get());
            canPlaySound = false;
        }
        Place(Engine::Vector2::Lerp(fromPosition, targetPosition, Progress(elapsedTime, timeToLerp)));
        elapsedTime += Engine::Clock::DeltaTime();
        return;
    }
    // The glide is over: the weight sits exactly on its mark, both colliders come back and the
    // sound is armed for the next glide.
    Place(targetPosition);
    elapsedTime = 0;
    EnableCollider(true);
    if (metronomeBar) metronomeBar->EnableCollider(true);
    if (environment && CurrentWeight()) environment->Set(envKey, std::string(MetronomeWeightStateName(CurrentWeight()->state)));
    isLerping = false;
    canPlaySound = true;
}

void HomeMetronomWeight::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeMetronomWeight>("HomeMetronomWeight")
        .Field("weights", &HomeMetronomWeight::weights)
        .Field("minThreshold", &HomeMetronomWeight::minThreshold)
        .Field("maxThreshold", &HomeMetronomWeight::maxThreshold)
        .Field("timeToLerp", &HomeMetronomWeight::timeToLerp)
        .Field("metronomeBar", &HomeMetronomWeight::metronomeBar)
        .Field("envKey", &HomeMetronomWeight::envKey)
        .Field("weightSound", &HomeMetronomWeight::weightSound);
}

}  // namespace Game
