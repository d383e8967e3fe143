/*
 * Gathers the registration of the puzzle components behind one call. It fetches the shared
 * TypeRegistry and passes it to the register function of each puzzle family, then to the two demo
 * components, which have no family function and are registered directly. A further family needs
 * both its include and its call added here.
 */
#include "Puzzles/PuzzleTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Puzzles/Cipher/CipherTypes.h"
#include "Puzzles/Common/PuzzleDemoSolved.h"
#include "Puzzles/Common/PuzzleDemoStory.h"
#include "Puzzles/DialLocks/DialLockTypes.h"
#include "Puzzles/DragGames/DragGameTypes.h"
#include "Puzzles/FreeDrag/FreeDragTypes.h"
#include "Puzzles/Hanoi/HanoiTypes.h"
#include "Puzzles/PathFinder/PathFinderTypes.h"
#include "Puzzles/PositionSnapping/PositionSnappingTypes.h"
#include "Puzzles/RotationBlocks/RotationBlocksTypes.h"
#include "Puzzles/SafeBox/SafeBoxTypes.h"
#include "Puzzles/SequenceChoosing/SequenceChoosingTypes.h"
#include "Puzzles/SlideBlocks/SlideBlocksTypes.h"
#include "Puzzles/SlidingTiles/SlidingTilesTypes.h"

namespace Game {

void RegisterPuzzleTypes() {
    // The same reference goes into each call below, so the types of all these families end up in
    // one registry.
    auto& registry = Engine::TypeRegistry::Instance();
    RegisterCipherPuzzleTypes(registry);  // with the code puzzle base and its judge
    RegisterDialLockTypes(registry);
    RegisterSafeBoxTypes(registry);
    RegisterRotationBlocksTypes(registry);
    RegisterHanoiTypes(registry);
    RegisterSequenceChoosingTypes(registry);
    RegisterPathFinderTypes(registry);
    RegisterSlidingTilesTypes(registry);
    RegisterDragGameTypes(registry);
    RegisterFreeDragTypes(registry);
    RegisterPositionSnappingTypes(registry);
    RegisterSlideBlocksTypes(registry);
    // The puzzles' demo scenes: their story and the player's sign of success.
    PuzzleDemoStory::RegisterType(registry);
    PuzzleDemoSolved::RegisterType(registry);
}

}  // namespace Game
