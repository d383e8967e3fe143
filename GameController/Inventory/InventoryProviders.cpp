/*
 * Builds a story's inventory repository from its item definitions and save file, and the inventory
 * service on top of that repository.
 */
#include "GameController/Inventory/InventoryProviders.h"

#include "GameController/Items/ItemDefinitionProviders.h"

namespace Game {

std::unique_ptr<InventoryRepository> InventoryRepositoryProvider::CreateInstanceFromStory(
    const std::string& chapterFolder, const std::string& storyFolder) {
    // The item definitions must be there first: the constructor loads the save file and drops
    // items whose name they lack.
    return std::make_unique<InventoryRepository>(
        *ItemDefinitionRepositoryProvider::Instance().GetRepository(chapterFolder, storyFolder),
        StorySavePath(chapterFolder, storyFolder, "inventory.json"));
}

std::unique_ptr<InventoryService> InventoryServiceProvider::CreateInstanceFromStory(const std::string& chapterFolder,
                                                                                    const std::string& storyFolder) {
    return std::make_unique<InventoryService>(
        *InventoryRepositoryProvider::Instance().GetInstance(chapterFolder, storyFolder));
}

}  // namespace Game
