/*
 * Enters the component into the type registry under its own name.
 */
#include "Framework/Debug/SteamManager.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void SteamManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<SteamManager>("SteamManager");
}

}  // namespace Game
