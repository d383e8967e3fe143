/*
 * Handles taps on one plate and turns it towards its next candidate. The root listens to Rotated
 * and answers by calling SetCanRotate on plates that join or leave the chain, which switches the
 * collider and sets wasPressed afresh. currentDirectionIdx names the candidate for the next tap,
 * not the one pointed at now.
 */
#include "Chapters/Chapter10/Stories/TempleStory/DirectionPlates/TempleDirectionPlate.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics/Collider2D.h"
#include "Framework/Audio/SoundManager.h"

#include <cmath>

namespace Game {

void PointAt(Engine::Component& plate, const Engine::Component& target) {
    const auto delta = target.GetTransform().Position() - plate.GetTransform().Position();
    // atan2 gives radians and the factor turns them into degrees: a target up and to the right by
    // equal amounts gives 45, one straight to the left 180.
    plate.GetTransform().SetEulerAngles({0, 0, std::atan2(delta.y, delta.x) * 57.29578f});
}

void TempleDirectionPlate::BufferedOnStart() {
    // The collider must be found before SetCanRotate, which switches it.
    if (auto* collider = GetComponent<Engine::BoxCollider2D>()) boxCollider = *collider;
    if (auto* own = GetComponent<Engine::Animator>()) animator = *own;
    currentDirectionIdx = 0;
    SetCanRotate(isFirstPlate);
    wasPressed = false;
    currentPlate = nullptr;
}

void TempleDirectionPlate::SetCanRotate(bool value) {
    wasPressed = !value;
    if (auto* collider = boxCollider.Get()) collider->SetEnabled(value);
    canRotate = value;
}

void TempleDirectionPlate::OnPointerUp() {
    if (!canRotate || otherDirections.empty()) return;
    // With one candidate, a second tap would only point the same way; SetCanRotate(true) clears
    // the mark and allows one more.
    if (otherDirections.size() == 1 && wasPressed) return;
    PlayRotateSound();
    wasPressed = true;
    currentPlate = otherDirections[static_cast<size_t>(currentDirectionIdx) % otherDirections.size()];
    if (auto* target = currentPlate.Get()) PointAt(*this, *target);
    // Three candidates are visited as 0, 1, 2, 0.
    currentDirectionIdx = (currentDirectionIdx + 1) % static_cast<int>(otherDirections.size());
    DirectionPlateEventArgs args;
    args.fromPlate = this;
    args.targetPlate = currentPlate.Get();
    Rotated.Raise(this, args);
}

void TempleDirectionPlate::PlayRotateSound() { PlayIfSet(rotateSound.Get()); }

void TempleDirectionPlate::SetAnimatorTrigger(const std::string& value) {
    if (auto* own = animator.Get()) own->SetTrigger(value);
}

void TempleDirectionPlate::RotateToInitialAngle() {
    GetTransform().SetEulerAngles({0, 0, 0});
    // The next tap starts from the first candidate again.
    currentDirectionIdx = 0;
}

void TempleDirectionPlate::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleDirectionPlate, BufferedMonoBehaviour>("TempleDirectionPlate")
        .Field("otherDirections", &TempleDirectionPlate::otherDirections)
        .Field("isFirstPlate", &TempleDirectionPlate::isFirstPlate)
        .Field("rotateSound", &TempleDirectionPlate::rotateSound)
        .Method("SetAnimatorTrigger", &TempleDirectionPlate::SetAnimatorTrigger)
        .Method("RotateToInitialAngle", &TempleDirectionPlate::RotateToInitialAngle);
}

}  // namespace Game
