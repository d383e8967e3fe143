/*
 * Reaches one checkpoint when the pointer is released on the object. OnStart looks up the services
 * and the checkpoint once, and OnPointerUp relies on them.
 */
#include "Chapters/Chapter10/Stories/TempleStory/Scope/TempleGunTrap.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Interaction/StoryLookups.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

void TempleGunTrap::OnStart() {
    auto& game = GameController::Instance();
    playerProgressService = game.PlayerProgressService();
    checkpointService = game.CheckpointService();
    checkpoint = FindCheckpoint(checkpointService, checkpointName, *this);
}

void TempleGunTrap::OnPointerUp() {
    // Without a checkpoint or a progress service the tap does nothing; HasReached makes later taps
    // harmless repeats.
    if (checkpoint && playerProgressService && !playerProgressService->HasReached(checkpointName)) {
        playerProgressService->ReachCheckpoint(checkpoint);
    }
}

void TempleGunTrap::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<TempleGunTrap>("TempleGunTrap").Field("checkpointName", &TempleGunTrap::checkpointName);
}

}  // namespace Game
