/*
 * Wires up the progress objects of one story. The repository is built over the story's checkpoint
 * repository and save path, and the service over that repository plus the checkpoint and
 * achievement services, each fetched from its own provider with the same two folders.
 */
#include "GameController/PlayerProgress/PlayerProgressProviders.h"

#include "GameController/Achievement/AchievementProviders.h"
#include "GameController/Checkpoints/CheckpointProviders.h"

namespace Game {

std::unique_ptr<PlayerProgressRepository> PlayerProgressRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The constructor loads the save at once and resolves its names, so the checkpoint repository
    // has to be obtained first.
    return std::make_unique<PlayerProgressRepository>(
        *CheckpointRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        StorySavePath(chapterFolder, storyFolder, "player_progress.json"));
}

std::unique_ptr<PlayerProgressService> PlayerProgressServiceProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The service keeps references, not copies, so the three instances must outlive it.
    return std::make_unique<PlayerProgressService>(
        *PlayerProgressRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *CheckpointServiceProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *AchievementServiceProvider::Instance().GetInstance(chapterFolder, storyFolder), storyFolder);
}

}  // namespace Game
