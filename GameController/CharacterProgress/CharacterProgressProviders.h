/*
 * Declares the two per-story factories for character progress. Callers go through Instance() and
 * GetInstance(chapterFolder, storyFolder), while the protected overrides only say how a new object
 * is made. Building the service fetches the stage repository through the first provider, so the
 * dependency runs one way.
 */
#pragma once

#include "GameController/CharacterProgress/CharacterProgressService.h"
#include "GameController/CharacterProgress/CharacterStageRepository.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"

namespace Game {

class CharacterStageRepositoryProvider : public AbstractStoryBasedProvider<CharacterStageRepository>,
                                         public Singleton<CharacterStageRepositoryProvider> {
protected:
    std::unique_ptr<CharacterStageRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                      const std::string& storyFolder) override;
};

class CharacterProgressServiceProvider : public AbstractStoryBasedProvider<CharacterProgressService>,
                                         public Singleton<CharacterProgressServiceProvider> {
protected:
    std::unique_ptr<CharacterProgressService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                      const std::string& storyFolder) override;
};

}  // namespace Game
