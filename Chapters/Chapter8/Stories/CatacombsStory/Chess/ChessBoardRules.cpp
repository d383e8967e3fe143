/*
 * Works out board geometry and moves from plain numbers, keeping no state between calls. Corners
 * gives the outermost square centres, and its last entry is the origin that SquareCentre counts
 * columns and rows from. OnBoard is the bounds test that ends each diagonal walk, and the walk
 * reports its squares through the caller's functions.
 */
#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/ChessBoardRules.h"

#include "Chapters/Chapter8/Stories/CatacombsStory/Chess/CatacombsBishop.h"

namespace Game::ChessBoardRules {

std::array<Engine::Vector3, 4> Corners(const Engine::Vector3& centre, float stepSizeX, float stepSizeY, int size) {
    constexpr std::array<Engine::Vector2, 4> unit{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}};
    std::array<Engine::Vector3, 4> corners{};
    // Between the first and last square centres lie size - 1 steps. With 8 squares and a step of 1
    // the span is 7, so the corners lie 3.5 from the centre on each axis.
    const float span = static_cast<float>(size - 1);
    for (size_t i = 0; i < unit.size(); ++i) {
        corners[i] = Engine::Vector3{unit[i].x * stepSizeX, unit[i].y * stepSizeY, 0} * span + centre;
    }
    return corners;
}

Engine::Vector3 SquareCentre(const Engine::Vector3& bottomLeft, float stepSizeX, float stepSizeY, int column, int row) {
    // With a step of 1 and a bottom left x of -3.5, column 7 lands at 3.5, which is the right-hand
    // corner of an 8-square board.
    return bottomLeft + Engine::Vector3{static_cast<float>(column) * stepSizeX, static_cast<float>(row) * stepSizeY, 0};
}

bool OnBoard(int column, int row, int size) { return column >= 0 && row >= 0 && column < size && row < size; }

std::optional<int> ShiftedRow(int pawnIndex, int row, const std::optional<std::string>& candleSide) {
    if (!candleSide) return row;
    const bool even = pawnIndex % 2 == 0;
    if (*candleSide == "top") return even ? row + 1 : row;
    // With "bottom", pawn 3 on row 4 moves to row 3, while pawn 2 stays on row 4.
    if (*candleSide == "bottom") return even ? row : row - 1;
    return std::nullopt;
}

void WalkDiagonals(int column, int row, int size, const std::function<bool(int, int)>& occupied,
                   const std::function<void(int, int)>& visit) {
    using Stepper = void (*)(IndexWrapper&, IndexWrapper&);
    constexpr std::array<Stepper, 4> steppers{&CatacombsBishop::CheckBottomLeftDiagonal,
                                              &CatacombsBishop::CheckTopLeftDiagonal,
                                              &CatacombsBishop::CheckBottomRightDiagonal,
                                              &CatacombsBishop::CheckTopRightDiagonal};
    for (const Stepper step : steppers) {
        // The steppers change both indices in place, so each diagonal needs fresh copies of the
        // starting square.
        IndexWrapper col(column);
        IndexWrapper r(row);
        while (true) {
            // Stepping comes before the checks, so the starting square itself is neither visited
            // nor tested for a piece.
            step(col, r);
            if (!OnBoard(col.Value, r.Value, size)) break;
            visit(col.Value, r.Value);
            // The test follows the visit so that the blocking square is reported too, and nothing
            // beyond it.
            if (occupied(col.Value, r.Value)) break;
        }
    }
}

}  // namespace Game::ChessBoardRules
