#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Languages/LanguageRepository.h"
#include "GameController/Languages/LanguageService.h"

namespace Game {

class LanguageRepositoryProvider : public AbstractStoryBasedProvider<LanguageRepository>,
                                   public Singleton<LanguageRepositoryProvider> {
protected:
    std::unique_ptr<LanguageRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                const std::string& storyFolder) override;
};

class LanguageServiceProvider : public AbstractStoryBasedProvider<LanguageService>,
                                public Singleton<LanguageServiceProvider> {
protected:
    std::unique_ptr<LanguageService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                             const std::string& storyFolder) override;
};

}  // namespace Game
