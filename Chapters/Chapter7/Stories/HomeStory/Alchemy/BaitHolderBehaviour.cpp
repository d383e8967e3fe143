/*
 * Takes one bait through a cycle: a click with an empty bait selected fills the slot, InfuseBait
 * changes it, and a further click plays the pickup whose event hands it over and empties the slot.
 * After the start, state changes go through SetState, which keeps the member, the stored name and
 * the sprite in step. The infusion code travels through the environment: InfuseBait writes it and
 * FinishPickup reads it back.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Alchemy/BaitHolderBehaviour.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/Items/ItemDefinitionService.h"

namespace Game {

void BaitHolderBehaviour::OnStart() {
    auto& controller = GameController::Instance();
    itemDefinitionService = controller.ItemDefinitionService();
    inventory = controller.InventoryService();
    environment = controller.EnvironmentStorage();
    animator = RequireAnimator(*this);
    // The restored state is shown with ShowState and not SetState, since it came from storage and
    // need not be written back.
    state = StoredHolderState(environment, envBaitPlacedInAlchemyMachine);
    ShowState();
}

void BaitHolderBehaviour::ShowState() {
    if (auto* target = spriteRenderer.Get()) {
        target->SetSprite(state == HolderState::HAS_INFUSED_BAIT ? infusedBaitSprite
                          : state == HolderState::HAS_EMPTY_BAIT ? emptyBaitSprite
                                                                 : nullptr);
    }
}

void BaitHolderBehaviour::SetState(HolderState value) {
    // Assigned first because ShowState picks the sprite from this member. Without an environment
    // the state still changes, but just in memory.
    state = value;
    if (environment) environment->Set(envBaitPlacedInAlchemyMachine, HolderStateName(value));
    ShowState();
}

void BaitHolderBehaviour::OnPointerDown() {
    if (state == HolderState::EMPTY) {
        const auto* selected = SelectedItemDefinition(inventory);
        // With nothing selected, or some other item, the click leaves both the slot and the
        // inventory as they are.
        if (!selected || selected->Name != emptyBaitItemName) return;
        inventory->RemoveItem(selected);
        PlayIfSet(placeSound.Get());
        SetState(HolderState::HAS_EMPTY_BAIT);
        return;
    }
    // An empty bait waiting for infusion ignores clicks. The open transaction turns away a second
    // click during the animation, which would trigger the pickup again.
    if (state != HolderState::HAS_INFUSED_BAIT || pickupAnimTransaction.IsOpen()) return;
    if (auto* target = animator.Get()) {
        pickupAnimTransaction.Open();
        target->SetTrigger(PickupTrigger);
    } else {
        FinishPickup();  // nothing would end the animation
    }
}

void BaitHolderBehaviour::InfuseBait(const std::string& serializedInfuseData) {
    // An infused bait is not infused again, so its stored code stays as it was.
    if (state != HolderState::HAS_EMPTY_BAIT) return;
    // The code is written before the state, so HAS_INFUSED_BAIT is not stored ahead of the code
    // that belongs to it.
    if (environment) environment->Set(envInfusedBaitCode, serializedInfuseData);
    SetState(HolderState::HAS_INFUSED_BAIT);
}

void BaitHolderBehaviour::FinishPickup() {
    if (itemDefinitionService && inventory) {
        if (const auto* item = itemDefinitionService->Find(infusedBaitItemName)) {
            // The item is added before the slot empties, so the dispenser's test finds the bait in
            // one place or the other.
            inventory->AddItem(item, StoredValue::Text(environment, envInfusedBaitCode).value_or(""));
        }
    }
    SetState(HolderState::EMPTY);
    // Without an animator the pickup ends here with no transaction opened, hence the test.
    if (pickupAnimTransaction.IsOpen()) pickupAnimTransaction.Finish();
}

void BaitHolderBehaviour::PlayPickupSound() { PlayIfSet(sound.Get()); }

void BaitHolderBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<BaitHolderBehaviour>("BaitHolderBehaviour")
        .Field("sound", &BaitHolderBehaviour::sound)
        .Field("placeSound", &BaitHolderBehaviour::placeSound)
        .Field("emptyBaitItemName", &BaitHolderBehaviour::emptyBaitItemName)
        .Field("infusedBaitItemName", &BaitHolderBehaviour::infusedBaitItemName)
        .Field("envBaitPlacedInAlchemyMachine", &BaitHolderBehaviour::envBaitPlacedInAlchemyMachine)
        .Field("envInfusedBaitCode", &BaitHolderBehaviour::envInfusedBaitCode)
        .Field("emptyBaitSprite", &BaitHolderBehaviour::emptyBaitSprite)
        .Field("infusedBaitSprite", &BaitHolderBehaviour::infusedBaitSprite)
        .Field("spriteRenderer", &BaitHolderBehaviour::spriteRenderer)
        .Method("FinishPickup", &BaitHolderBehaviour::FinishPickup)
        .Method("PlayPickupSound", &BaitHolderBehaviour::PlayPickupSound);
}

}  // namespace Game
