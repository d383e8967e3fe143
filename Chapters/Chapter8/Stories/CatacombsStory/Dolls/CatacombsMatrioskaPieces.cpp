#include "Chapters/Chapter8/Stories/CatacombsStory/Dolls/CatacombsMatrioskaPieces.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/CatacombsStorage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

namespace {

void Reach(const Checkpoint* checkpoint) {
    auto* progress = GameController::Instance().PlayerProgressService();
    if (progress && checkpoint) progress->ReachCheckpoint(checkpoint);
}

}  // namespace

void CatacombsPlaceMatrioska::OnStart() {
    const auto* checkpoints = GameController::Instance().CheckpointService();
    downMatrioskaCheckpoint = FindCheckpoint(checkpoints, downMatrioskaCheckpointName, *this);
    upMatrioskaCheckpoint = FindCheckpoint(checkpoints, upMatrioskaCheckpointName, *this);
}

void CatacombsPlaceMatrioska::OnPointerUp() {
    const ItemDefinition* selected = SelectedItemDefinition(GameController::Instance().InventoryService());
    if (!selected) return;
    if (selected->Name == downMatrioskaItem) {
        RemoveItemAndReachCheckpoint(downMatrioskaItem, downMatrioskaCheckpoint);
        return;
    }
    const auto* progress = GameController::Instance().PlayerProgressService();
    if (selected->Name == upMatrioskaItem && progress && progress->HasReached(downMatrioskaCheckpointName)) {
        RemoveItemAndReachCheckpoint(upMatrioskaItem, upMatrioskaCheckpoint);
    }
}

void CatacombsPlaceMatrioska::RemoveItemAndReachCheckpoint(const std::string& itemName, const Checkpoint* checkpoint) {
    auto* inventory = GameController::Instance().InventoryService();
    if (!inventory) return;
    if (const auto* owned = inventory->FindOwned(itemName)) inventory->RemoveItem(owned->ItemDefinition);
    Reach(checkpoint);
}

void CatacombsPlaceMatrioska::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<CatacombsPlaceMatrioska>("CatacombsPlaceMatrioska")
        .Field("downMatrioskaCheckpointName", &CatacombsPlaceMatrioska::downMatrioskaCheckpointName)
        .Field("upMatrioskaCheckpointName", &CatacombsPlaceMatrioska::upMatrioskaCheckpointName);
}

void CatacombsInitialMatrioskaPiece::OnStart() {
    checkpoint = FindCheckpoint(GameController::Instance().CheckpointService(), checkpointName, *this);
    LoadStateFromEnvironment();
}

void CatacombsInitialMatrioskaPiece::OnDestroy() { animationTransaction.FinishIfOpen(); }

void CatacombsInitialMatrioskaPiece::LoadStateFromEnvironment() {
    if (!IsStored(CurrentEnvironmentStorage(), envKey)) return;
    isOpened = true;
    if (auto* animator = RequireAnimator(*this)) animator->SetTrigger("Stay");
}

void CatacombsInitialMatrioskaPiece::OnPointerUp() {
    if (isOpened || isAnimating) return;
    auto* animator = RequireAnimator(*this);
    // Without its animator the opening would never end and free the player's input.
    if (!animator) return;
    isAnimating = true;
    animator->SetTrigger("Open");
    animationTransaction.Open();
}

void CatacombsInitialMatrioskaPiece::ReachCheckpoint() {
    isAnimating = false;
    isOpened = true;
    SetStateToEnvironment();
    Reach(checkpoint);
    animationTransaction.Finish();
}

void CatacombsInitialMatrioskaPiece::SetStateToEnvironment() {
    if (auto* storage = CurrentEnvironmentStorage()) storage->Set(envKey, DoneValue);
}

void CatacombsInitialMatrioskaPiece::PlayOpenSound() { PlayIfSet(openSound.Get()); }
void CatacombsInitialMatrioskaPiece::PlayPlaceSound() { PlayIfSet(placeSound.Get()); }

void CatacombsInitialMatrioskaPiece::RegisterType(Engine::TypeRegistry& registry) {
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
