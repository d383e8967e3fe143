/*
 * Runs the pedestal puzzle: waits for the items to load, snaps dropped items to pedestals and
 * reaches the checkpoint once each pedestal holds its correct item. The positions list drives it
 * all, as the items are taken from its entries and the win test walks it. Start-up sets up a
 * dependency group that the items complete one by one; its completion enables them and subscribes
 * to their drops. If the checkpoint is already reached, they are left disabled.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemsControllerBehaviour.h"

#include "Chapters/Chapter10/Stories/TempleStory/Pedestals/PedestalItemBehaviour.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"
#include "Chapters/Chapter10/Stories/TempleStory/TempleSlots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/DependencyManager/DependencyManagerProvider.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void PedestalItemsControllerBehaviour::BufferedOnStart() {
    auto& game = GameController::Instance();
    checkpoint = FindCheckpoint(game.CheckpointService(), checkpointName, *this);
    // Must come before the loop below, which builds the required ids from items.
    ComputePositions();
    const auto& provider = game.DependencyManagerProvider();
    if (!provider) return;
    // Items look the group up by this same instance id and DependencyGroup, so both sides have to
    // agree on them.
    group = provider->GetManager(DependencyId::FromInstanceId(InstanceId()), DependencyGroup);
    std::vector<DependencyId> required;
    for (const auto& item : items) {
        if (item.Get()) required.push_back(DependencyId::FromInstanceId(item->InstanceId()));
    }
    group->Initialize(required);
    loaded = group->Completed.Subscribe([this](void*, const Engine::EventArgs&) { Dependency_Completed(); });
}

void PedestalItemsControllerBehaviour::OnDestroy() {
    // The handlers capture this controller, so they are dropped before it goes away.
    loaded.Reset();
    itemSubscriptions.Clear();
}

void PedestalItemsControllerBehaviour::ComputePositions() {
    // Cleared first, so that running it again does not list the items twice.
    items.clear();
    for (const auto& entry : positions) items.push_back(entry.correctItem);
}

void PedestalItemsControllerBehaviour::Dependency_Completed() { UnderstandInitialState(); }

bool PedestalItemsControllerBehaviour::CheckpointReached() const {
    const auto* progress = GameController::Instance().PlayerProgressService();
    return progress && progress->HasReached(checkpointName);
}

void PedestalItemsControllerBehaviour::UnderstandInitialState() {
    // Items start out not interactable, so returning here leaves a finished puzzle locked.
    if (CheckpointReached()) return;
    for (const auto& handle : items) {
        auto* item = handle.Get();
        if (!item) continue;
        item->SetInteractable(true);
        itemSubscriptions.Add(
            item->TriedToMove.Subscribe([this, item](void*, const Engine::EventArgs&) { Item_TriedToMove(*item); }));
    }
}

void PedestalItemsControllerBehaviour::Item_TriedToMove(PedestalItemBehaviour& item) {
    std::vector<const Engine::Transform*> pedestals;
    // An entry without a pedestal still takes a slot, as nullptr, because the index found below is
    // used on positions.
    for (const auto& entry : positions)
        pedestals.push_back(entry.position.Get() ? &entry.position->GetTransform() : nullptr);
    const auto candidate = NearestWithin(item.GetTransform().Position(), pedestals, snapEps);
    if (candidate) {
        item.Swap(positions[*candidate].position->GetTransform());
    } else {
        // Too far from every pedestal: the item goes back to its own, and neither parent nor
        // storage changes.
        item.ResetToParent();
    }
    CheckWin();
}

bool PedestalItemsControllerBehaviour::IsSolved() const {
    for (const auto& entry : positions) {
        const auto* pedestal = entry.position.Get();
        if (!pedestal || pedestal->GetTransform().ChildCount() == 0) return false;
        // Only the first child counts, so another object placed ahead of the item on a pedestal
        // keeps the puzzle unsolved. One wrong or empty pedestal is enough to fail, as is an entry
        // with no correct item.
        const auto* first = pedestal->GetTransform().GetChild(0).GetGameObject().GetComponent<PedestalItemBehaviour>();
        if (!first || first != entry.correctItem.Get()) return false;
    }
    return true;
}

void PedestalItemsControllerBehaviour::CheckWin() {
    if (!IsSolved()) return;
    // Locks the items, so that the winning arrangement cannot be dragged apart afterwards.
    for (const auto& item : items) {
        if (item.Get()) item->SetInteractable(false);
    }
    if (!CheckpointReached()) ReachStoryCheckpoint(checkpoint);
}

void PedestalItemsControllerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    // PositionData is the element type of the positions field below, so its own fields are
    // registered as well.
    registry.RegisterRecord<PositionData>()
        .Field("position", &PositionData::position)
        .Field("correctItem", &PositionData::correctItem);
    registry.Register<PedestalItemsControllerBehaviour, BufferedMonoBehaviour>("PedestalItemsControllerBehaviour")
        .Field("snapEps", &PedestalItemsControllerBehaviour::snapEps)
        .Field("checkpointName", &PedestalItemsControllerBehaviour::checkpointName)
        .Field("positions", &PedestalItemsControllerBehaviour::positions);
}

}  // namespace Game
