/*
 * Registers the block and root components of the sequence puzzle, so that one call covers the
 * whole puzzle.
 */
#include "Puzzles/SequenceChoosing/SequenceChoosingTypes.h"

#include "Puzzles/SequenceChoosing/ChoosingTheSequenceBlock.h"
#include "Puzzles/SequenceChoosing/ChoosingTheSequenceRoot.h"

namespace Game {

void RegisterSequenceChoosingTypes(Engine::TypeRegistry& registry) {
    ChoosingTheSequenceBlock::RegisterType(registry);
    ChoosingTheSequenceRoot::RegisterType(registry);
}

}  // namespace Game
