/*
 * Gathers the registration of the sliding board's component types behind one call, which hands the
 * same registry to each type's own RegisterType in turn.
 */
#include "Puzzles/SlidingTiles/SlidingTilesTypes.h"

#include "Puzzles/SlidingTiles/SlideEmptyBlock.h"
#include "Puzzles/SlidingTiles/SlideEmptyBlockRoot.h"
#include "Puzzles/SlidingTiles/SlideTileSmoothing.h"
#include "Puzzles/SlidingTiles/TileShuffling.h"

namespace Game {

void RegisterSlidingTilesTypes(Engine::TypeRegistry& registry) {
    SlideTileSmoothing::RegisterType(registry);
    SlideEmptyBlock::RegisterType(registry);
    TileShuffling::RegisterType(registry);
    SlideEmptyBlockRoot::RegisterType(registry);
}

}  // namespace Game
