#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

// Registers the free-drag widgets (domino: DominoBlock, DominoRoot; sudoku: SudokuBlock,
// SudokuRoot; jigsaw: PiecePuzzle; item picker: InventoryItem, InventorySelectionRoot,
// InventorySelectionSpace, DragableItem) with their editor fields. Harmless to call again.
void RegisterFreeDragTypes(Engine::TypeRegistry& registry);

}  // namespace Game
