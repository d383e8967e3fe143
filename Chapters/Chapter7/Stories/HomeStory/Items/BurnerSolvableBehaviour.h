#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CheckpointService;
class InventoryService;
class PlayerProgressService;

// The burner under the alchemy machine: tapped with the right item selected, it is lit (its
// checkpoint is reached) and the item is used up.
class BurnerSolvableBehaviour : public Engine::Component {
public:
    std::string checkpointName;
    std::string itemName;

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    InventoryService* inventory = nullptr;
    CheckpointService* checkpointService = nullptr;
    PlayerProgressService* playerProgressService = nullptr;
};

}  // namespace Game
