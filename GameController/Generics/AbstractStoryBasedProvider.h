#pragma once

#include "Engine/Platform/Log.h"
#include "Engine/Platform/OrderedMap.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Generics/StoryResourceFolderManager.h"

#include <memory>
#include <string>

namespace Game {

template <typename S>
class IStoryBasedProvider {
public:
    virtual ~IStoryBasedProvider() = default;
    virtual S* GetInstance(const std::string& chapterName, const std::string& storyName) = 0;
};

// Builds one S per story of the folder table at its creation and hands them out by chapter
// folder and story folder. A concrete provider derives as
//   class FooProvider : public AbstractStoryBasedProvider<Foo>, public Singleton<FooProvider>
// and overrides CreateInstanceFromStory; Singleton::Instance() runs Initialize().
template <typename S>
class AbstractStoryBasedProvider : public IStoryBasedProvider<S> {
public:
    // The instance of that story; nothing, with an error, for a story the table lacks.
    S* GetInstance(const std::string& chapterName, const std::string& storyName) override {
        if (auto* stories = instances.Find(chapterName)) {
            if (auto* instance = stories->Find(storyName)) return instance->get();
        }
        Engine::Log::Error("There is no story '{1}' in chapter '{0}'.", chapterName, storyName);
        return nullptr;
    }

    void Initialize() {
        instances.Clear();
        for (const auto& path : StoryResourceFolderManager::AllStoryPaths()) {
            CreateInstance(path.ChapterFolder, path.StoryFolder);
        }
    }

protected:
    virtual std::unique_ptr<S> CreateInstanceFromStory(const std::string& chapterFolder,
                                                       const std::string& storyFolder) = 0;

    void CreateInstance(const std::string& chapterFolder, const std::string& storyFolder) {
        if (!instances.Contains(chapterFolder)) instances.Add(chapterFolder, {});
        instances.Find(chapterFolder)->Set(storyFolder, CreateInstanceFromStory(chapterFolder, storyFolder));
    }

    Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<S>>> instances;
};

// The relative save path of a story's save file, built only from the folder table's entries.
inline std::string StorySavePath(const std::string& chapterFolder, const std::string& storyFolder,
                                 const std::string& fileName) {
    return chapterFolder + "/" + storyFolder + "/" + fileName;
}

// The resource path of a story's data file.
inline std::string StoryDataPath(const std::string& chapterFolder, const std::string& storyFolder,
                                 const std::string& fileName) {
    return "Data/" + chapterFolder + "/" + storyFolder + "/" + fileName;
}

}  // namespace Game
