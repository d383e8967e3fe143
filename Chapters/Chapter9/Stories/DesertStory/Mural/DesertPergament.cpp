/*
 * Lets the player drag a parchment and, when it is released close enough to its place, moves it
 * the rest of the way and reports a checkpoint. The parchment raises an event on release; the
 * checkpoint component, subscribed since its start, measures the distance and may begin the glide.
 * From then on canLerp is set and OnUpdate advances the parchment until it arrives or one of the
 * objects disappears, and both ways close the animation transaction.
 */
#include "Chapters/Chapter9/Stories/DesertStory/Mural/DesertPergament.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"

#include <limits>

namespace Game {

void DesertPergament::OnPointerDown() { drag.Begin(GetTransform(), Engine::Input::PointerPosition()); }

void DesertPergament::OnPointerHeld() {
    if (!drag.Active()) return;
    const float z = GetTransform().Position().z;
    // In each limit pair x is one end and y the other, which makes two corners. Both carry the
    // current z, so the limits ask for no change of depth.
    GetTransform().SetPosition(
        drag.Follow(Engine::Input::PointerPosition(), {xLimits.x, yLimits.x, z}, {xLimits.y, yLimits.y, z}));
}

void DesertPergament::OnPointerUp() {
    drag.End();
    // Raised after the drag has ended, because a listener may start moving the parchment itself.
    Moved.Raise(this, {});
}

void DesertPergament::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPergament>("DesertPergament")
        .Field("xLimits", &DesertPergament::xLimits)
        .Field("yLimits", &DesertPergament::yLimits);
}

void DesertPergamentCheckpoint::OnStart() {
    services = DesertServices::Take();
    if (auto* parchment = pergament.Get())
        moved = parchment->Moved.Subscribe([this](void*, const Engine::EventArgs&) { OnMoved(); });
}

float DesertPergamentCheckpoint::Distance() const {
    const auto* parchment = pergament.Get();
    const auto* place = correctPosition.Get();
    // A missing object counts as endlessly far, so it can never pass the nearness test in OnMoved.
    if (!parchment || !place) return std::numeric_limits<float>::max();
    const auto a = parchment->GetTransform().Position();
    const auto b = place->GetTransform().Position();
    return Engine::Vector2(a.x - b.x, a.y - b.y).Magnitude();
}

void DesertPergamentCheckpoint::OnMoved() {
    // A release during the glide must not start it again, or the sound and the transaction would
    // be opened twice.
    if (canLerp) return;
    if (Distance() <= positionEpsilon) LerpPergament();
}

void DesertPergamentCheckpoint::LerpPergament() {
    if (!pergament) return;
    // Stops the player from grabbing the parchment while it glides. Arrival does not switch the
    // collider back on.
    if (auto* collider = pergament->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(false);
    canLerp = true;
    PlayLerpSound();
    animTransaction.Open();
}

void DesertPergamentCheckpoint::OnUpdate() {
    if (!canLerp) return;
    // If either object vanishes mid-glide, the transaction is closed without reaching the
    // checkpoint.
    if (!pergament || !correctPosition) {
        canLerp = false;
        animTransaction.FinishIfOpen();
        return;
    }
    auto& transform = pergament->GetTransform();
    const auto place = correctPosition->GetTransform().Position();
    Engine::Vector3 position = transform.Position();
    // A step of 0 or less would never arrive and keep the transaction open: it snaps in.
    if (lerpStep <= 0) {
        transform.SetPosition({place.x, place.y, position.z});
    } else if (Distance() > lerpEpsilon) {
        // Each update covers the fraction t of what is left, and the cap at 1 prevents
        // overshooting. With lerpStep 0.5 a gap of 0.5 shrinks to 0.25, 0.125, 0.0625, 0.03125 and
        // 0.0156; the next update finds it within 0.03 and finishes.
        const float t = lerpStep > 1 ? 1.0f : lerpStep;
        transform.SetPosition({position.x + (place.x - position.x) * t, position.y + (place.y - position.y) * t, position.z});
        return;
    }
    // Cleared first so that later updates do not reach the checkpoint again.
    canLerp = false;
    ReachCheckpoint();
}

void DesertPergamentCheckpoint::ReachCheckpoint() {
    services.Reach(checkpointName, *this);
    animTransaction.FinishIfOpen();
}

void DesertPergamentCheckpoint::PlayLerpSound() {
    if (auto* sound = lerpSound.Get()) sound->PlaySound();
}

void DesertPergamentCheckpoint::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DesertPergamentCheckpoint>("DesertPergamentCheckpoint")
        .Field("checkpointName", &DesertPergamentCheckpoint::checkpointName)
        .Field("pergament", &DesertPergamentCheckpoint::pergament)
        .Field("correctPosition", &DesertPergamentCheckpoint::correctPosition)
        .Field("lerpStep", &DesertPergamentCheckpoint::lerpStep)
        .Field("lerpSound", &DesertPergamentCheckpoint::lerpSound);
}

}  // namespace Game
