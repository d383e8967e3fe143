/*
 * Runs a pickup as an animation framed by a transaction. A tap opens the transaction and sets the
 * trigger; the item and the checkpoint wait for FinishAnimation, which also closes the
 * transaction. The open transaction doubles as the busy flag, and the services used at the end are
 * fetched once in OnStart.
 */
#include "Framework/Interaction/BasicPickupBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void BasicPickupBehaviour::OnStart() {
    animator = RequireAnimator(*this);
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    itemDefinitionService = controller.ItemDefinitionService();
    checkpointService = controller.CheckpointService();
    inventory = controller.InventoryService();
}

void BasicPickupBehaviour::OnPointerUp() {
    // Drops further taps while the animation runs, so that one pickup cannot open a second
    // transaction.
    if (animationTransaction.IsOpen()) return;
    // Opened before StartAnimation because, without an animator, that call runs straight through
    // to FinishAnimation, which needs a transaction to finish.
    animationTransaction.Open();
    StartAnimation();
}

void BasicPickupBehaviour::StartAnimation() {
    if (auto* target = animator.Get()) {
        target->SetTrigger(PickUpTrigger);
    } else {
        // Nothing would ever end the animation: the item is picked up at once.
        FinishAnimation();
    }
}

void BasicPickupBehaviour::FinishAnimation() {
    if (inventory && itemDefinitionService) {
        if (const auto* item = itemDefinitionService->Find(itemName)) {
            inventory->AddItem(item);
        } else {
            // An undefined item only logs a warning: the checkpoint below is still handled and the
            // transaction still ends, so the object does not stay busy.
            Engine::Log::Warning("Item '{0}' of '{1}' is not defined in this story.", itemName,
                                 GetGameObject().Name());
        }
    }
    const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
    if (checkpoint && playerProgressService) playerProgressService->ReachCheckpoint(checkpoint);
    // Comes last, on every path through this method; a skipped item or checkpoint must not leave
    // the transaction open.
    animationTransaction.Finish();
}

void BasicPickupBehaviour::PlaySound() {
    if (auto* sound = soundManager.Get()) sound->PlaySound();
}

// Uses FinishIfOpen because after a completed pickup nothing is held, and a plain Finish would log
// a warning.
void BasicPickupBehaviour::OnDestroy() { animationTransaction.FinishIfOpen(); }

void BasicPickupBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BasicPickupBehaviour>("BasicPickupBehaviour")
        .Field("checkpointName", &BasicPickupBehaviour::checkpointName)
        .Field("itemName", &BasicPickupBehaviour::itemName)
        .Field("soundManager", &BasicPickupBehaviour::soundManager)
        .Method("StartAnimation", &BasicPickupBehaviour::StartAnimation)
        .Method("FinishAnimation", &BasicPickupBehaviour::FinishAnimation)
        .Method("PlaySound", &BasicPickupBehaviour::PlaySound);
}

}  // namespace Game
