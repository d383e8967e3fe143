/*
 * Runs props that are used with one selected inventory item: a tap checks the selection and sets
 * an animator trigger, and the clip's end event takes the item and reaches the checkpoint. The
 * base class holds this path; the derived props supply their trigger and the editor name of their
 * sound, and the tree adds effects and an answer to a tap without the item. Animation events reach
 * the methods by the names registered here, so those strings must stay in step with the clips.
 */
#include "Chapters/Chapter10/Stories/TempleStory/ItemUses/TempleItemUse.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Hud/StoryTexts/StaticStoryText.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/Inventory/InventoryService.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TempleItemUse::OnStart() {
    auto& game = GameController::Instance();
    playerProgressService = game.PlayerProgressService();
    checkpointService = game.CheckpointService();
    inventory = game.InventoryService();
    checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
}

// Compares names, and an empty selection counts as the wrong item.
bool TempleItemUse::SelectedIsItem() const {
    const auto* selected = SelectedItemDefinition(inventory);
    return selected && selected->Name == itemName;
}

void TempleItemUse::OnPointerUp() {
    if (isAnimating) return;
    if (!SelectedIsItem()) {
        Refuse();
        return;
    }
    // Set before the animator lookup, so the path without a clip also shuts out later taps.
    isAnimating = true;
    auto* animator = RequireAnimator(*this);
    if (!animator) {
        // Without a clip no end event would arrive, so the result is applied directly. The
        // transaction is not open yet, and FinishIfOpen allows for that.
        FinishAnimation();
        return;
    }
    animator->SetTrigger(trigger);
    // Stays open until FinishAnimation, or until OnDestroy if the prop goes away during the clip.
    animTransaction.Open();
}

void TempleItemUse::FinishAnimation() {
    // Looks the item up by name instead of using the current selection, which may have changed
    // while the clip ran. If it is no longer owned, the removal is skipped and the checkpoint is
    // still reached.
    const auto* owned = inventory ? inventory->FindOwned(itemName) : nullptr;
    if (owned && owned->ItemDefinition) inventory->RemoveItem(owned->ItemDefinition);
    if (playerProgressService && checkpoint) playerProgressService->ReachCheckpoint(checkpoint);
    // Comes last, so that the item's removal and the checkpoint both happen while the transaction
    // is open.
    animTransaction.FinishIfOpen();
}

void TempleItemUse::PlaySound() { PlayIfSet(sound.Get()); }

void TempleItemUse::OnDestroy() { animTransaction.FinishIfOpen(); }

// Returns the type's entry so that a prop can chain its own fields and methods. The template's
// body lives in this source file, so a new prop registered from another one would not find its
// instantiation when linking.
template <typename T>
Engine::TypeInfo& TempleItemUse::RegisterCommon(Engine::TypeRegistry& registry, const char* typeName,
                                                const char* soundField) {
    return registry.Register<T>(typeName)
        .Field("itemName", &T::itemName)
        .Field("checkpointName", &T::checkpointName)
        .Field(soundField, &T::sound)
        .Method("FinishAnimation", &T::FinishAnimation);
}

void TempleBellCage::RegisterType(Engine::TypeRegistry& registry) {
    // PlaySound is added by each prop and not by RegisterCommon, because the tree registers
    // PlayChopSound in its place.
    RegisterCommon<TempleBellCage>(registry, "TempleBellCage", "cageSound").Method("PlaySound", &TempleBellCage::PlaySound);
}

void TempleMatchBoxPlaced::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<TempleMatchBoxPlaced>(registry, "TempleMatchBoxPlaced", "soundManager")
        .Method("PlaySound", &TempleMatchBoxPlaced::PlaySound);
}

void TempleSawmillBlade::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<TempleSawmillBlade>(registry, "TempleSawmillBlade", "bladeSound")
        .Method("PlaySound", &TempleSawmillBlade::PlaySound);
}

namespace {

void EmitFrom(const Engine::Handle<Engine::ParticleSystem>& system, int count) {
    if (auto* particles = system.Get()) particles->Emit(count);
}

}  // namespace

// One event covers both the sound and the chips, so they stay together in the clip.
void TempleCutTree::PlayChopSound() {
    PlaySound();
    EmitFrom(chopParticleSystem, particlesToEmit);
}

void TempleCutTree::EmitDownfallParticles() { EmitFrom(downfallParticleSystem, particlesToEmit); }

void TempleCutTree::PlayDownfallSound() { PlayIfSet(downfallSound.Get()); }

void TempleCutTree::Refuse() {
    if (auto* text = storyText.Get()) text->DisplayText();
}

void TempleCutTree::RegisterType(Engine::TypeRegistry& registry) {
    RegisterCommon<TempleCutTree>(registry, "TempleCutTree", "chopSound")
        .Field("downfallSound", &TempleCutTree::downfallSound)
        .Field("chopParticleSystem", &TempleCutTree::chopParticleSystem)
        .Field("downfallParticleSystem", &TempleCutTree::downfallParticleSystem)
        .Field("storyText", &TempleCutTree::storyText)
        .Method("PlayChopSound", &TempleCutTree::PlayChopSound)
        .Method("EmitDownfallParticles", &TempleCutTree::EmitDownfallParticles)
        .Method("PlayDownfallSound", &TempleCutTree::PlayDownfallSound);
}

}  // namespace Game
