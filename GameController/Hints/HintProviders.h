/*
 * Declares the process-wide providers of hint repositories and hint services; each adds only the
 * step that creates an instance for one story.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Hints/HintRepository.h"
#include "GameController/Hints/HintService.h"

namespace Game {

class HintRepositoryProvider : public AbstractStoryBasedProvider<HintRepository>,
                               public Singleton<HintRepositoryProvider> {
protected:
    // Creating a repository also loads the story's hints, as its constructor does so.
    std::unique_ptr<HintRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                            const std::string& storyFolder) override;
};

// The services refer to repositories they do not own, which must stay alive while a service is
// used.
class HintServiceProvider : public AbstractStoryBasedProvider<HintService>, public Singleton<HintServiceProvider> {
protected:
    std::unique_ptr<HintService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                         const std::string& storyFolder) override;
};

}  // namespace Game
