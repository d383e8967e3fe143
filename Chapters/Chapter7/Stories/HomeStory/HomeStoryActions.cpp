/*
 * Turns a checkpoint name into reached progress, either at once or when a puzzle's event fires;
 * the second way ends in the first.
 */
#include "Chapters/Chapter7/Stories/HomeStory/HomeStoryActions.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "Framework/Audio/SoundManager.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void ReachStoryCheckpoint(const std::string& checkpointName, const Engine::Component& owner) {
    auto& controller = GameController::Instance();
    const auto* checkpoint = FindCheckpoint(controller.CheckpointService(), checkpointName, owner);
    // An unknown name or an absent progress service makes this a no-op, so callers need no checks
    // of their own.
    if (checkpoint && controller.PlayerProgressService()) controller.PlayerProgressService()->ReachCheckpoint(checkpoint);
}

Engine::Subscription ReachCheckpointOnCompleted(Engine::Event<Engine::EventArgs>* completed,
                                                const std::string& checkpointName, const Engine::Component& owner) {
    if (!completed) {
        Engine::Log::Warning("'{0}' has no puzzle beside its checkpoint; '{1}' cannot be reached.",
                             owner.GetGameObject().Name(), checkpointName);
        return {};
    }
    // The name is copied but the owner is held by reference, so the returned subscription must be
    // dropped before the owner is destroyed.
    return completed->Subscribe(
        [&owner, checkpointName](void*, const Engine::EventArgs&) { ReachStoryCheckpoint(checkpointName, owner); });
}

}  // namespace Game
