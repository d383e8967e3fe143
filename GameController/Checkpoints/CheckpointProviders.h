/*
 * Declares the per-story factories for the checkpoint graph and for the service on top of it.
 * Other code reaches them through Instance() and GetInstance(chapterFolder, storyFolder), and the
 * protected overrides supply the construction. The service's factory takes its repository from the
 * first provider, so both work on the same story's graph.
 */
#pragma once

#include "GameController/Checkpoints/CheckpointRepository.h"
#include "GameController/Checkpoints/CheckpointService.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"

namespace Game {

class CheckpointRepositoryProvider : public AbstractStoryBasedProvider<CheckpointRepository>,
                                     public Singleton<CheckpointRepositoryProvider> {
protected:
    std::unique_ptr<CheckpointRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                  const std::string& storyFolder) override;
};

class CheckpointServiceProvider : public AbstractStoryBasedProvider<CheckpointService>,
                                  public Singleton<CheckpointServiceProvider> {
protected:
    std::unique_ptr<CheckpointService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                               const std::string& storyFolder) override;
};

}  // namespace Game
