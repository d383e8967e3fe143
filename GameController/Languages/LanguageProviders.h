/*
 * Declares the two per-story providers for texts, one for repositories and one for the services
 * that read from them. The base class asks for an instance through CreateInstanceFromStory, and
 * the service provider gets its repository from the repository provider.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Languages/LanguageRepository.h"
#include "GameController/Languages/LanguageService.h"

namespace Game {

class LanguageRepositoryProvider : public AbstractStoryBasedProvider<LanguageRepository>,
                                   public Singleton<LanguageRepositoryProvider> {
public:
    static constexpr const char* GlobalTextsPath = "Data/global_languages";

protected:
    std::unique_ptr<LanguageRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                const std::string& storyFolder) override;

private:
    // Null until the first repository is created; afterwards shared with each repository built, so
    // the list must stay unchanged.
    std::shared_ptr<const LanguageRepository::Texts> globalTexts;
};

class LanguageServiceProvider : public AbstractStoryBasedProvider<LanguageService>,
                                public Singleton<LanguageServiceProvider> {
protected:
    std::unique_ptr<LanguageService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                             const std::string& storyFolder) override;
};

}  // namespace Game
