/*
 * Builds the soundtrack objects of one story. The repository needs only the path of the data file,
 * while the service also takes the same story's progress service, since the choice of music
 * depends on reached checkpoints.
 */
#include "GameController/Soundtracks/SoundtrackProviders.h"

#include "GameController/PlayerProgress/PlayerProgressProviders.h"

namespace Game {

std::unique_ptr<SoundtrackRepository> SoundtrackRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    return std::make_unique<SoundtrackRepository>(StoryDataPath(chapterFolder, storyFolder, "soundtracks"));
}

std::unique_ptr<SoundtrackService> SoundtrackServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                      const std::string& storyFolder) {
    // Both providers get the same folders, so the music conditions are checked against this
    // story's own progress.
    return std::make_unique<SoundtrackService>(
        *SoundtrackRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder),
        *PlayerProgressServiceProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
