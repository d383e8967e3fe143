/*
 * Runs a puzzle of bags that step through their heights: it waits until the bags below it are in
 * place, listens to their taps and slide ends, and reaches the checkpoint when their stored
 * indices match the authored ones. The wait uses a dependency group keyed by this component's
 * instance id, which a bag derives from its controller handle. Once solved, taps are ignored.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagsControllerBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Bags/BagBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void BagsControllerBehaviour::OnStart() {
    auto& game = GameController::Instance();
    checkpoint = FindCheckpoint(game.CheckpointService(), checkpointName, *this);
    const auto& provider = game.DependencyManagerProvider();
    if (!provider) return;
    auto group = provider->GetManager(DependencyId::FromInstanceId(InstanceId()), DependencyGroup);
    std::vector<DependencyId> required;
    // The group waits for the bags found among the children, not for those in the `bags` list. A
    // child whose handle names another controller reports to that one's group, and this group
    // would lack it.
    for (const auto* bag : GetComponentsInChildren<BagBehaviour>()) required.push_back(DependencyId::FromInstanceId(bag->InstanceId()));
    group->Initialize(required);
    loaded = group->Completed.Subscribe([this](void*, const Engine::EventArgs&) { DependenciesLoaded(); });
}

void BagsControllerBehaviour::OnDestroy() {
    // The handlers hold raw pointers to this controller and its bags, so they are dropped before
    // the object goes.
    loaded.Reset();
    subscriptions.Clear();
}

bool BagsControllerBehaviour::CheckpointReached() const {
    const auto* progress = GameController::Instance().PlayerProgressService();
    return progress && progress->HasReached(checkpointName);
}

void BagsControllerBehaviour::DependenciesLoaded() {
    // With the checkpoint already reached, nothing is subscribed and the bags keep their default
    // of not being interactable.
    if (CheckpointReached()) {
        solved = true;
        return;
    }
    for (const auto& entry : bags) {
        auto* bag = entry.Bag.Get();
        if (!bag) continue;
        bag->SetInteractable(true);
        subscriptions.Add(bag->Clicked.Subscribe([this, bag](void*, const Engine::EventArgs&) { Bag_Clicked(*bag); }));
        subscriptions.Add(bag->FinishedMoving.Subscribe([this](void*, const Engine::EventArgs&) { Bag_FinishedMoving(); }));
    }
}

bool BagsControllerBehaviour::HasWon() const {
    for (const auto& entry : bags) {
        // For correct positions 2, 0, 1, stored indices 2, 0, 0 fail at the third bag. An entry
        // whose bag is gone is passed over and does not block the win.
        if (entry.Bag.Get() && entry.Bag->EnvPosition() != entry.correctPosition) return false;
    }
    return true;
}

bool BagsControllerBehaviour::AreBagsMoving() const {
    for (const auto& entry : bags) {
        if (entry.Bag.Get() && entry.Bag->State() == BagBehaviour::BagState::MOVING) return true;
    }
    return false;
}

void BagsControllerBehaviour::Bag_Clicked(BagBehaviour& bag) {
    // A bag in motion blocks taps on the others too. Its new index is stored already, so this also
    // keeps a second move from starting before the first is judged.
    if (solved || AreBagsMoving()) return;
    bag.AdvancePosition();
}

void BagsControllerBehaviour::Bag_FinishedMoving() {
    if (!HasWon() || CheckpointReached()) return;
    solved = true;
    ReachStoryCheckpoint(checkpoint);
}

void BagsControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.RegisterRecord<BagData>()
        .Field("Bag", &BagData::Bag)
        .Field("correctPosition", &BagData::correctPosition);
    registry.Register<BagsControllerBehaviour>("BagsControllerBehaviour")
        .Field("checkpointName", &BagsControllerBehaviour::checkpointName)
        .Field("bags", &BagsControllerBehaviour::bags);
}

}  // namespace Game
