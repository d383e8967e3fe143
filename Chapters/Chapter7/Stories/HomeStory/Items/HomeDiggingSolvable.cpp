/*
 * Handles digging with the shovel as a tap followed by an animation. The tap only starts the
 * animation and opens the digging transaction; the shovel is used up and the checkpoint reached in
 * DigFinishAnimation, which the animation calls at its end.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Items/HomeDiggingSolvable.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/Items/ItemDefinitionService.h"

namespace Game {

void HomeDiggingSolvable::OnPointerUpAsButton() {
    // An open transaction means a dig is under way, so further taps are ignored until it finishes.
    if (!HasStarted() || digging.IsOpen()) return;
    const auto* selected = SelectedItemDefinition(GameController::Instance().InventoryService());
    if (!selected || selected->Name != ItemName) return;
    auto* animator = RequireAnimator(*this);
    if (!animator) {
        DigFinishAnimation();  // nothing would end the animation
        return;
    }
    animator->SetTrigger("Dig");
    digging.Open();
}

void HomeDiggingSolvable::DigFinishAnimation() {
    auto& game = GameController::Instance();
    auto* inventory = game.InventoryService();
    auto* items = game.ItemDefinitionService();
    // Looked up again because the animation has run since the tap, and the shovel may no longer be
    // there.
    if (inventory && items && inventory->HasItem(ItemName)) inventory->RemoveItem(items->Find(ItemName));
    ReachStoryCheckpoint(checkpointName, *this);
    // Also reached straight from the tap when there is no animator, in which case no transaction
    // was opened.
    if (digging.IsOpen()) digging.Finish();
}

void HomeDiggingSolvable::PlayDigSound() { PlayIfSet(digSound.Get()); }

void HomeDiggingSolvable::OnDestroy() {
    // Closes whatever is still open, since the animation events that normally finish these can't
    // be counted on after destruction.
    reveal.FinishIfOpen();
    digging.FinishIfOpen();
}

void HomeDiggingSolvable::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeDiggingSolvable, BufferedMonoBehaviour>("HomeDiggingSolvable")
        .Field("checkpointName", &HomeDiggingSolvable::checkpointName)
        .Field("digSound", &HomeDiggingSolvable::digSound)
        .Method("FinishFlyAnimation", &HomeDiggingSolvable::FinishFlyAnimation)
        .Method("DigFinishAnimation", &HomeDiggingSolvable::DigFinishAnimation)
        .Method("PlayDigSound", &HomeDiggingSolvable::PlayDigSound);
}

}  // namespace Game
