/*
 * Handles a tap by testing the player's progress against a named checkpoint and, if it is reached,
 * moving to a scene looked up by name in the current room. The only refusal on the way is the one
 * for a missing target.
 */
#include "Framework/Navigation/ConditionalNavigatorBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"

namespace Game {

void ConditionalNavigatorBehaviour::OnPointerDown() {
    // An empty name never gets to HasReached; the move goes ahead after the warning.
    if (checkpointReached.empty()) {
        Engine::Log::Warning(NoConditionWarning);
        Move();
        return;
    }
    const PlayerProgressService* progress = GameController::Instance().PlayerProgressService();
    // An unreached checkpoint, or no progress service, ignores the tap silently.
    if (progress && progress->HasReached(checkpointReached)) Move();
}

void ConditionalNavigatorBehaviour::Move() const {
    Room* room = GameController::Instance().CurrentRoom();
    NavigationGuard::MoveTo(room ? room->FindSceneByName(targetSceneName) : nullptr);
}

void ConditionalNavigatorBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<ConditionalNavigatorBehaviour>("ConditionalNavigatorBehaviour")
        .Field("targetSceneName", &ConditionalNavigatorBehaviour::targetSceneName)
        .Field("checkpointReached", &ConditionalNavigatorBehaviour::checkpointReached);
}

}  // namespace Game
