#pragma once

#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>

namespace Engine {
class Component;
}

namespace Game::DesertGroups {

DependencyId IdOf(const Engine::Component& component);
// The start-up group of that name owned by `owner` in the current room scene; nullptr, with a
// warning naming `asker` (which then stays inert), without an owner or outside a room scene.
std::shared_ptr<DependencyManager> Get(const Engine::Component* owner, const std::string& name,
                                       const Engine::Component& asker);

}  // namespace Game::DesertGroups
