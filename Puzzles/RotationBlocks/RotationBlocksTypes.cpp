/*
 * Registers two puzzles, the rotation blocks with four components and the rotational locker with
 * two, by passing one registry to the static RegisterType of each class. A new component of either
 * puzzle needs its own line here.
 */
#include "Puzzles/RotationBlocks/RotationBlocksTypes.h"

#include "Puzzles/RotationBlocks/RotationBlock.h"
#include "Puzzles/RotationBlocks/RotationBlockRoot.h"
#include "Puzzles/RotationBlocks/RotationBlocks.h"
#include "Puzzles/RotationBlocks/RotationBlocksShuffling.h"
#include "Puzzles/RotationBlocks/RotationalLockerBlock.h"
#include "Puzzles/RotationBlocks/RotationalLockerRoot.h"

namespace Game {

void RegisterRotationBlocksTypes(Engine::TypeRegistry& registry) {
    RotationBlock::RegisterType(registry);
    RotationBlocks::RegisterType(registry);
    RotationBlocksShuffling::RegisterType(registry);
    RotationBlockRoot::RegisterType(registry);
    RotationalLockerBlock::RegisterType(registry);
    RotationalLockerRoot::RegisterType(registry);
}

}  // namespace Game
