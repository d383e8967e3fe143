#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

// The tap input of the rotation puzzle, on the object that holds the blocks (beside its
// RotationBlocksShuffling, under the RotationBlockRoot). In a frame in which the primary pointer
// button goes down it turns the block under the pointer, stores its count and asks the root to
// test the puzzle.
class RotationBlocks : public Engine::Component {
public:
    void OnUpdate() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
