/*
 * Two singletons build a story's music objects from its chapter folder and story folder, one for
 * the table and one for the service reading it. Each supplies just the creation step and hands the
 * new object over as a unique_ptr.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Soundtracks/SoundtrackRepository.h"
#include "GameController/Soundtracks/SoundtrackService.h"

namespace Game {

class SoundtrackRepositoryProvider : public AbstractStoryBasedProvider<SoundtrackRepository>,
                                     public Singleton<SoundtrackRepositoryProvider> {
protected:
    std::unique_ptr<SoundtrackRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                  const std::string& storyFolder) override;
};

// The service made here keeps references to its repository and to the player's progress, so both
// must outlive it.
class SoundtrackServiceProvider : public AbstractStoryBasedProvider<SoundtrackService>,
                                  public Singleton<SoundtrackServiceProvider> {
protected:
    std::unique_ptr<SoundtrackService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                               const std::string& storyFolder) override;
};

}  // namespace Game
