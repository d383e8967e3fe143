/*
 * Builds a story's hint repository and hint service, taking what they need from other providers
 * and the room service under the same chapter and story folder. Creating a service first asks for
 * the hint repository, whose creation asks for the checkpoints and the room.
 */
#include "GameController/Hints/HintProviders.h"

#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"
#include "GameController/Rooms/RoomService.h"

namespace Game {

std::unique_ptr<HintRepository> HintRepositoryProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                const std::string& storyFolder) {
    // The repository keeps a reference to the checkpoints and a plain pointer to the room, so both
    // must outlive it.
    return std::make_unique<HintRepository>(
        StoryDataPath(chapterFolder, storyFolder, "hints"),
        *CheckpointRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        RoomService::Instance().Find(chapterFolder, storyFolder));
}

std::unique_ptr<HintService> HintServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                          const std::string& storyFolder) {
    return std::make_unique<HintService>(
        *HintRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *PlayerProgressServiceProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
