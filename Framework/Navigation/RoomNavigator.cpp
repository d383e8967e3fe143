/*
 * Looks up a room by its chapter and story and makes its first scene current, bypassing the
 * navigation guard.
 */
#include "Framework/Navigation/RoomNavigator.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/Log.h"
#include "GameController/GameController.h"
#include "GameController/Rooms/RoomService.h"

namespace Game {

void RoomNavigator::Navigate() {
    const Room* room = RoomService::Instance().Find(chapter, story);
    // The empty test must come before front(), which is undefined on an empty container.
    if (!room || room->Scenes.empty()) {
        // The placeholders are numbered by argument, so {1} prints the story although it comes
        // first in the text.
        Engine::Log::Warning("RoomNavigator: story \"{1}\" of chapter \"{0}\" has no room scene to enter; staying here.",
                             chapter, story);
        return;
    }
    GameController::Instance().SetCurrentScene(room->Scenes.front());
}

void RoomNavigator::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<RoomNavigator>("RoomNavigator")
        .Field("chapter", &RoomNavigator::chapter)
        .Field("story", &RoomNavigator::story)
        .Method("Navigate", &RoomNavigator::Navigate);
}

}  // namespace Game
