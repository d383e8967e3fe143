#pragma once

#include "GameController/EnvironmentStorageData/EnvironmentStorage.h"
#include "GameController/Generics/ProviderRegistry.h"

#include "Engine/Platform/OrderedMap.h"

#include <memory>
#include <string>

namespace Game {

// Builds one environment storage per story of the folder table at its first use and hands
// them out by chapter folder and story folder. Every component of a story shares the same one.
class EnvironmentStorageProvider : public Singleton<EnvironmentStorageProvider> {
public:
    EnvironmentStorageProvider();

    // The storage of that story; nothing, with an error, for a story the folder table lacks.
    EnvironmentStorage* GetStorage(const std::string& chapterFolder, const std::string& storyFolder);

private:
    Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<EnvironmentStorage>>> storages;
};

}  // namespace Game
