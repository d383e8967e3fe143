/*
 * Builds a story's seen-hint repository on top of its hint repository, and the seen-hint service
 * on top of that.
 */
#include "GameController/HintsProgress/SeenHintProviders.h"

#include "GameController/Hints/HintProviders.h"

namespace Game {

std::unique_ptr<SeenHintRepository> SeenHintRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The hints are fetched first because the constructor loads the save file and looks its names
    // up among them.
    return std::make_unique<SeenHintRepository>(
        *HintRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        StorySavePath(chapterFolder, storyFolder, "seen_hints.json"));
}

std::unique_ptr<SeenHintService> SeenHintServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                  const std::string& storyFolder) {
    // Only the story folder is passed on, so the service's analytics events carry no chapter.
    return std::make_unique<SeenHintService>(
        *SeenHintRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder), storyFolder);
}

}  // namespace Game
