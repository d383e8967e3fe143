/*
 * Builds a story's starting-room objects by fetching what they depend on from the other providers.
 * The service pulls in the repository, which pulls in the checkpoints, so asking for the service
 * is enough.
 */
#include "GameController/StartingRooms/StartingRoomProviders.h"

#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"

namespace Game {

std::unique_ptr<StartingRoomRepository> StartingRoomRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<StartingRoomRepository>(
        StoryDataPath(chapterFolder, storyFolder, "starting_rooms"),
        *CheckpointRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        RoomService::Instance().Find(chapterFolder, storyFolder));
}

std::unique_ptr<StartingRoomService> StartingRoomServiceProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<StartingRoomService>(
        *StartingRoomRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *PlayerProgressServiceProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
