#pragma once

#include "Engine/Platform/OrderedMap.h"
#include "GameController/Items/ItemDefinition.h"
#include "GameController/Items/ItemDefinitionJSON.h"

#include <string>

namespace Game {

// A story's item definitions, read once from its items data file. The definitions are never
// rebuilt, so owned items may keep pointers to them.
class ItemDefinitionRepository {
public:
    explicit ItemDefinitionRepository(std::string resourcePath);

    const std::string& FileStoragePath() const { return fileStoragePath; }
    const Engine::OrderedMap<std::string, ItemDefinition>& Items() const { return items; }
    // The definition of that name, or nothing, without a message.
    const ItemDefinition* Find(const std::string& name) const { return items.Find(name); }

private:
    void LoadFromFile(const std::string& resourcePath);
    void GenerateDataFromRaw(const ItemDefinitionFileJSON& file);

    std::string fileStoragePath;
    Engine::OrderedMap<std::string, ItemDefinition> items;
};

}  // namespace Game
