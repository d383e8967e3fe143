#pragma once

#include "Engine/Core/Handle.h"
#include "Puzzles/CodePuzzle/OwnCodePuzzleRoot.h"

namespace Engine {
class TypeRegistry;
}

namespace Game {

class SlideEmptyBlock;

// The root of the sliding-tile board: after every move it raises Completed with "T" when every
// tile's target is its home, else "F". Its feedback is a log line.
class SlideEmptyBlockRoot : public OwnCodePuzzleRoot {
public:
    // Set per scene object: the input whose object holds the tiles.
    Engine::Handle<SlideEmptyBlock> tiles;

    void CheckGuessedCode();

    void PlayCorrectAnimation() override;
    void PlayWrongAnimation() override;

    void OnStart() override;

    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Game
