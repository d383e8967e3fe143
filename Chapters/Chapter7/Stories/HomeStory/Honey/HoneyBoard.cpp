/*
 * Stores the board as one flat array, row after row from the bottom, and routes reads and writes
 * through Contains.
 */
#include "Chapters/Chapter7/Stories/HomeStory/Honey/HoneyBoard.h"

#include "Engine/Core/GameObject.h"

namespace Game {

bool HoneyBoard::Occupied(int column, int halfRow) const {
    return Contains(column, halfRow) && entries[halfRow * width + column].Get() != nullptr;
}

bool HoneyBoard::Set(int column, int halfRow, Engine::GameObject* occupant) {
    if (!Contains(column, halfRow)) return false;
    // With a width of 22, column 3 of half-row 2 is entry 2 * 22 + 3 = 47.
    entries[halfRow * width + column] = occupant;
    return true;
}

void HoneyBoard::Refill(int floorCells, Engine::GameObject* floorOwner) {
    for (auto& entry : entries) entry = nullptr;
    // Three floor cells mark columns 1, 3 and 5.
    for (int i = 1; i <= floorCells; ++i) Set(2 * i - 1, 0, floorOwner);
}

bool HoneyBoard::RowOccupied(int halfRow) const {
    for (int column = 0; column < width; ++column) {
        if (Occupied(column, halfRow)) return true;
    }
    return false;
}

}  // namespace Game
