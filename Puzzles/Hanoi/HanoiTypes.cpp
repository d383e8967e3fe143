/*
 * Passes one registry to both Hanoi components so their fields become known to it.
 */
#include "Puzzles/Hanoi/HanoiTypes.h"

#include "Puzzles/Hanoi/HanoiBlock.h"
#include "Puzzles/Hanoi/HanoiTowerRoot.h"

namespace Game {

void RegisterHanoiTypes(Engine::TypeRegistry& registry) {
    HanoiBlock::RegisterType(registry);
    HanoiTowerRoot::RegisterType(registry);
}

}  // namespace Game
