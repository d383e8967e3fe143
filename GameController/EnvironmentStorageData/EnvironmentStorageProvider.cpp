/*
 * Creates the storages of all paths in the folder table up front, in a map of chapters that each
 * hold a map of stories. GetStorage then only looks up; the pointer it returns stays owned by the
 * provider.
 */
#include "GameController/EnvironmentStorageData/EnvironmentStorageProvider.h"

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include "Engine/Platform/Log.h"

namespace Game {

EnvironmentStorageProvider::EnvironmentStorageProvider() {
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        // Added at a chapter's first story only, so that later stories join the same inner map.
        if (!storages.Contains(path.ChapterFolder)) storages.Add(path.ChapterFolder, {});
        storages.Find(path.ChapterFolder)
            ->Set(path.StoryFolder,
                  std::make_unique<EnvironmentStorage>(
                      StorySavePath(path.ChapterFolder, path.StoryFolder, EnvironmentStorage::FileName)));
    }
}

EnvironmentStorage* EnvironmentStorageProvider::GetStorage(const std::string& chapterFolder,
                                                           const std::string& storyFolder) {
    if (auto* stories = storages.Find(chapterFolder)) {
        if (auto* storage = stories->Find(storyFolder)) return storage->get();
    }
    // Reached for an unknown chapter as well as for an unknown story in a known one.
    Engine::Log::Error("There is no story '{1}' in chapter '{0}'.", chapterFolder, storyFolder);
    return nullptr;
}

}  // namespace Game
