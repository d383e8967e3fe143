#pragma once

#include "GameController/DependencyManager/DependencyManager.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Game {

// The registry of the current room scene's start-up groups, where a controller and its parts
// find the same group by master object and name. A new registry is made for every room scene
// that becomes current, so groups never outlive their scene; a component still holding a group
// of an old registry keeps it alive on its own.
class DependencyManagerProvider {
public:
    DependencyManagerProvider() = default;
    DependencyManagerProvider(const DependencyManagerProvider&) = delete;
    DependencyManagerProvider& operator=(const DependencyManagerProvider&) = delete;

    // The group of that master object and name, created empty at the first request.
    std::shared_ptr<DependencyManager> GetManager(DependencyId masterObject, const std::string& managerName);

private:
    std::unordered_map<DependencyId, std::unordered_map<std::string, std::shared_ptr<DependencyManager>>> managers;
};

}  // namespace Game
