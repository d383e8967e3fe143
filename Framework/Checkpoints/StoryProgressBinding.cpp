/*
 * Holds the story services and the progress subscription for a component. Bind comes first, since
 * Progress and Find give null until it succeeds, and Unbind belongs in the owner's OnDestroy.
 */
#include "Framework/Checkpoints/StoryProgressBinding.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

bool StoryProgressBinding::Bind(const Engine::Component& owner, std::function<void()> onChange) {
    // Binding again replaces the earlier subscription instead of adding a second one.
    Unbind();
    GameController& controller = GameController::Instance();
    playerProgressService = controller.PlayerProgressService();
    checkpointService = controller.CheckpointService();
    if (!playerProgressService || !checkpointService) {
        Engine::Log::Warning("{0} on \"{1}\" found no story progress: it is not in a room scene.",
                             std::string(owner.TypeName()), owner.GetGameObject().Name());
        // Either both services are kept or neither, so a non-null Progress also means that Find
        // has a service to ask.
        playerProgressService = nullptr;
        checkpointService = nullptr;
        return false;
    }
    // The callback usually captures the owning component, so it must not outlive that component.
    progressSubscription = playerProgressService->CheckpointsReachedChange.Subscribe(
        [onChange = std::move(onChange)](void*, const Engine::EventArgs&) { onChange(); });
    return true;
}

void StoryProgressBinding::Unbind() {
    progressSubscription.Reset();
    playerProgressService = nullptr;
    checkpointService = nullptr;
}

const Checkpoint* StoryProgressBinding::Find(const std::string& checkpointName) const {
    return checkpointService ? checkpointService->Find(checkpointName) : nullptr;
}

}  // namespace Game
