/*
 * Touches the room service and the game controller once at start, for the effect of the Instance
 * calls alone; their results are dropped.
 */
#include "Framework/Navigation/LevelManager.h"

#include "Engine/Core/TypeRegistry.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/RoomService.h"

namespace Game {

void LevelManager::OnStart() {
    RoomService::Instance();
    GameController::Instance();
}

void LevelManager::RegisterType(Engine::TypeRegistry& registry) { registry.Register<LevelManager>("LevelManager"); }

}  // namespace Game
