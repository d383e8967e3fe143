#pragma once

#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>

namespace Engine {
class Component;
}

namespace Game {

// The start-up groups of the scarab maze, found by their owner component and name in the
// current room scene's registry.
namespace MazeGroups {

inline constexpr const char* MazeGridLoaded = "MazeGridLoaded";
inline constexpr const char* ScarabLoaded = "ScarabLoaded";
inline constexpr const char* MovableBlocksControllerLoaded = "MovableBlocksControllerLoaded";
inline constexpr const char* MovableBlocksLoaded = "MovableBlocksLoaded";

DependencyId IdOf(const Engine::Component& component);
// The group owned by `owner`; nullptr, with a warning naming `asker`, without an owner or
// outside a room scene (the asker then stays inert).
std::shared_ptr<DependencyManager> Get(const Engine::Component* owner, const std::string& name,
                                       const Engine::Component& asker);

}  // namespace MazeGroups

}  // namespace Game
