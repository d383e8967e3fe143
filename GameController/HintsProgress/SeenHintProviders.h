/*
 * Declares the process-wide providers of seen-hint repositories and services, each adding only the
 * step that creates an instance for one story.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/HintsProgress/SeenHintRepository.h"
#include "GameController/HintsProgress/SeenHintService.h"

namespace Game {

class SeenHintRepositoryProvider : public AbstractStoryBasedProvider<SeenHintRepository>,
                                   public Singleton<SeenHintRepositoryProvider> {
protected:
    // Creating a repository also loads the seen hints from the story's save file.
    std::unique_ptr<SeenHintRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                const std::string& storyFolder) override;
};

// A service changes the seen hints through a reference to a repository it does not own, so the
// repository must outlive it.
class SeenHintServiceProvider : public AbstractStoryBasedProvider<SeenHintService>,
                                public Singleton<SeenHintServiceProvider> {
protected:
    std::unique_ptr<SeenHintService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                             const std::string& storyFolder) override;
};

}  // namespace Game
