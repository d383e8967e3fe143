/*
 * Registers the safe box components in one call, with the code puzzle types first because the root
 * derives from their base.
 */
#include "Puzzles/SafeBox/SafeBoxTypes.h"

#include "Puzzles/CodePuzzle/CodePuzzleTypes.h"
#include "Puzzles/SafeBox/SafeBox.h"

namespace Game {

void RegisterSafeBoxTypes(Engine::TypeRegistry& registry) {
    RegisterCodePuzzleTypes(registry);
    SafeBoxRootObject::RegisterType(registry);
    SafeBoxSetSymbol::RegisterType(registry);
    SafeBoxSymbolPress::RegisterType(registry);
}

}  // namespace Game
