/*
 * Creates the language repository and service of a story on request, with one list of global texts
 * shared between the repositories.
 */
#include "GameController/Languages/LanguageProviders.h"

namespace Game {

std::unique_ptr<LanguageRepository> LanguageRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The global texts are the same for every story: read once.
    if (!globalTexts) globalTexts = std::make_shared<const LanguageRepository::Texts>(LanguageRepository::ReadTexts(GlobalTextsPath));
    return std::make_unique<LanguageRepository>(StoryDataPath(chapterFolder, storyFolder, "languages"), GlobalTextsPath,
                                                globalTexts);
}

std::unique_ptr<LanguageService> LanguageServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                  const std::string& storyFolder) {
    // The service keeps a reference to the story's repository, so that repository must stay alive
    // as long as the service is used.
    return std::make_unique<LanguageService>(
        *LanguageRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
