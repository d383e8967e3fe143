/*
 * Lets the player lay either of two grid items on the lamp. The conditionals component matches the
 * selected inventory item by name, takes it out of the inventory and reaches the matching
 * checkpoint. The click component starts the lamp's animation and forwards the tap to it, with a
 * flag that holds off further taps until the animation reports its end.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryBulb.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"

namespace Game {

void HomeStoryBulbConditionals::Press() {
    auto* inventory = GameController::Instance().InventoryService();
    const auto* selected = SelectedItemDefinition(inventory);
    if (!selected) return;
    const char* checkpoint = selected->Name == ClosetGridItem        ? ClosetGridCheckpoint
                             : selected->Name == TransparentGridItem ? TransparentGridCheckpoint
                                                                     : nullptr;
    // Leaves before the removal below, so an unrelated selected item stays in the inventory.
    if (!checkpoint) return;
    inventory->RemoveItem(selected);
    ReachStoryCheckpoint(checkpoint, *this);
}

void HomeStoryBulbConditionals::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryBulbConditionals>("HomeStoryBulbConditionals");
}

void HomeStoryBulbClick::OnPointerUpAsButton() {
    // Ignores the whole tap, item included, until the FinishAnimation event clears the flag. An
    // animation lacking that event would block the lamp after one tap.
    if (isPlaying) return;
    isPlaying = true;
    if (auto* animator = RequireAnimator(*this)) {
        animator->SetTrigger("Move");
    } else {
        isPlaying = false;  // nothing would end the animation
    }
    // Runs at the tap, without waiting for the animation, and also when there is no animator.
    if (auto* conditionals = bulbConditionals.Get()) conditionals->Press();
}

void HomeStoryBulbClick::PlaySound() { PlayIfSet(bulbSound.Get()); }

void HomeStoryBulbClick::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryBulbClick>("HomeStoryBulbClick")
        .Field("bulbSound", &HomeStoryBulbClick::bulbSound)
        .Field("bulbConditionals", &HomeStoryBulbClick::bulbConditionals)
        .Method("FinishAnimation", &HomeStoryBulbClick::FinishAnimation)
        .Method("PlaySound", &HomeStoryBulbClick::PlaySound);
}

}  // namespace Game
