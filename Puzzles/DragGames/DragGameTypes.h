#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the drag-to-place code games (pair game: DragableGameRoot, DragableGameItem,
// StaticPlace; position game: DragableGamePositionRoot, DragableGameItemPosition,
// StaticPlacePosition) with their editor fields. Harmless to call again.
void RegisterDragGameTypes(Engine::TypeRegistry& registry);

}  // namespace Game
