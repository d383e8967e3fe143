/*
 * Null-tolerant lookups shared by the interaction behaviours. Each returns nullptr when there is
 * nothing to find, so callers test the result instead of the services behind it.
 */
#include "Framework/Interaction/StoryLookups.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/Inventory/InventoryService.h"

namespace Game {

const ItemDefinition* SelectedItemDefinition(const InventoryService* inventory) {
    // A non-null result therefore also proves that the inventory exists, which lets a caller use
    // it without another test.
    if (!inventory || !inventory->SelectedItem()) return nullptr;
    return inventory->SelectedItem()->ItemDefinition;
}

const Checkpoint* FindCheckpoint(const CheckpointService* checkpointService, const std::string& checkpointName,
                                 const Engine::Component& owner) {
    // Returns before the warning: without a service, the name cannot be called unknown.
    if (!checkpointService) return nullptr;
    const auto* checkpoint = checkpointService->Find(checkpointName);
    if (!checkpoint) WarnUnknownCheckpoint(checkpointName, owner);
    return checkpoint;
}

void WarnUnknownCheckpoint(const std::string& checkpointName, const Engine::Component& owner) {
    Engine::Log::Warning("Checkpoint '{0}' of '{1}' is not defined in this story.", checkpointName,
                         owner.GetGameObject().Name());
}

// Searches on every call, so a caller that needs the animator repeatedly keeps the result.
Engine::Animator* RequireAnimator(const Engine::Component& owner) {
    auto* animator = owner.GetComponent<Engine::Animator>();
    if (!animator) Engine::Log::Warning("'{0}' has no animator to play.", owner.GetGameObject().Name());
    return animator;
}

}  // namespace Game
