/*
 * Registers both families of dial locks, each with its symbol, dial, press and root components.
 * The code puzzle types go first, since both lock roots name AbstractPuzzleBehaviour as their
 * base.
 */
#include "Puzzles/DialLocks/DialLockTypes.h"

#include "Puzzles/CodePuzzle/CodePuzzleTypes.h"
#include "Puzzles/DialLocks/CombinationLock.h"
#include "Puzzles/DialLocks/MultipleCombinationLock.h"

namespace Game {

void RegisterDialLockTypes(Engine::TypeRegistry& registry) {
    RegisterCodePuzzleTypes(registry);
    CombinationLockSymbol::RegisterType(registry);
    CombinationLockRotation::RegisterType(registry);
    CombinationLockPress::RegisterType(registry);
    CombinationLockRoot::RegisterType(registry);
    MultipleCombinationLockSymbol::RegisterType(registry);
    MultipleCombinationLockRotation::RegisterType(registry);
    MultipleCombinationLockRoot::RegisterType(registry);
    MultipleCombinationLockPress::RegisterType(registry);
}

}  // namespace Game
