#pragma once

#include "Engine/Core/Vector.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace Game {

// The arithmetic of the Catacombs chess board, kept apart from the scene objects.
namespace ChessBoardRules {

// The four corners of a board of `size` squares per side centred on `centre`, in the order
// top-left, top-right, bottom-right, bottom-left; the last is the centre of square (0, 0).
std::array<Engine::Vector3, 4> Corners(const Engine::Vector3& centre, float stepSizeX, float stepSizeY, int size);

// The centre of square (column, row) of a board whose square (0, 0) is centred on bottomLeft.
Engine::Vector3 SquareCentre(const Engine::Vector3& bottomLeft, float stepSizeX, float stepSizeY, int column, int row);

bool OnBoard(int column, int row, int size);

// The row of pawn k after its candle's stored side: a "top" candle raises an even pawn by one, a
// "bottom" candle lowers an odd pawn by one; nothing stored leaves the row. Nothing is returned for
// a value that is neither side.
std::optional<int> ShiftedRow(int pawnIndex, int row, const std::optional<std::string>& candleSide);

// Walks the four diagonals from (column, row), bottom-left, top-left, bottom-right, top-right:
// every square up to the board's edge, and the first occupied one, is visited.
void WalkDiagonals(int column, int row, int size, const std::function<bool(int, int)>& occupied,
                   const std::function<void(int, int)>& visit);

}  // namespace ChessBoardRules

}  // namespace Game
