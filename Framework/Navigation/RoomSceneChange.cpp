/*
 * Resolves a room-scene name in the current room and makes that scene current, reporting through
 * its result whether it did.
 */
#include "Framework/Navigation/RoomSceneChange.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

bool ChangeToRoomScene(const std::string& roomSceneName, const Engine::Component& owner) {
    auto& controller = GameController::Instance();
    Room* room = controller.CurrentRoom();
    auto scene = room ? room->FindSceneByName(roomSceneName) : nullptr;
    // No room and an unknown name both end up here as a null scene, so they share one warning and
    // leave the controller untouched.
    if (!scene) {
        Engine::Log::Warning("'{0}' leads to room scene '{1}', which the current room does not have.",
                             owner.GetGameObject().Name(), roomSceneName);
        return false;
    }
    controller.SetCurrentScene(scene);
    return true;
}

}  // namespace Game
