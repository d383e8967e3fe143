/*
 * Runs two pickups that share one pattern: open a transaction, play "PickUp", and hand over the
 * items and reach the checkpoint when the animation event calls FinishAnimation. The marker and
 * eraser start on a tap, while the closet grid starts by itself when its object starts and leaves
 * a mark in the environment storage. Without an animator both go straight to FinishAnimation, so
 * the player still receives the items.
 */
#include "Chapters/Chapter7/Stories/HomeStory/GlassGrid/HomeStoryClosetPickups.h"

#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinitionService.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

namespace {
constexpr const char* PickUpTrigger = "PickUp";
// Only the presence of the key is tested at start, not this text.
constexpr const char* DoneMarker = "DONE";

void GiveItem(const std::string& itemName, const Engine::Component& owner) {
    auto& game = GameController::Instance();
    auto* inventory = game.InventoryService();
    auto* items = game.ItemDefinitionService();
    // Without either service the item is silently not given, and the caller still goes on to its
    // checkpoint.
    if (!inventory || !items) return;
    if (const auto* item = items->Find(itemName)) {
        inventory->AddItem(item);
    } else {
        Engine::Log::Warning("Item '{0}' of '{1}' is not defined in this story.", itemName, owner.GetGameObject().Name());
    }
}

// Opens the transaction and starts "PickUp"; false when there is no animator to end it.
bool StartPickUp(HeldAnimationTransaction& transaction, const Engine::Component& owner) {
    auto* animator = RequireAnimator(owner);
    // Checked before opening: a transaction opened without an animator would have no event to
    // finish it.
    if (!animator) return false;
    transaction.Open();
    animator->SetTrigger(PickUpTrigger);
    return true;
}
}  // namespace

void HomeStoryMarkerEraserPickup::OnPointerUpAsButton() {
    // An open transaction means the animation is still running; a second tap would start it again.
    if (transaction.IsOpen()) return;
    if (!StartPickUp(transaction, *this)) FinishAnimation();
}

void HomeStoryMarkerEraserPickup::FinishAnimation() {
    GiveItem(eraserItemName, *this);
    GiveItem(markerItemName, *this);
    ReachStoryCheckpoint(checkpointName, *this);
    // Closed when FinishAnimation was called directly for want of an animator, so Finish is called
    // only after a real Open.
    if (transaction.IsOpen()) transaction.Finish();
}

void HomeStoryMarkerEraserPickup::PlaySound() { PlayIfSet(soundManager.Get()); }

void HomeStoryMarkerEraserPickup::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<HomeStoryMarkerEraserPickup>("HomeStoryMarkerEraserPickup")
        .Field("checkpointName", &HomeStoryMarkerEraserPickup::checkpointName)
        .Field("eraserItemName", &HomeStoryMarkerEraserPickup::eraserItemName)
        .Field("markerItemName", &HomeStoryMarkerEraserPickup::markerItemName)
        .Field("soundManager", &HomeStoryMarkerEraserPickup::soundManager)
        .Method("FinishAnimation", &HomeStoryMarkerEraserPickup::FinishAnimation)
        .Method("PlaySound", &HomeStoryMarkerEraserPickup::PlaySound);
}

void HomeStoryClosetGridPickup::BufferedOnStart() {
    auto& game = GameController::Instance();
    const auto* environment = game.EnvironmentStorage();
    // Without storage the pickup does not start at all, since there would be no way to tell
    // whether it was done.
    if (!environment || StoredValue::Has(environment, Key) || transaction.IsOpen()) return;
    // A save that reached the checkpoint without the mark must not hand the grid out a second time.
    if (const auto* progress = game.PlayerProgressService(); progress && progress->HasReached(checkpointName)) return;
    if (!StartPickUp(transaction, *this)) FinishAnimation();
}

void HomeStoryClosetGridPickup::FinishAnimation() {
    // The mark is written here and not when the animation starts. If the scene is left before the
    // event fires, neither mark nor item exists, and the pickup plays again at the next start.
    if (auto* environment = GameController::Instance().EnvironmentStorage()) environment->Set(Key, DoneMarker);
    GiveItem(itemName, *this);
    ReachStoryCheckpoint(checkpointName, *this);
    if (transaction.IsOpen()) transaction.Finish();
}

void HomeStoryClosetGridPickup::PlaySound() { PlayIfSet(soundManager.Get()); }

void HomeStoryClosetGridPickup::RegisterType(Engine::TypeRegistry& registry) {
    // Names BufferedMonoBehaviour as the base, the type through which this pickup gets its
    // BufferedOnStart in place of a plain OnStart.
    registry.Register<HomeStoryClosetGridPickup, BufferedMonoBehaviour>("HomeStoryClosetGridPickup")
        .Field("checkpointName", &HomeStoryClosetGridPickup::checkpointName)
        .Field("itemName", &HomeStoryClosetGridPickup::itemName)
        .Field("soundManager", &HomeStoryClosetGridPickup::soundManager)
        .Method("FinishAnimation", &HomeStoryClosetGridPickup::FinishAnimation)
        .Method("PlaySound", &HomeStoryClosetGridPickup::PlaySound);
}

}  // namespace Game
