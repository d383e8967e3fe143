/*
 * Restores, turns and stores one totem segment. At start it reads the stored face index, turns the
 * parent of the faces to match and then reports itself complete to the totem's dependency group. A
 * tap only raises Clicked; the totem decides and answers with RotateOnce, which runs a turn over
 * several frames. When the turn ends the index moves on and is stored, and ValueChanged makes the
 * totem compare its segments.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemSegmentBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/Totem/TotemFaceBehaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

namespace {
// Used both to restore the angle and for each turn. With four faces, four steps bring the rotation
// and the index back to the start together.
constexpr float QuarterTurn = 90.0f;
const Engine::Vector3 TurnAxis{0, 1, 0};
}  // namespace

// Gives nullptr for an index outside the faces as well as for an empty slot, so callers have to
// check.
TotemFaceBehaviour* TotemSegmentBehaviour::CurrentFace() const {
    if (currentCode < 0 || currentCode >= FaceCount()) return nullptr;
    return faces[static_cast<size_t>(currentCode)].Get();
}

void TotemSegmentBehaviour::OnStart() {
    auto& game = GameController::Instance();
    std::shared_ptr<DependencyManager> group;
    if (const auto& provider = game.DependencyManagerProvider(); provider && controller.Get()) {
        group = provider->GetManager(DependencyId::FromInstanceId(controller->InstanceId()), DependencyGroup);
    }
    LoadStateFromEnvironment();
    SetCorrectOrderInLayer();
    // Reported last, so that the face is restored before the totem can unlock the segments and
    // compare them.
    if (group) group->CompleteDependency(DependencyId::FromInstanceId(InstanceId()));
}

void TotemSegmentBehaviour::LoadStateFromEnvironment() {
    // A stored face beyond the faces is taken round them, so the segment always shows one.
    if (FaceCount() > 0) {
        // With nothing stored, the index set in the editor stays.
        currentCode = StoredValue::Int(GameController::Instance().EnvironmentStorage(), envKey,
                                       StoredRange::Index(FaceCount()))
                          .value_or(currentCode);
    }
    if (auto* parent = facesParent.Get()) {
        auto& transform = parent->GetTransform();
        // The angle is added to the rotation the parent already has, so a second call would turn
        // it again. Index 3 adds 3 * 90 = 270 degrees.
        transform.SetLocalRotation(transform.LocalRotation() *
                                   Engine::Quaternion::AngleAxis(static_cast<float>(currentCode) * QuarterTurn, TurnAxis));
    }
}

void TotemSegmentBehaviour::SetStateToEnvironment() const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(envKey, std::to_string(currentCode));
}

void TotemSegmentBehaviour::SetCorrectOrderInLayer() const {
    const int count = FaceCount();
    if (count == 0) return;
    auto setOrder = [this](int index, int order) {
        if (auto* face = faces[static_cast<size_t>(index)].Get()) {
            if (auto* sprite = face->GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
        }
    };
    // All faces go to the back first, then the previous, shown and next ones are raised. With four
    // faces and index 0, face 3 gets 10, face 0 gets 20, face 1 gets 30 and face 2 stays at 0.
    // With fewer than three faces some indexes coincide and the last order set wins.
    for (int i = 0; i < count; ++i) setOrder(i, 0);
    setOrder(NegativeMod(currentCode - 1, count), 10);
    setOrder(NegativeMod(currentCode, count), 20);
    setOrder(NegativeMod(currentCode + 1, count), 30);
}

void TotemSegmentBehaviour::PlaySound() const {
    if (auto* sound = rotateSound.Get()) sound->PlaySound();
}

void TotemSegmentBehaviour::OnPointerDown() {
    if (IsInteractable) Clicked.Raise(this, Engine::EventArgs{});
}

void TotemSegmentBehaviour::RotateOnce() {
    // A segment without faces has nothing to turn to.
    if (state == TotemSegmentState::ROTATING || FaceCount() == 0) return;
    StartSequence(Turn());
}

Engine::Sequence TotemSegmentBehaviour::Turn() {
    PlaySound();
    // While this is set, AreSegmentsIdle makes the totem ignore clicks on all its segments.
    state = TotemSegmentState::ROTATING;
    auto* parent = facesParent.Get();
    if (parent) {
        auto& transform = parent->GetTransform();
        const Engine::Quaternion start = transform.Rotation();
        const Engine::Quaternion target = start * Engine::Quaternion::AngleAxis(QuarterTurn, TurnAxis);
        float elapsed = 0;
        while (elapsed <= rotationTime) {
            // A rotationTime of 0 goes straight to the end and avoids a division by zero. With 2
            // seconds, an elapsed time of 0.5 gives 0.25 before easing.
            const float u = rotationTime > 0 ? Engine::Mathf::Clamp01(elapsed / rotationTime) : 1.0f;
            transform.SetRotation(Engine::Quaternion::Lerp(start, target, InOut(u)));
            co_await Engine::NextFrame();
            elapsed += Engine::Clock::DeltaTime();
        }
        // The last step can stop short of the end, so the exact target is set to keep errors from
        // adding up over many turns.
        if (facesParent.Get()) transform.SetRotation(target);
    }
    state = TotemSegmentState::IDLE;
    // Wraps after the last face: with four faces, index 3 goes to 0. The index must be final
    // before ValueChanged, because the totem reads CurrentFace while it handles the event.
    currentCode = (currentCode + 1) % FaceCount();
    SetCorrectOrderInLayer();
    SetStateToEnvironment();
    ValueChanged.Raise(this, Engine::EventArgs{});
}

void TotemSegmentBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TotemSegmentBehaviour>("TotemSegmentBehaviour")
        .Field("controller", &TotemSegmentBehaviour::controller)
        .Field("facesParent", &TotemSegmentBehaviour::facesParent)
        .Field("faces", &TotemSegmentBehaviour::faces)
        .Field("rotationTime", &TotemSegmentBehaviour::rotationTime)
        .Field("currentCode", &TotemSegmentBehaviour::currentCode)
        .Field("envKey", &TotemSegmentBehaviour::envKey)
        .Field("rotateSound", &TotemSegmentBehaviour::rotateSound);
}

}  // namespace Game
