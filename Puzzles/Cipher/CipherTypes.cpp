/*
 * Registers the cipher's component types with the engine in one call.
 */
#include "Puzzles/Cipher/CipherTypes.h"

#include "Puzzles/Cipher/CipherRootObject.h"
#include "Puzzles/Cipher/CipherSymbolPress.h"
#include "Puzzles/Cipher/CipherValidation.h"
#include "Puzzles/Cipher/OneCipherRootObject.h"
#include "Puzzles/CodePuzzle/CodePuzzleTypes.h"

namespace Game {

void RegisterCipherPuzzleTypes(Engine::TypeRegistry& registry) {
    // The code-puzzle types go first because CipherRootObject is registered with
    // AbstractPuzzleBehaviour as its base.
    RegisterCodePuzzleTypes(registry);
    CipherRootObject::RegisterType(registry);
    OneCipherRootObject::RegisterType(registry);
    CipherSymbolPress::RegisterType(registry);
    CipherValidation::RegisterType(registry);
}

}  // namespace Game
