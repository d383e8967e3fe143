/*
 * Switches the current room to one of its scenes by name, for callers that know the scene just as
 * text.
 */
#include "Chapters/Chapter7/Stories/HomeStory/HomeRoomScenes.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

void ShowRoomScene(const std::string& roomSceneName, const Engine::Component& owner) {
    auto& controller = GameController::Instance();
    auto* room = controller.CurrentRoom();
    // Without a current room the scene is null too, so both failures end in the same warning and
    // the current scene is left alone.
    auto scene = room ? room->FindSceneByName(roomSceneName) : nullptr;
    if (!scene) {
        Engine::Log::Warning("'{0}' of '{1}' names no room scene of the current room.", roomSceneName,
                             owner.GetGameObject().Name());
        return;
    }
    controller.SetCurrentScene(scene);
}

}  // namespace Game
