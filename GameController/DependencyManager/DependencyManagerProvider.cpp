/*
 * Looks up a group in two nested maps, where indexing makes an empty slot for an unknown key and a
 * null pointer means the group is still to be created.
 */
#include "GameController/DependencyManager/DependencyManagerProvider.h"

namespace Game {

std::shared_ptr<DependencyManager> DependencyManagerProvider::GetManager(DependencyId masterObject,
                                                                         const std::string& managerName) {
    auto& groups = managers[masterObject];
    auto& manager = groups[managerName];
    if (!manager) manager = std::make_shared<DependencyManager>(masterObject, managerName);
    return manager;
}

}  // namespace Game
