#include "Chapters/Chapter10/Stories/TempleStory/TempleSceneChange.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomScene.h"

namespace Game {

void ChangeToRoomScene(const std::string& roomSceneName, const Engine::Component& owner) {
    auto& controller = GameController::Instance();
    auto* room = controller.CurrentRoom();
    auto scene = room ? room->FindSceneByName(roomSceneName) : nullptr;
    if (!scene) {
        Engine::Log::Warning("'{0}' leads to room scene '{1}', which this room does not have.",
                             owner.GetGameObject().Name(), roomSceneName);
        return;
    }
    controller.SetCurrentScene(scene);
}

void ReachStoryCheckpoint(const Checkpoint* checkpoint) {
    auto* progress = GameController::Instance().PlayerProgressService();
    if (progress && checkpoint) progress->ReachCheckpoint(checkpoint);
}

}  // namespace Game
