/*
 * Declares how the progress repository and the progress service of a story are created, one
 * singleton provider for each. Both supply only the creation step for a chapter and story folder;
 * callers go through GetInstance of the base. Asking for the service pulls in the repository, so
 * the dependency runs one way.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/PlayerProgress/PlayerProgressRepository.h"
#include "GameController/PlayerProgress/PlayerProgressService.h"

namespace Game {

class PlayerProgressRepositoryProvider : public AbstractStoryBasedProvider<PlayerProgressRepository>,
                                         public Singleton<PlayerProgressRepositoryProvider> {
protected:
    // Hands over a newly built repository with its saved progress already loaded.
    std::unique_ptr<PlayerProgressRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                      const std::string& storyFolder) override;
};

class PlayerProgressServiceProvider : public AbstractStoryBasedProvider<PlayerProgressService>,
                                      public Singleton<PlayerProgressServiceProvider> {
protected:
    std::unique_ptr<PlayerProgressService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                   const std::string& storyFolder) override;
};

}  // namespace Game
