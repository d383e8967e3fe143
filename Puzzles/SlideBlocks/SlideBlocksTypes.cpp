/*
 * Registers the slide-block and abacus components together, each piece type before the root that
 * listens to it.
 */
#include "Puzzles/SlideBlocks/SlideBlocksTypes.h"

#include "Puzzles/SlideBlocks/Abacus.h"
#include "Puzzles/SlideBlocks/DraggableBlock.h"

namespace Game {

void RegisterSlideBlocksTypes(Engine::TypeRegistry& registry) {
    DraggableBlock::RegisterType(registry);
    DraggableBlockRoot::RegisterType(registry);
    AbacusBallDrag::RegisterType(registry);
    AbacusRoot::RegisterType(registry);
}

}  // namespace Game
