/*
 * Declares two singleton providers that hand out achievement objects per chapter and story folder.
 * They supply just the creation step; the service provider asks the repository provider for its
 * data, so a service and direct users of the repository provider go through the same access point.
 */
#pragma once

#include "GameController/Achievement/AchievementRepository.h"
#include "GameController/Achievement/AchievementService.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"

namespace Game {

class AchievementRepositoryProvider : public AbstractStoryBasedProvider<AchievementRepository>,
                                      public Singleton<AchievementRepositoryProvider> {
protected:
    std::unique_ptr<AchievementRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                   const std::string& storyFolder) override;
};

class AchievementServiceProvider : public AbstractStoryBasedProvider<AchievementService>,
                                   public Singleton<AchievementServiceProvider> {
protected:
    std::unique_ptr<AchievementService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                const std::string& storyFolder) override;
};

}  // namespace Game
