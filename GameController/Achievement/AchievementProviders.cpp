/*
 * Builds a story's achievement repository from its data path, and its achievement service on top
 * of that repository.
 */
#include "GameController/Achievement/AchievementProviders.h"

namespace Game {

std::unique_ptr<AchievementRepository> AchievementRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<AchievementRepository>(StoryDataPath(chapterFolder, storyFolder, "achievements"));
}

std::unique_ptr<AchievementService> AchievementServiceProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The service stores a reference, not a copy, so the repository must outlive it.
    return std::make_unique<AchievementService>(
        *AchievementRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
