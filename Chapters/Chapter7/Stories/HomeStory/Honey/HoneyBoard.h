#pragma once

#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game {

// The honeycomb board of the falling-shapes puzzle: columns by half-rows, column 0 at the left,
// half-row 0 at the bottom; a honey cell fills two half-rows of its column. Every access is
// bounds-checked: entries outside the board read empty and cannot be filled.
class HoneyBoard {
public:
    HoneyBoard(int width, int height) : width(width), height(height), entries(width * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int column, int halfRow) const {
        return column >= 0 && halfRow >= 0 && column < width && halfRow < height;
    }
    bool Occupied(int column, int halfRow) const;
    // False, leaving the board as it was, outside the board.
    bool Set(int column, int halfRow, Engine::GameObject* occupant);
    // Empties every entry, then marks the floor: [1, 0], [3, 0], ..., [2n - 1, 0] held by `floorOwner`.
    void Refill(int floorCells, Engine::GameObject* floorOwner);
    // Whether any column has the half-row filled.
    bool RowOccupied(int halfRow) const;

private:
    int width;
    int height;
    std::vector<Engine::Handle<Engine::GameObject>> entries;
};

}  // namespace Game
