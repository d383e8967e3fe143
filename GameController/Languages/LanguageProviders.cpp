#include "GameController/Languages/LanguageProviders.h"

namespace Game {

std::unique_ptr<LanguageRepository> LanguageRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<LanguageRepository>(StoryDataPath(chapterFolder, storyFolder, "languages"),
                                                "Data/global_languages");
}

std::unique_ptr<LanguageService> LanguageServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                  const std::string& storyFolder) {
    return std::make_unique<LanguageService>(
        *LanguageRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
