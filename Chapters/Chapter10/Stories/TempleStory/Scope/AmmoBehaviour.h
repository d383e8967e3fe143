#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class TypeRegistry;
}  // namespace Engine

namespace Game {

class PlayerProgressService;
class ScopeControllerBehaviour;

// A row of cartridges: as many as checkpoints of `checkpointNames` are reached show `used`,
// filling up from the end of the row; the others show `available`. With a `scope`, a shot's
// cartridge is spent as the shot goes off, so the row always shows the shots left.
class AmmoBehaviour : public Engine::Component {
public:
    // Editor fields.
    std::vector<std::string> checkpointNames;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> sprites;
    std::shared_ptr<Engine::Sprite> available;
    std::shared_ptr<Engine::Sprite> used;
    Engine::Handle<ScopeControllerBehaviour> scope;

    void UnderstandState();

    void OnStart() override;
    void OnDestroy() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    PlayerProgressService* playerProgressService = nullptr;
    Engine::Subscription progressChanged;
    Engine::Subscription shotFired;
};

}  // namespace Game
