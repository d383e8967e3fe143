/*
 * Registers the two kinds of place; both inherit codeSymbol from CodeSymbolPlace, and each
 * registration lists that field for its own type.
 */
#include "Puzzles/DragGames/StaticPlace.h"

#include "Engine/Core/TypeRegistry.h"

namespace Game {

void StaticPlace::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StaticPlace>("StaticPlace").Field("codeSymbol", &StaticPlace::codeSymbol);
}

void StaticPlacePosition::RegisterType(Engine::TypeRegistry& registry) {
    registry.Register<StaticPlacePosition>("StaticPlacePosition").Field("codeSymbol", &StaticPlacePosition::codeSymbol);
}

}  // namespace Game
