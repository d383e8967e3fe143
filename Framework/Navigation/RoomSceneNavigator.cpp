/*
 * Holds the target scene of an arrow, set from outside or looked up at start, and moves there on a
 * click if the navigation guard allows it.
 */
#include "Framework/Navigation/RoomSceneNavigator.h"

#include "Engine/Core/TypeRegistry.h"
#include "Framework/Navigation/NavigationGuard.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"

namespace Game {

void RoomSceneNavigator::OnStart() {
    Room* room = GameController::Instance().CurrentRoom();
    // A name the room lacks replaces any given target with null, which Navigate then refuses.
    if (!roomSceneName.empty() && room) targetScene = room->FindSceneByName(roomSceneName);
}

void RoomSceneNavigator::Navigate() {
    // The Arrow checks include the target, so a null scene never gets to SetCurrentScene.
    if (!NavigationGuard::Allows(NavigationGuard::Arrow, targetScene.get())) return;
    GameController::Instance().SetCurrentScene(targetScene);
}

void RoomSceneNavigator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RoomSceneNavigator>("RoomSceneNavigator")
        .Field("roomSceneName", &RoomSceneNavigator::roomSceneName)
        .Method("Navigate", &RoomSceneNavigator::Navigate);
}

}  // namespace Game
