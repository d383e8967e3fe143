/*
 * Lists the full path of each file the game saves and passes that list to the engine's clean-up of
 * leftover temporaries. The list is built from the story table and fixed names, without checking
 * that the files exist.
 */
#include "GameController/SaveFolder/SaveFolder.h"

#include "GameController/ChapterProgress/ChapterProgressRepository.h"
#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/JsonFiles.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include "Engine/Platform/Files.h"
#include "Engine/Platform/StoredSettings.h"

#include <string>

namespace Game {

std::vector<std::filesystem::path> SaveFolder::SaveFiles() {
    // The names the story providers give their save files.
    const std::string storyFiles[] = {"player_progress.json", EnvironmentStorage::FileName, "inventory.json",
                                      "seen_hints.json"};
    std::vector<std::filesystem::path> files;
    // Two stories, for example, give 2 x 4 story files plus the two global ones below, 10 paths in
    // all.
    for (const auto& story : StoryResourceFolderManager::AllStoryPaths()) {
        for (const auto& name : storyFiles) {
            files.emplace_back(SaveFile::FullPath(StorySavePath(story.ChapterFolder, story.StoryFolder, name)));
        }
    }
    files.emplace_back(SaveFile::FullPath(ChapterProgressRepository::FileName));
    files.emplace_back(SaveFile::FullPath(Engine::StoredSettings::FileName));
    return files;
}

size_t SaveFolder::RemoveStaleTemporaries() { return Engine::Files::RemoveStaleTemporaries(SaveFiles()); }

}  // namespace Game
