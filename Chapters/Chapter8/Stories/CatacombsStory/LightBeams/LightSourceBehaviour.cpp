/*
 * Draws one beam of the light puzzle and turns a sprite to match it. Initialize copies the record,
 * sets up the two-point line and learns which way the sprite faces, and the aiming code depends on
 * all three. A tap only raises Clicked; turning starts when Move is called, which runs the Turn
 * sequence. Turn advances the destination index, raises StartedMoving, blends beam and sprite over
 * several frames and raises FinishedMoving. The Solve methods pick a destination and aim at it at
 * once, without events.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/LightBeams/LightSourceBehaviour.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Framework/Audio/SoundManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/Log.h"
#include "Engine/Render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Game {

Engine::Vector3 LightDestination::Position() const {
    const auto* object = transform.Get();
    return object ? object->GetTransform().Position() : Engine::Vector3{};
}

// Both beam ends pass through here, so the beam lies at one depth whatever the z of its source and
// destination.
Engine::Vector3 LightSourceBehaviour::AdjustedZ(Engine::Vector3 v) {
    v.z = -1;
    return v;
}

// The index is copied from the record unchecked, so its range is tested here. Null also stands for
// a source that is not yet initialized.
const LightDestination* LightSourceBehaviour::CurrentDestination() const {
    if (!initialized || currentDestinationIndex < 0 ||
        currentDestinationIndex >= static_cast<int>(data.Destinations.size())) {
        return nullptr;
    }
    return &data.Destinations[static_cast<size_t>(currentDestinationIndex)];
}

bool LightSourceBehaviour::LightEnabled() const {
    const auto* beam = line.Get();
    return beam && beam->Enabled();
}

void LightSourceBehaviour::SetLightEnabled(bool value) {
    if (auto* beam = line.Get()) beam->SetEnabled(value);
}

Engine::Vector3 LightSourceBehaviour::LineHead() const {
    const auto* beam = line.Get();
    return beam && beam->PositionCount() > 1 ? beam->GetPosition(1) : Engine::Vector3{};
}

void LightSourceBehaviour::SetLineHead(const Engine::Vector3& value) {
    auto* beam = line.Get();
    if (beam && beam->PositionCount() > 1) beam->SetPosition(1, AdjustedZ(value));
}

Engine::Quaternion LightSourceBehaviour::RotationFacing(const LightDestination& destination) const {
    const auto* parent = spriteParent.Get();
    if (!parent) return authoredRotation;
    const Engine::Vector3 to = destination.Position() - parent->GetTransform().Position();
    // The turn in the picture's plane from the authored facing onto the destination.
    const float degrees = std::atan2(left.x * to.y - left.y * to.x, left.x * to.x + left.y * to.y) * Engine::Mathf::Rad2Deg;
    return Engine::Quaternion::AngleAxis(degrees, {0, 0, 1}) * authoredRotation;
}

// Expects the sprite in its authored pose, facing the initial destination: that rotation and
// direction become the reference for every later turn.
void LightSourceBehaviour::Initialize(const LightSourceData& record) {
    data = record;
    initialized = true;
    currentDestinationIndex = record.InitialDestination;
    SetLightEnabled(false);
    if (auto* beam = line.Get()) {
        beam->SetUseWorldSpace(true);
        beam->SetPositionCount(2);
        beam->SetPosition(0, AdjustedZ(GetTransform().Position()));
    }
    const auto* destination = CurrentDestination();
    if (destination) SetLineHead(destination->Position());
    if (auto* parent = spriteParent.Get()) {
        authoredRotation = parent->GetTransform().Rotation();
        if (destination) {
            const Engine::Vector3 to = destination->Position() - parent->GetTransform().Position();
            const float length = std::hypot(to.x, to.y);
            // An offset of (3, 4) has length 5 and gives (0.6, 0.8). A destination right on the
            // pivot has no direction, so left keeps its earlier value.
            if (length > 0) left = {to.x / length, to.y / length, 0};
        }
    }
}

void LightSourceBehaviour::OnPointerDown() { Clicked.Raise(this, Engine::EventArgs{}); }

void LightSourceBehaviour::Move(float transitionTime) {
    // An empty list must stop here, because Turn takes the index modulo the count.
    if (isMoving || data.Destinations.empty()) return;
    isMoving = true;
    StartSequence(Turn(transitionTime));
}

Engine::Sequence LightSourceBehaviour::Turn(float transitionTime) {
    PlayIfSet(sound.Get());
    const int count = static_cast<int>(data.Destinations.size());
    // Steps forward and wraps: with 3 destinations, 1 becomes 2 and 2 becomes 0. Adding count
    // keeps a negative remainder in range. This precedes StartedMoving, so listeners already see
    // the new destination.
    currentDestinationIndex = ((currentDestinationIndex + 1) % count + count) % count;
    StartedMoving.Raise(this, Engine::EventArgs{});
    const LightDestination& destination = data.Destinations[static_cast<size_t>(currentDestinationIndex)];
    const Engine::Vector3 fromHead = LineHead();
    const Engine::Vector3 toHead = destination.Position();
    auto* parent = spriteParent.Get();
    const Engine::Quaternion fromRotation = parent ? parent->GetTransform().Rotation() : authoredRotation;
    const Engine::Quaternion toRotation = RotationFacing(destination);
    float elapsed = 0;
    // With a time of 0.5 and frames of 0.2 the blend is 0, 0.4 and 0.8 before the loop ends, so
    // the exact end is set after it. A time of 0 gives one pass at full blend.
    while (elapsed <= transitionTime) {
        const float f = transitionTime > 0 ? std::clamp(elapsed / transitionTime, 0.0f, 1.0f) : 1.0f;
        SetLineHead(Engine::Vector3::Lerp(fromHead, toHead, f));
        if (auto* sprite = spriteParent.Get()) sprite->GetTransform().SetRotation(Engine::Quaternion::Lerp(fromRotation, toRotation, f));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    SetLineHead(toHead);
    if (auto* sprite = spriteParent.Get()) sprite->GetTransform().SetRotation(toRotation);
    // Cleared before the event, so a listener may call Move again at once.
    isMoving = false;
    FinishedMoving.Raise(this, Engine::EventArgs{});
}

void LightSourceBehaviour::AimAt(size_t index) {
    currentDestinationIndex = static_cast<int>(index);
    const LightDestination& destination = data.Destinations[index];
    SetLineHead(destination.Position());
    if (auto* parent = spriteParent.Get()) parent->GetTransform().SetRotation(RotationFacing(destination));
}

namespace {

// The first destination, going forward cyclically from `start` and trying each once, that passes.
template <typename Test>
std::optional<size_t> FirstFrom(const std::vector<LightDestination>& destinations, int start, Test test) {
    const size_t count = destinations.size();
    // A negative start counts as 0, and max avoids a modulo by zero on an empty list. With 3
    // entries and start 2 the order is 2, 0, 1.
    const size_t first = start >= 0 ? static_cast<size_t>(start) % std::max<size_t>(count, 1) : 0;
    for (size_t step = 0; step < count; ++step) {
        const size_t index = (first + step) % count;
        if (test(destinations[index])) return index;
    }
    return std::nullopt;
}

}  // namespace

// The search begins at the current destination, so an aim that already leads to another source is
// kept.
void LightSourceBehaviour::SolveNotFinal() {
    if (const auto index = FirstFrom(data.Destinations, currentDestinationIndex,
                                     [](const LightDestination& d) { return d.DestinationBehaviour.Get() != nullptr; })) {
        AimAt(*index);
    } else {
        Engine::Log::Warning("Light source \"{0}\" has no destination that lights another source.", GetGameObject().Name());
    }
}

void LightSourceBehaviour::SolveFinal(const Engine::GameObject* finalDestination) {
    if (const auto index = FirstFrom(data.Destinations, currentDestinationIndex, [finalDestination](const LightDestination& d) {
            // Without the null test, a missing final destination would match an entry whose own
            // handle is empty.
            return finalDestination && d.transform.Get() == finalDestination;
        })) {
        AimAt(*index);
    } else {
        Engine::Log::Warning("The final light source \"{0}\" cannot aim at the final destination.", GetGameObject().Name());
    }
}

void LightSourceBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<LightSourceBehaviour>("LightSourceBehaviour")
        .Field("line", &LightSourceBehaviour::line)
        .Field("spriteParent", &LightSourceBehaviour::spriteParent)
        .Field("sound", &LightSourceBehaviour::sound);
}

}  // namespace Game
