#pragma once

#include "Engine/Platform/OrderedMap.h"
#include "GameController/Generics/ProviderRegistry.h"
#include "GameController/Items/ItemDefinitionRepository.h"
#include "GameController/Items/ItemDefinitionService.h"

#include <memory>
#include <string>

namespace Game {

// Builds one item-definition repository per story of the folder table at its creation.
class ItemDefinitionRepositoryProvider : public Singleton<ItemDefinitionRepositoryProvider> {
public:
    void Initialize();
    // The story's repository; nothing, with an error, for a story the table lacks.
    ItemDefinitionRepository* GetRepository(const std::string& chapter, const std::string& story);

private:
    friend class Singleton<ItemDefinitionRepositoryProvider>;
    ItemDefinitionRepositoryProvider() = default;
    void CreateRepo(const std::string& chapterFolder, const std::string& storyFolder);

    Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<ItemDefinitionRepository>>>
        repositories;
};

// Builds one item-definition service per story over that story's repository.
class ItemDefinitionServiceProvider : public Singleton<ItemDefinitionServiceProvider> {
public:
    void Initialize();
    // The story's service; nothing, with an error, for a story the table lacks.
    ItemDefinitionService* GetService(const std::string& chapter, const std::string& story);

private:
    friend class Singleton<ItemDefinitionServiceProvider>;
    ItemDefinitionServiceProvider() = default;
    void CreateService(const std::string& chapterFolder, const std::string& storyFolder);

    Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::unique_ptr<ItemDefinitionService>>> services;
};

}  // namespace Game
