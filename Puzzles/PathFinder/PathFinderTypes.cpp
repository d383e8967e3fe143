/*
 * Passes one registry to the static RegisterType of each path grid component, so a single call
 * covers the three.
 */
#include "Puzzles/PathFinder/PathFinderTypes.h"

#include "Puzzles/PathFinder/PathFinderBlock.h"
#include "Puzzles/PathFinder/PathFinderRoot.h"
#include "Puzzles/PathFinder/PathFinderTest.h"

namespace Game {

void RegisterPathFinderTypes(Engine::TypeRegistry& registry) {
    PathFinderBlock::RegisterType(registry);
    PathFinderRoot::RegisterType(registry);
    PathFinderTest::RegisterType(registry);
}

}  // namespace Game
