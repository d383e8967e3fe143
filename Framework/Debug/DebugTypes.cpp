/*
 * Passes one type registry to the RegisterType function of each component listed, so a single call
 * registers them all. A further component of this group needs its own line here to be included.
 */
#include "Framework/Debug/DebugTypes.h"

#include "Framework/Debug/CheckpointSetterBehaviour.h"
#include "Framework/Debug/DebugCanvasBehaviour.h"
#include "Framework/Debug/DebugReachCheckpointBehaviour.h"
#include "Framework/Debug/SteamAchievementManager.h"
#include "Framework/Debug/SteamManager.h"
#include "Framework/Debug/TestScript.h"

namespace Game {

void RegisterDebugTypes(Engine::TypeRegistry& registry) {
    DebugCanvasBehaviour::RegisterType(registry);
    DebugReachCheckpointBehaviour::RegisterType(registry);
    CheckpointSetterBehaviour::RegisterType(registry);
    SteamAchievementManager::RegisterType(registry);
    SteamManager::RegisterType(registry);
    TestScript::RegisterType(registry);
}

}  // namespace Game
