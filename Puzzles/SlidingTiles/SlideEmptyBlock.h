#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class GameObject;
class TypeRegistry;
}

namespace Game {

// The input of the sliding-tile board, on the object whose children are the tiles (beside its
// TileShuffling). In a frame in which the pointer goes down on one of its own tiles one cell
// from the empty block, the empty block jumps into that tile's cell, the tile glides into the
// empty block's former cell and the root on the parent object judges the board.
class SlideEmptyBlock : public Engine::Component {
public:
    static constexpr float epsilon = 0.1f;

    // Set per scene object: the empty block and two horizontally neighbouring tiles.
    Engine::Handle<Engine::GameObject> emptyBlock;
    std::vector<Engine::Handle<Engine::GameObject>> consecutiveTilesOnX;

    // The cell spacing, taken before the first frame.
    float XOffset() const { return xOffset; }

    void OnStart() override;
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float xOffset = 0;
};

}  // namespace Game
