/*
 * Turns the boar's teeth by taps and checks after each tap whether they all stand right. A tooth
 * keeps its position as a step count, from which its angle is worked out, and saves that count in
 * the environment storage. Its Pressed event leads TempleBoarTeeth to look at all the teeth and,
 * if none is wrong, to reach the checkpoint.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Boar/TempleBoarTooth.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

// Four rotations give 90 degrees a step. Steps() is at least 1, so a zero or negative setting
// gives 360 and no division by zero.
float TempleBoarTooth::Angle() const { return 360.0f / static_cast<float>(Steps()); }

void TempleBoarTooth::OnStart() {
    // The key must be built before the load below uses it. It comes from the object's name, so
    // teeth need different names to keep separate positions.
    envKey = KeyPrefix + GetGameObject().Name();
    LoadStateFromEnvironment();
}

void TempleBoarTooth::LoadStateFromEnvironment() {
    // A position beyond the tooth's steps is taken round them: it is drawn and judged at one place.
    rotationsCounter = StoredValue::Int(GameController::Instance().EnvironmentStorage(), envKey,
                                        StoredRange::Index(Steps()))
                           .value_or(initialCounter);
    RotateTooth(Angle() * static_cast<float>(rotationsCounter));
}

// Sets the whole rotation about z rather than adding to it, so callers pass the angle from zero,
// not the size of one step.
void TempleBoarTooth::RotateTooth(float angle) { GetTransform().SetEulerAngles({0, 0, angle}); }

void TempleBoarTooth::SetStateToEnvironment() const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(envKey, std::to_string(rotationsCounter));
}

void TempleBoarTooth::PlaySound() { PlayIfSet(toothSound.Get()); }

void TempleBoarTooth::OnPointerUp() {
    // Wraps after the last step: with four steps, position 3 becomes 4 mod 4 = 0 and the tooth is
    // back at angle 0.
    rotationsCounter = NegativeMod(rotationsCounter + 1, Steps());
    RotateTooth(Angle() * static_cast<float>(rotationsCounter));
    SetStateToEnvironment();
    PlaySound();
    // Raised last, because the listener reads the new position through IsInCorrectPosition.
    Pressed.Raise(this, Engine::EventArgs{});
}

void TempleBoarTooth::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBoarTooth>("TempleBoarTooth")
        .Field("rotations", &TempleBoarTooth::rotations)
        .Field("initialCounter", &TempleBoarTooth::initialCounter)
        .Field("correctCounter", &TempleBoarTooth::correctCounter)
        .Field("toothSound", &TempleBoarTooth::toothSound);
}

void TempleBoarTeeth::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    for (const auto& handle : teeth) {
        if (auto* tooth = handle.Get()) {
            // Only teeth in this list trigger the check; empty handles are skipped.
            subscriptions.Add(tooth->Pressed.Subscribe([this](void*, const Engine::EventArgs&) { OnPressed(); }));
        }
    }
}

void TempleBoarTeeth::OnDestroy() { subscriptions.Clear(); }

void TempleBoarTeeth::OnPressed() {
    // One wrong tooth is enough to stop. An empty handle doesn't count as wrong, so a missing
    // tooth can't block the checkpoint.
    for (const auto& tooth : teeth) {
        if (tooth.Get() && !tooth->IsInCorrectPosition()) return;
    }
    ReachStoryCheckpoint(checkpoint);
}

void TempleBoarTeeth::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleBoarTeeth>("TempleBoarTeeth")
        .Field("teeth", &TempleBoarTeeth::teeth)
        .Field("checkpointName", &TempleBoarTeeth::checkpointName);
}

}  // namespace Game
