/*
 * Handles two taps of the doll puzzle: placing the halves from the inventory, and opening the
 * assembled doll. Placing compares the selected item with fixed names and uses the lower half's
 * checkpoint as the condition for the upper half. Opening starts an animation and leaves the rest
 * to its closing event, which saves the state, reaches the checkpoint and ends the transaction.
 * Both components take their services and look up their checkpoints in OnStart, before any tap is
 * handled.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaPieces.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/EnvironmentStorageData/StoredValue.h"

namespace Game {

void CatacombsPlaceMatrioska::OnStart() {
    services = CatacombsPropServices::Take();
    downMatrioskaCheckpoint = services.Find(downMatrioskaCheckpointName, *this);
    upMatrioskaCheckpoint = services.Find(upMatrioskaCheckpointName, *this);
}

void CatacombsPlaceMatrioska::OnPointerUp() {
    if (services.SelectedIs(downMatrioskaItem)) {
        RemoveItemAndReachCheckpoint(downMatrioskaItem, downMatrioskaCheckpoint);
    } else if (services.SelectedIs(upMatrioskaItem) && services.HasReached(downMatrioskaCheckpointName)) {
        // The order is checked through the checkpoint's name rather than a local flag, so it rests
        // on the recorded progress and not on this component having seen the first placement.
        RemoveItemAndReachCheckpoint(upMatrioskaItem, upMatrioskaCheckpoint);
    }
}

void CatacombsPlaceMatrioska::RemoveItemAndReachCheckpoint(const std::string& itemName, const Checkpoint* checkpoint) {
    // Without an inventory the checkpoint is not reached either, so progress is not recorded for
    // an item that was not taken.
    if (!services.inventory) return;
    services.Remove(itemName);
    services.Reach(checkpoint);
}

void CatacombsPlaceMatrioska::RegisterType(Engine::TypeRegistry& registry) {
    // Only the checkpoint names are registered as fields; the item names are constants of the
    // class and have to match the inventory's names.
    registry.Register<CatacombsPlaceMatrioska>("CatacombsPlaceMatrioska")
        .Field("downMatrioskaCheckpointName", &CatacombsPlaceMatrioska::downMatrioskaCheckpointName)
        .Field("upMatrioskaCheckpointName", &CatacombsPlaceMatrioska::upMatrioskaCheckpointName);
}

void CatacombsInitialMatrioskaPiece::OnStart() {
    services = CatacombsPropServices::Take();
    checkpoint = services.Find(checkpointName, *this);
    LoadStateFromEnvironment();
}

// Ends a transaction left open when the doll is destroyed in the middle of its opening.
void CatacombsInitialMatrioskaPiece::OnDestroy() { animationTransaction.FinishIfOpen(); }

void CatacombsInitialMatrioskaPiece::LoadStateFromEnvironment() {
    if (!StoredValue::Has(CurrentEnvironmentStorage(), envKey)) return;
    // Set before the animator is asked for, so a doll already opened refuses taps even when it has
    // no animator to show it.
    isOpened = true;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Stay");
}

void CatacombsInitialMatrioskaPiece::OnPointerUp() {
    // Between them the flags cover the time from the first tap on: isAnimating until the closing
    // event, isOpened after it.
    if (isOpened || isAnimating) return;
    auto* animator = RequireAnimator(*this);
    // Without its animator the opening would never end and free the player's input.
    if (!animator) return;
    // Nothing is changed until the animator is known to exist, so a tap that fails above leaves
    // the doll closed and ready for another.
    isAnimating = true;
    animator->SetTrigger("Open");
    animationTransaction.Open();
}

// The flags change and the state is saved before the transaction finishes, so by the time input is
// free again the doll already counts as open. The save also comes before the checkpoint, so
// anything reacting to that finds the stored value.
void CatacombsInitialMatrioskaPiece::ReachCheckpoint() {
    isAnimating = false;
    isOpened = true;
    SetStateToEnvironment();
    services.Reach(checkpoint);
    animationTransaction.Finish();
}

void CatacombsInitialMatrioskaPiece::SetStateToEnvironment() {
    // Writing the same value again changes nothing, so it does no harm that this runs both from
    // ReachCheckpoint and as an animation event of its own. Without storage the doll still opens,
    // but nothing is saved for the next load.
    if (auto* storage = CurrentEnvironmentStorage()) storage->Set(envKey, DoneValue);
}

void CatacombsInitialMatrioskaPiece::PlayOpenSound() { PlayIfSet(openSound.Get()); }
void CatacombsInitialMatrioskaPiece::PlayPlaceSound() { PlayIfSet(placeSound.Get()); }

void CatacombsInitialMatrioskaPiece::RegisterType(Engine::TypeRegistry& registry) {
    // The animation events call the methods by these strings. ReachCheckpoint matters most, as it
    // is what clears isAnimating and finishes the transaction in normal play.
    registry.Register<CatacombsInitialMatrioskaPiece>("CatacombsInitialMatrioskaPiece")
        .Field("checkpointName", &CatacombsInitialMatrioskaPiece::checkpointName)
        .Field("envKey", &CatacombsInitialMatrioskaPiece::envKey)
        .Field("openSound", &CatacombsInitialMatrioskaPiece::openSound)
        .Field("placeSound", &CatacombsInitialMatrioskaPiece::placeSound)
        .Method("ReachCheckpoint", &CatacombsInitialMatrioskaPiece::ReachCheckpoint)
        .Method("PlayOpenSound", &CatacombsInitialMatrioskaPiece::PlayOpenSound)
        .Method("PlayPlaceSound", &CatacombsInitialMatrioskaPiece::PlayPlaceSound)
        .Method("SetStateToEnvironment", &CatacombsInitialMatrioskaPiece::SetStateToEnvironment);
}

}  // namespace Game
