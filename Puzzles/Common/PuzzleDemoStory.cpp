/*
 * Puts a story behind a demo scene at creation: the room is looked up by chapter and story folder,
 * wrapped in a RoomScene and handed to the GameController as the current scene. A room scene
 * already on display is left alone, and an unknown story gives a warning and no change.
 */
#include "Puzzles/Common/PuzzleDemoStory.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/Room.h"
#include "GameController/Rooms/RoomService.h"

#include <memory>

namespace Game {

void PuzzleDemoStory::OnCreate() {
    auto& controller = GameController::Instance();
    if (controller.DisplayingRoomScene()) return;
    Room* room = RoomService::Instance().Find(chapterFolder, storyFolder);
    if (!room) {
        // The numbered placeholders let the message name the story first although the chapter is
        // passed first.
        Engine::Log::Warning("Puzzle demo {0}: there is no story '{2}' of chapter '{1}' to keep its state in.",
                             GetGameObject().Name(), chapterFolder, storyFolder);
        return;
    }
    const std::string& scene = Engine::World::Current().ActiveSceneName();
    controller.SetCurrentScene(std::make_shared<RoomScene>(scene, scene, room));
}

void PuzzleDemoStory::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<PuzzleDemoStory>("PuzzleDemoStory")
        .Field("chapterFolder", &PuzzleDemoStory::chapterFolder)
        .Field("storyFolder", &PuzzleDemoStory::storyFolder);
}

}  // namespace Game
