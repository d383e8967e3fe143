/*
 * Builds a story's checkpoint repository from its data file, and the service that answers
 * questions about it.
 */
#include "GameController/Checkpoints/CheckpointProviders.h"

namespace Game {

std::unique_ptr<CheckpointRepository> CheckpointRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<CheckpointRepository>(StoryDataPath(chapterFolder, storyFolder, "checkpoints"));
}

std::unique_ptr<CheckpointService> CheckpointServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                      const std::string& storyFolder) {
    // The service refers to the repository GetInstance gives and does not load one itself, so that
    // repository must outlive it.
    return std::make_unique<CheckpointService>(
        *CheckpointRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
