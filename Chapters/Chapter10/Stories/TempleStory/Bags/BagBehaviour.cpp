/*
 * Slides an object between authored heights and keeps the index of its height in the environment
 * storage. At start the bag takes its stored height and then completes its dependency in the
 * controller's group, which the controller waits for before it enables taps. A tap only raises
 * Clicked; the controller answers with AdvancePosition, which stores the next index and starts the
 * slide, and the slide ends with FinishedMoving.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagsControllerBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleEasing.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Clock.h"
#include "Framework/Audio/SoundManager.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"

namespace Game {

int BagBehaviour::EnvPosition() const {
    // An index beyond the heights is as unreadable as one that is no number.
    if (heightPositions.empty()) return startPosition;
    // With three heights, stored values 0 to 2 are accepted and a 3 falls back to the start
    // position.
    return StoredValue::Int(GameController::Instance().EnvironmentStorage(), envHeightName,
                            StoredRange::Between(0, static_cast<int64_t>(heightPositions.size()) - 1))
        .value_or(startPosition);
}

void BagBehaviour::SetEnvPosition(int value) const {
    if (auto* storage = GameController::Instance().EnvironmentStorage()) storage->Set(envHeightName, std::to_string(value));
}

float BagBehaviour::EnvHeight() const {
    const int index = EnvPosition();
    // The start position is not range-checked when it is the fallback, so an index outside the
    // list leaves the bag at its present height.
    if (index < 0 || static_cast<size_t>(index) >= heightPositions.size()) return Height();
    return heightPositions[static_cast<size_t>(index)];
}

float BagBehaviour::Height() const { return GetTransform().Position().y; }

void BagBehaviour::SetHeight(float value) {
    auto& transform = GetTransform();
    const auto position = transform.Position();
    transform.SetPosition({position.x, value, position.z});
}

void BagBehaviour::Initialize() { SetHeight(EnvHeight()); }

void BagBehaviour::OnStart() {
    std::shared_ptr<DependencyManager> group;
    if (const auto& provider = GameController::Instance().DependencyManagerProvider(); provider && controller.Get()) {
        group = provider->GetManager(DependencyId::FromInstanceId(controller->InstanceId()),
                                     BagsControllerBehaviour::DependencyGroup);
    }
    // The height is set before the dependency is completed, as completion tells the controller
    // that this bag is in place. A bag without a controller or provider still takes its height.
    Initialize();
    if (group) group->CompleteDependency(DependencyId::FromInstanceId(InstanceId()));
}

void BagBehaviour::OnPointerDown() {
    if (isInteractable) Clicked.Raise(this, Engine::EventArgs{});
}

void BagBehaviour::PlaySlideSound() { PlayIfSet(slideSound.Get()); }

void BagBehaviour::AdvancePosition() {
    PlaySlideSound();
    const int current = EnvPosition();
    if (state != BagState::IDLE || heightPositions.empty()) return;
    state = BagState::MOVING;
    // With three heights, index 1 goes to 2, and index 2 goes to 3 % 3 = 0.
    const int next = (current + 1) % static_cast<int>(heightPositions.size());
    // Stored before the slide, so a scene left halfway reopens with the bag at its target, and the
    // win check at the end of the move reads the new index.
    SetEnvPosition(next);
    (void)StartSequence(Move(heightPositions[static_cast<size_t>(next)], duration));
}

Engine::Sequence BagBehaviour::Move(float target, float seconds) {
    const float start = Height();
    float elapsed = 0;
    // For 0.5 seconds and frames of 0.2, the bag is placed at fractions 0, 0.4 and 0.8; at 0.6 the
    // loop ends and the exact target is set below. A duration of zero still waits one frame.
    while (elapsed <= seconds) {
        const float k = seconds > 0 ? Engine::Mathf::Clamp01(elapsed / seconds) : 0;
        SetHeight(start + (target - start) * InOut(k));
        co_await Engine::NextFrame();
        elapsed += Engine::Clock::DeltaTime();
    }
    SetHeight(target);
    // Idle before the event is raised, so its listeners find the bag at rest and able to move
    // again.
    state = BagState::IDLE;
    FinishedMoving.Raise(this, Engine::EventArgs{});
}

void BagBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BagBehaviour>("BagBehaviour")
        .Field("controller", &BagBehaviour::controller)
        .Field("envHeightName", &BagBehaviour::envHeightName)
        .Field("startPosition", &BagBehaviour::startPosition)
        .Field("heightPositions", &BagBehaviour::heightPositions)
        .Field("duration", &BagBehaviour::duration)
        .Field("slideSound", &BagBehaviour::slideSound);
}

}  // namespace Game
