/*
 * Turns drags on lianas into leaf rotations and plays the closing motion once the leaves are open.
 * While a liana is held, each change in height rotates its leaves; on release the root's leaves
 * are checked, and if they are open the root's lianas are marked completed. Completed lianas then
 * glide to rest and ask the root for its sound on the way. The root's played flag in turn lets the
 * leaves ease to their maximum.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLiana.h"

#include "Chapters/Chapter10/Stories/TempleStory/Lianas/TempleLianaRoot.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleOwner.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/Camera.h"

#include <cmath>

namespace Game {

namespace {

// Closes the gap to the target by twice the frame time, or snaps within the epsilon.
float Approach(float value, float target, float epsilon, bool& arrived) {
    arrived = std::fabs(value - target) < epsilon;
    // A frame of 0.02 s covers 4% of the gap, so 1 heading for 0.5 becomes 0.98. The steps shrink
    // with the gap, so it is the snap that ends the glide.
    return arrived ? target : Engine::Mathf::Lerp(value, target, 2 * Engine::Clock::DeltaTime());
}

}  // namespace

float TempleLeaf::Rotation() const {
    const auto* pivot = anchor.Get();
    return pivot ? pivot->GetTransform().LocalEulerAngles().z : 0;
}

void TempleLeaf::OnStart() {
    root = OwnerTwoLevelsUp<TempleLianaRoot>(*this);
    // Starts from the pose set in the scene, so the first drag adds to that angle instead of
    // jumping from 0.
    internalValue = Rotation();
}

// Takes a change, not a new value. With limits 0 and 90 and 80 held, +30 holds 110 and shows 90; a
// following -15 holds 95 and still shows 90.
void TempleLeaf::SetInternalValue(float delta) {
    internalValue += delta;
    if (auto* pivot = anchor.Get()) {
        pivot->GetTransform().SetLocalEulerAngles({0, 0, Engine::Mathf::Clamp(internalValue, minRotation, maxRotation)});
    }
}

// Tests the angle shown, so a leaf holding a reserve beyond its maximum still counts as open.
bool TempleLeaf::IsCompleted() const { return std::fabs(Rotation() - maxRotation) < rotationEpsilon; }

void TempleLeaf::OnUpdate() {
    const auto* owner = root.Get();
    auto* pivot = anchor.Get();
    // The root's sound flag doubles as the start signal for this easing.
    if (!owner || !owner->SoundWasPlayed() || !pivot) return;
    bool arrived = false;
    const float z = Approach(Rotation(), maxRotation, completedEpsilon, arrived);
    pivot->GetTransform().SetLocalEulerAngles({0, 0, z});
}

void TempleLiana::OnStart() { root = OwnerTwoLevelsUp<TempleLianaRoot>(*this); }

void TempleLiana::OnPointerDown() {
    if (isCompleted) return;
    const auto* camera = Engine::Camera::Main();
    if (!camera) return;
    currentGlobalPosition = GetTransform().Position();
    drag.Begin(GetTransform());
}

void TempleLiana::OnPointerHeld() {
    if (isCompleted) return;
    const auto target = drag.Target();
    if (!target) return;
    const float p = target->y;
    // Measured from the clamped position the liana really took, not from the last pointer height.
    deltaDragged = p - currentGlobalPosition.y;
    auto& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    transform.SetPosition({position.x, Engine::Mathf::Clamp(p, minHeight, maxHeight), position.z});
    currentGlobalPosition = transform.Position();
    // A target beyond a limit moves the liana to that limit but turns no leaf.
    if (deltaDragged == 0 || p < minHeight || p > maxHeight) return;
    for (size_t i = 0; i < leaves.size(); ++i) {
        auto* leaf = leaves[i].Get();
        // The three lists run in parallel, and a leaf lacking a factor or a rotation is left out.
        if (!leaf || i >= leavesFactor.size() || i >= leavesRotation.size()) continue;
        // With positive settings, pulling up lowers the angle: a step of 0.1 with factor 1 and
        // rotation 50 turns the leaf by -5.
        leaf->SetInternalValue(-(deltaDragged * static_cast<float>(leavesFactor[i]) * leavesRotation[i]));
    }
}

void TempleLiana::OnPointerUp() {
    if (isCompleted) return;
    auto* owner = root.Get();
    if (!owner) return;
    // Checks the root's full list, since leaves that this liana does not turn must be open too.
    for (const auto& leaf : owner->Leaves()) {
        if (leaf.Get() && !leaf->IsCompleted()) return;
    }
    for (const auto& liana : owner->Lianas()) {
        if (auto* each = liana.Get()) each->SetCompleted(true);
    }
}

void TempleLiana::OnUpdate() {
    if (!isCompleted) return;
    auto& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    bool arrived = false;
    const float y = Approach(position.y, yTarget, completedEpsilon, arrived);
    transform.SetPosition({position.x, y, position.z});
    if (arrived) {
        // Raised again on each update while the liana rests in the completed state, so subscribers
        // must cope with repeats.
        Completed.Raise(this, Engine::EventArgs{});
    } else if (auto* owner = root.Get()) {
        owner->PlaySound();
    }
}

void TempleLeaf::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleLeaf>("TempleLeaf")
        .Field("anchor", &TempleLeaf::anchor)
        .Field("minRotation", &TempleLeaf::minRotation)
        .Field("maxRotation", &TempleLeaf::maxRotation)
        .Field("rotationEpsilon", &TempleLeaf::rotationEpsilon);
}

void TempleLiana::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleLiana>("TempleLiana")
        .Field("minHeight", &TempleLiana::minHeight)
        .Field("maxHeight", &TempleLiana::maxHeight)
        .Field("leaves", &TempleLiana::leaves)
        .Field("leavesFactor", &TempleLiana::leavesFactor)
        .Field("leavesRotation", &TempleLiana::leavesRotation);
}

}  // namespace Game
