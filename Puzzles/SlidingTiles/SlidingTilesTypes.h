#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the sliding tiles (SlideTileSmoothing, SlideEmptyBlock, TileShuffling,
// SlideEmptyBlockRoot) with their editor fields. Harmless to call again.
void RegisterSlidingTilesTypes(Engine::TypeRegistry& registry);

}  // namespace Game
