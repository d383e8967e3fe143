#pragma once

#include <array>
#include <vector>

namespace Game {

// A cell of the circle grid's item matrix, counted from 0 at the top left.
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};

// The rule of the circle grid without scene objects. With `rows` × `cols` circles the matrix has
// 2·rows+1 rows and 2·cols+1 columns; circle (i, j) stands at cell (2i+1, 2j+1) and the cells
// with exactly one odd coordinate hold the point objects, here numbered 0.. in matrix order.
// A turn of a circle cycles its four cells a quarter turn counter-clockwise.
class CircleGridMatrix {
public:
    static constexpr int Empty = -1;

    CircleGridMatrix(int rows, int cols);

    static int PointCount(int rows, int cols) { return 2 * rows * cols + rows + cols; }
    static bool IsPointCell(int row, int col) { return (row % 2) != (col % 2); }
    // Top, right, bottom and left cells of circle (i, j).
    static std::array<GridCell, 4> Around(int i, int j);
    // The circle a point object is placed from, and its offset from that circle's centre in units
    // of half the circle spacing (x right, y up).
    static GridCell ReferenceCircle(GridCell cell);
    static std::array<float, 2> PlacementOffset(GridCell cell);

    int MatrixRows() const { return static_cast<int>(cells.size()); }
    int MatrixCols() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
    int At(GridCell cell) const { return cells[cell.row][cell.col]; }

    // Cycles the four cells of circle (i, j): top ← right, right ← bottom, bottom ← left,
    // left ← the former top. False, with nothing changed, for a circle outside the grid.
    bool Turn(int i, int j);
    // The point numbers in matrix order, empty cells skipped.
    std::vector<int> InMatrixOrder() const;

private:
    int rows;
    int cols;
    std::vector<std::vector<int>> cells;
};

}  // namespace Game
