#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

class CheckpointService;
class InventoryService;
class PlayerProgressService;
class StaticStoryText;

// An object that wants an item: the pointer going down on it with that item selected uses the
// item up and reaches the checkpoint; otherwise it answers with a story remark.
class UseItemReachCheckpointBehaviour : public Engine::Component {
public:
    std::string itemName;
    std::string checkpointName;
    // May be empty.
    Engine::Handle<StaticStoryText> storyText;

    void ShowStoryText();

    void OnStart() override;
    void OnPointerDown() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    InventoryService* inventory = nullptr;
};

}  // namespace Game
