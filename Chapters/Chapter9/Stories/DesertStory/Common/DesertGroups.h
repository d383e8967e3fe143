#pragma once

#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>

namespace Engine {
class Component;
}

namespace Game::DesertGroups {

// The start-up groups of the Desert puzzles, found by their owner component and name in the
// current room scene's registry.
DependencyId IdOf(const Engine::Component& component);
// The group owned by `owner`; nullptr, with a warning naming `asker` and `ownerKind`, without an
// owner or outside a room scene (the asker then stays inert).
std::shared_ptr<DependencyManager> Get(const Engine::Component* owner, const std::string& name,
                                       const Engine::Component& asker, const char* ownerKind);

}  // namespace Game::DesertGroups
