/*
 * Turns taps with a selected item into reached checkpoints and, once the progress service calls
 * the final checkpoint solvable, starts the combining animation. Start-up binds the authored names
 * to definitions and checkpoints, then makes the same animation check that follows an accepted
 * tap, so a scene left between the last item and the end can still finish. The animation reports
 * its end through FinishAnimation, which reaches the final checkpoint and finishes the transaction
 * opened before the wait.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Altar/ItemCombinerBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

#include <algorithm>

namespace Game {

void ItemCombinerBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    inventory = controller.InventoryService();
    if (auto* found = RequireAnimator(*this)) animator = *found;
    InitializeData();
    CheckForAnimationStart();
}

void ItemCombinerBehaviour::InitializeData() {
    auto& controller = GameController::Instance();
    const auto* definitions = controller.ItemDefinitionService();
    const auto* checkpointService = controller.CheckpointService();
    if (itemNames.size() != checkpointNames.size()) Engine::Log::Warning(UnequalListsWarning);
    items.clear();
    checkpoints.clear();
    // With three item names and two checkpoint names, only the first two pairs are bound.
    const size_t count = std::min(itemNames.size(), checkpointNames.size());
    for (size_t i = 0; i < count && definitions; ++i) {
        const auto* item = definitions->Find(itemNames[i]);
        if (!item) Engine::Log::Warning(UnknownItemWarning, itemNames[i], GetGameObject().Name());
        const auto* checkpoint = FindCheckpoint(checkpointService, checkpointNames[i], *this);
        // Both lists grow together or not at all, so one index serves both. It is not the index of
        // the authored lists: for names A, B, C with B unknown, C sits at 1.
        if (!item || !checkpoint) continue;
        items.push_back(item);
        checkpoints.push_back(checkpoint);
    }
    finalCheckpoint = FindCheckpoint(checkpointService, finalCheckpointName, *this);
}

void ItemCombinerBehaviour::OnPointerUp() {
    const int index = GetIndex();
    // A tap with no item selected, or one that has no open entry here, ends before the sound and
    // changes nothing.
    if (index < 0) return;
    AddItem(index);
    PlayItemSetDownSound();
    CheckForAnimationStart();
}

int ItemCombinerBehaviour::GetIndex() const {
    const auto* selected = SelectedItemDefinition(inventory);
    if (!selected || !playerProgressService) return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        // Skipping reached checkpoints lets one item name stand in two entries: the first use
        // fills the first entry, a later use the second.
        if (items[i]->Name == selected->Name && !playerProgressService->HasReached(checkpoints[i]->Name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ItemCombinerBehaviour::AddItem(int index) {
    const auto at = static_cast<size_t>(index);
    if (index < 0 || at >= items.size() || !playerProgressService || !inventory) return;
    playerProgressService->ReachCheckpoint(checkpoints[at]);
    // The inventory is searched by name for its own entry, and an item it does not own is not
    // removed; the checkpoint counts as reached either way.
    if (const auto* owned = inventory->FindOwned(items[at]->Name)) inventory->RemoveItem(owned->ItemDefinition);
}

void ItemCombinerBehaviour::PlayItemSetDownSound() { PlayIfSet(itemSetDownSound.Get()); }

bool ItemCombinerBehaviour::ShouldAnimationStart() const {
    return finalCheckpoint && playerProgressService && playerProgressService->IsSolvable(finalCheckpoint);
}

void ItemCombinerBehaviour::CheckForAnimationStart() {
    // The flag stops a later tap from opening the transaction and starting the sequence again
    // while the first is under way.
    if (!ShouldAnimationStart() || animationStarted) return;
    animationStarted = true;
    animationTransaction.Open();
    (void)StartSequence(StartAnimationAfterOneFrame());
}

Engine::Sequence ItemCombinerBehaviour::StartAnimationAfterOneFrame() {
    co_await Engine::NextFrame();
    // Read after the wait, so an animator that went away during that frame takes the other branch
    // and the transaction is still finished.
    if (auto* target = animator.Get()) {
        target->Rebind();
        target->SetTrigger(CombineTrigger);
    } else {
        // No clip would end the combination: it is done at once.
        FinishAnimation();
    }
}

void ItemCombinerBehaviour::FinishAnimation() {
    if (finalCheckpoint && playerProgressService) playerProgressService->ReachCheckpoint(finalCheckpoint);
    animationTransaction.Finish();
}

void ItemCombinerBehaviour::PlayDoughSound() { PlayIfSet(creationSound.Get()); }

// Leaving in the middle of the animation finishes the transaction without reaching the final
// checkpoint, so the check at the next start decides whether it plays again.
void ItemCombinerBehaviour::OnDestroy() { animationTransaction.FinishIfOpen(); }

void ItemCombinerBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ItemCombinerBehaviour>("ItemCombinerBehaviour")
        .Field("itemNames", &ItemCombinerBehaviour::itemNames)
        .Field("checkpointNames", &ItemCombinerBehaviour::checkpointNames)
        .Field("finalCheckpointName", &ItemCombinerBehaviour::finalCheckpointName)
        .Field("itemSetDownSound", &ItemCombinerBehaviour::itemSetDownSound)
        .Field("creationSound", &ItemCombinerBehaviour::creationSound)
        .Method("FinishAnimation", &ItemCombinerBehaviour::FinishAnimation)
        .Method("PlayDoughSound", &ItemCombinerBehaviour::PlayDoughSound);
}

}  // namespace Game
