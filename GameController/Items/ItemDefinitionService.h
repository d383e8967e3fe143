#pragma once

#include "GameController/Items/ItemDefinitionRepository.h"

#include <string>

namespace Game {

// A story's item definitions for the scene components.
class ItemDefinitionService {
public:
    explicit ItemDefinitionService(const ItemDefinitionRepository& repository) : repository(repository) {}

    // The definition of that name, or nothing, without a message.
    const ItemDefinition* Find(const std::string& name) const { return repository.Find(name); }
    const Engine::OrderedMap<std::string, ItemDefinition>& Items() const { return repository.Items(); }
    const std::string& FileStoragePath() const { return repository.FileStoragePath(); }

private:
    const ItemDefinitionRepository& repository;
};

}  // namespace Game
