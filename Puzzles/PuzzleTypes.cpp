#include "Puzzles/PuzzleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Puzzles/Cipher/CipherTypes.h"
#include "Puzzles/DialLocks/DialLockTypes.h"
#include "Puzzles/Hanoi/HanoiTypes.h"
#include "Puzzles/PathFinder/PathFinderTypes.h"
#include "Puzzles/RotationBlocks/RotationBlocksTypes.h"
#include "Puzzles/SafeBox/SafeBoxTypes.h"
#include "Puzzles/SequenceChoosing/SequenceChoosingTypes.h"

namespace Game {

void RegisterPuzzleTypes() {
    auto& registry = Engine::TypeRegistry::Instance();
    RegisterCipherPuzzleTypes(registry);  // with the code puzzle base and its judge
    RegisterDialLockTypes(registry);
    RegisterSafeBoxTypes(registry);
    RegisterRotationBlocksTypes(registry);
    RegisterHanoiTypes(registry);
    RegisterSequenceChoosingTypes(registry);
    RegisterPathFinderTypes(registry);
}

}  // namespace Game
