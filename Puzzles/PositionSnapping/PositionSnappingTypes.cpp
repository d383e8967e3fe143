/*
 * Hands the registry to the slot, block and root classes of the empty-slot board, which each
 * register themselves.
 */
#include "Puzzles/PositionSnapping/PositionSnappingTypes.h"

#include "Puzzles/PositionSnapping/PositionObjectSnapping.h"

namespace Game {

void RegisterPositionSnappingTypes(Engine::TypeRegistry& registry) {
    PositionObjectSnapping::RegisterType(registry);
    PositionObjectSnappingBlock::RegisterType(registry);
    PositionObjectSnappingRoot::RegisterType(registry);
}

}  // namespace Game
