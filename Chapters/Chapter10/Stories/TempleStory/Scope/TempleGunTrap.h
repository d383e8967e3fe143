#pragma once

#include "Engine/Core/Component.h"

#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Game {

struct Checkpoint;
class CheckpointService;
class PlayerProgressService;

// The trap seen through the scope: a tap on it reaches its checkpoint, once.
class TempleGunTrap : public Engine::Component {
public:
    // Editor fields.
    std::string checkpointName;

    void OnStart() override;
    void OnPointerUp() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    PlayerProgressService* playerProgressService = nullptr;
    CheckpointService* checkpointService = nullptr;
    const Checkpoint* checkpoint = nullptr;
};

}  // namespace Game
