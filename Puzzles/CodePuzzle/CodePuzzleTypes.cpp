/*
 * Registers the code puzzle's component types in one pass, the shared base ahead of the root type
 * that names it as its base.
 */
#include "Puzzles/CodePuzzle/CodePuzzleTypes.h"

#include "Puzzles/CodePuzzle/AbstractPuzzleBehaviour.h"
#include "Puzzles/CodePuzzle/OwnCodePuzzleRoot.h"
#include "Puzzles/CodePuzzle/PuzzleHandler.h"

namespace Game {

void RegisterCodePuzzleTypes(Engine::TypeRegistry& registry) {
    AbstractPuzzleBehaviour::RegisterType(registry);
    OwnCodePuzzleRoot::RegisterType(registry);
    PuzzleHandler::RegisterType(registry);
}

}  // namespace Game
