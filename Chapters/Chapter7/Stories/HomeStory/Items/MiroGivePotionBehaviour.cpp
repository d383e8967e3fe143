/*
 * Handles giving the potion: a tap with the right item plays an animation, and its end uses up the
 * item, reaches the checkpoint and changes to the target scene. A tap that does not qualify shows
 * the story text instead. The transaction is open from the trigger to FinishAnimation and blocks
 * taps in between.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Items/MiroGivePotionBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "Framework/Navigation/RoomSceneChange.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void MiroGivePotionBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    inventory = controller.InventoryService();
    animator = RequireAnimator(*this);
}

void MiroGivePotionBehaviour::OnPointerDown() {
    if (transaction.IsOpen()) return;
    const auto* selected = SelectedItemDefinition(inventory);
    // Remembered for FinishAnimation, which runs later, when the selection may have changed. Taps
    // are ignored while the transaction is open, so it can't be replaced during the animation.
    if (selected) givenItem = selected;
    // Falls through to the story text when nothing or another item is selected, when the
    // checkpoint is already reached, or when there is no progress service.
    if (selected && playerProgressService && !playerProgressService->HasReached(checkpointName) &&
        selected->Name == itemName) {
        if (auto* target = animator.Get()) {
            // Opened before the trigger is set, so the transaction is already in place when the
            // animation starts.
            transaction.Open();
            target->SetTrigger(triggerName);
        } else {
            FinishAnimation();  // nothing would end the animation
        }
        return;
    }
    ShowStoryText();
}

void MiroGivePotionBehaviour::FinishAnimation() {
    // A checkpoint that is not found skips only the step that reaches it; the item is still
    // removed and the scene still changes.
    const auto* checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
    if (inventory && givenItem) inventory->RemoveItem(givenItem);
    if (checkpoint && playerProgressService) playerProgressService->ReachCheckpoint(checkpoint);
    if (transaction.IsOpen()) transaction.Finish();
    // Comes last, so that the inventory, the progress and the transaction are settled before the
    // room is left.
    ChangeToRoomScene(targetScene, *this);
}

void MiroGivePotionBehaviour::ShowStoryText() {
    if (auto* text = storyText.Get()) text->DisplayText();
}

void MiroGivePotionBehaviour::PlaySwallowSound1() { PlayIfSet(swallowSound1.Get()); }
void MiroGivePotionBehaviour::PlaySwallowSound2() { PlayIfSet(swallowSound2.Get()); }

void MiroGivePotionBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<MiroGivePotionBehaviour>("MiroGivePotionBehaviour")
        .Field("itemName", &MiroGivePotionBehaviour::itemName)
        .Field("checkpointName", &MiroGivePotionBehaviour::checkpointName)
        .Field("triggerName", &MiroGivePotionBehaviour::triggerName)
        .Field("targetScene", &MiroGivePotionBehaviour::targetScene)
        .Field("swallowSound1", &MiroGivePotionBehaviour::swallowSound1)
        .Field("swallowSound2", &MiroGivePotionBehaviour::swallowSound2)
        .Field("storyText", &MiroGivePotionBehaviour::storyText)
        .Method("FinishAnimation", &MiroGivePotionBehaviour::FinishAnimation)
        .Method("PlaySwallowSound1", &MiroGivePotionBehaviour::PlaySwallowSound1)
        .Method("PlaySwallowSound2", &MiroGivePotionBehaviour::PlaySwallowSound2);
}

}  // namespace Game
