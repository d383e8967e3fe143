/*
 * Builds a story's character stages and the service that tracks them. Both factories pass the same
 * chapter and story folder to the providers they ask, so the stages, the checkpoints they point
 * to, the player progress and the storage all belong to one story.
 */
#include "GameController/CharacterProgress/CharacterProgressProviders.h"

#include "GameController/Checkpoints/CheckpointProviders.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

namespace Game {

std::unique_ptr<CharacterStageRepository> CharacterStageRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<CharacterStageRepository>(
        StoryDataPath(chapterFolder, storyFolder, "character_stages"),
        *CheckpointRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

std::unique_ptr<CharacterProgressService> CharacterProgressServiceProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The service keeps plain references to these three objects, so they must outlive it.
    return std::make_unique<CharacterProgressService>(
        *CharacterStageRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *PlayerProgressServiceProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *EnvironmentStorageProvider::Instance().GetStorage(chapterFolder, storyFolder));
}

}  // namespace Game
