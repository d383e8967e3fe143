/*
 * Declares the process-wide providers of inventory repositories and services, each adding only the
 * step that creates an instance for one story.
 */
#pragma once

#include "GameController/Generics/AbstractStoryBasedProvider.h"
#include "GameController/Inventory/InventoryRepository.h"
#include "GameController/Inventory/InventoryService.h"

namespace Game {

class InventoryRepositoryProvider : public AbstractStoryBasedProvider<InventoryRepository>,
                                    public Singleton<InventoryRepositoryProvider> {
protected:
    // Creating a repository also loads the inventory, which may move items whose saved positions
    // clash or are missing.
    std::unique_ptr<InventoryRepository> CreateInstanceFromStory(const std::string& chapterFolder,
                                                                 const std::string& storyFolder) override;
};

// Its services are built on repositories from InventoryRepositoryProvider, so creating a service
// can create the repository too.
class InventoryServiceProvider : public AbstractStoryBasedProvider<InventoryService>,
                                 public Singleton<InventoryServiceProvider> {
protected:
    std::unique_ptr<InventoryService> CreateInstanceFromStory(const std::string& chapterFolder,
                                                              const std::string& storyFolder) override;
};

}  // namespace Game
