/*
 * Hands one registry to the components of each widget in turn: domino, sudoku, jigsaw, then item
 * picker. A new free-drag component has to be added to this list to be registered with the rest.
 */
#include "Puzzles/FreeDrag/FreeDragTypes.h"

#include "Puzzles/FreeDrag/Domino.h"
#include "Puzzles/FreeDrag/ItemPicker.h"
#include "Puzzles/FreeDrag/PiecePuzzle.h"
#include "Puzzles/FreeDrag/Sudoku.h"

namespace Game {

void RegisterFreeDragTypes(Engine::TypeRegistry& registry) {
    DominoBlock::RegisterType(registry);
    DominoRoot::RegisterType(registry);
    SudokuBlock::RegisterType(registry);
    SudokuRoot::RegisterType(registry);
    PiecePuzzle::RegisterType(registry);
    InventoryItem::RegisterType(registry);
    InventorySelectionRoot::RegisterType(registry);
    InventorySelectionSpace::RegisterType(registry);
    DragableItem::RegisterType(registry);
}

}  // namespace Game
