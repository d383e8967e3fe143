/*
 * Passes one registry to the RegisterType of both games' places, roots and pieces in turn; a new
 * component of either game needs its own call here.
 */
#include "Puzzles/DragGames/DragGameTypes.h"

#include "Puzzles/DragGames/DragableGamePositionRoot.h"
#include "Puzzles/DragGames/DragableGameRoot.h"
#include "Puzzles/DragGames/StaticPlace.h"

namespace Game {

void RegisterDragGameTypes(Engine::TypeRegistry& registry) {
    StaticPlace::RegisterType(registry);
    StaticPlacePosition::RegisterType(registry);
    DragableGameRoot::RegisterType(registry);
    DragableGameItem::RegisterType(registry);
    DragableGamePositionRoot::RegisterType(registry);
    DragableGameItemPosition::RegisterType(registry);
}

}  // namespace Game
