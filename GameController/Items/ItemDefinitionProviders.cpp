/*
 * Builds a definition repository and a service for each story path, stored in two-level tables
 * keyed by chapter folder and then story folder. Both providers walk the same list of paths and
 * share the Store and Lookup helpers. A service keeps a reference to its story's repository, so
 * the repository has to exist first and outlive the service.
 */
#include "GameController/Items/ItemDefinitionProviders.h"

#include "Engine/Platform/Log.h"
#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

namespace Game {
namespace {

template <typename S>
using StoryTable = Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<S>>>;

// Creates the chapter's inner table on its first story, so the Find that follows has something to
// return. The table takes ownership of the instance.
template <typename S>
void Store(StoryTable<S>& table, const std::string& chapterFolder, const std::string& storyFolder,
           std::unique_ptr<S> instance) {
    if (!table.Contains(chapterFolder)) table.Add(chapterFolder, {});
    table.Find(chapterFolder)->Set(storyFolder, std::move(instance));
}

// Returns a pointer the table still owns. An unknown chapter and an unknown story in a known
// chapter both fall through to the same error and null result.
template <typename S>
S* Lookup(StoryTable<S>& table, const std::string& chapter, const std::string& story) {
    if (auto* stories = table.Find(chapter)) {
        if (auto* instance = stories->Find(story)) return instance->get();
    }
    Engine::Log::Error("There is no story '{1}' in chapter '{0}'.", chapter, story);
    return nullptr;
}

}  // namespace

void ItemDefinitionRepositoryProvider::Initialize() {
    // Clearing destroys the repositories built earlier, so services referring to them and owned
    // items pointing at their definitions must not be used after a repeated call.
    repositories.Clear();
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths())
        CreateRepo(path.ChapterFolder, path.StoryFolder);
}

void ItemDefinitionRepositoryProvider::CreateRepo(const std::string& chapterFolder, const std::string& storyFolder) {
    Store(repositories, chapterFolder, storyFolder,
          std::make_unique<ItemDefinitionRepository>(StoryDataPath(chapterFolder, storyFolder, "items")));
}

ItemDefinitionRepository* ItemDefinitionRepositoryProvider::GetRepository(const std::string& chapter,
                                                                          const std::string& story) {
    return Lookup(repositories, chapter, story);
}

void ItemDefinitionServiceProvider::Initialize() {
    services.Clear();
    for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
        CreateService(path.ChapterFolder, path.StoryFolder);
    }
}

void ItemDefinitionServiceProvider::CreateService(const std::string& chapterFolder, const std::string& storyFolder) {
    Store(services, chapterFolder, storyFolder,
          std::make_unique<ItemDefinitionService>(
              *ItemDefinitionRepositoryProvider::Instance().GetRepository(chapterFolder, storyFolder)));
}

ItemDefinitionService* ItemDefinitionServiceProvider::GetService(const std::string& chapter, const std::string& story) {
    return Lookup(services, chapter, story);
}

}  // namespace Game
