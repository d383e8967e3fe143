/*
 * Two singletons build a story's starting-room repository and the service that picks from it, both
 * from the chapter folder and story folder.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/StartingRooms/StartingRoomRepository.h"
#include "GameController/StartingRooms/StartingRoomService.h"

namespace Game {

class StartingRoomRepositoryProvider : public AbstractStoryBasedProvider<StartingRoomRepository>,
                                       public Singleton<StartingRoomRepositoryProvider> {
protected:
    // Making the repository also resolves its checkpoints and room scenes, so their sources must
    // be ready first.
    std::unique_ptr<StartingRoomRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                    const std::string& storyFolder) override;
};

// The service holds references to the repository and the progress service, and must not outlive
// either.
class StartingRoomServiceProvider : public AbstractStoryBasedProvider<StartingRoomService>,
                                    public Singleton<StartingRoomServiceProvider> {
protected:
    std::unique_ptr<StartingRoomService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                 const std::string& storyFolder) override;
};

}  // namespace Game
