/*
 * A press looks up a checkpoint by its fixed name and hands it to the progress service. Both
 * services are taken from the controller at press time, so nothing is cached between presses.
 */
#include "Framework/Debug/DebugReachCheckpointBehaviour.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void DebugReachCheckpointBehaviour::OnPointerDown() {
    auto& controller = GameController::Instance();
    CheckpointService* checkpoints = controller.CheckpointService();
    PlayerProgressService* progress = controller.PlayerProgressService();
    // Without a checkpoint service the result is null too, so the one test below covers a missing
    // service and an unknown name.
    const Checkpoint* checkpoint = checkpoints ? checkpoints->Find(DebugCheckpointName) : nullptr;
    if (!checkpoint || !progress) {
        Engine::Log::Warning("The current story has no checkpoint '{0}' to reach.", DebugCheckpointName);
        return;
    }
    progress->ReachCheckpoint(checkpoint);
}

void DebugReachCheckpointBehaviour::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<DebugReachCheckpointBehaviour>("DebugReachCheckpointBehaviour");
}

}  // namespace Game
