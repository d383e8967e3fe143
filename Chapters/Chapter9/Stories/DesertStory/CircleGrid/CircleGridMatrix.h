#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace Game {

// A cell of the circle grid's item matrix, counted from 0 at the top left.
struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};

// The cell arithmetic of the circle grid. With `rows` × `cols` circles the matrix has 2·rows+1
// rows and 2·cols+1 columns; circle (i, j) stands at cell (2i+1, 2j+1) and the cells with exactly
// one odd coordinate hold the point objects. A turn of a circle cycles its four cells a quarter
// turn counter-clockwise.
struct CircleGridMatrix {
    static int PointCount(int rows, int cols) { return 2 * rows * cols + rows + cols; }
    static bool IsPointCell(int row, int col) { return (row % 2) != (col % 2); }
    // (2·value, 2·value + 1, 2·value + 2): the matrix rows (or columns) spanned by circle row (or column) `value`.
    static std::array<int, 3> InterpolateRowsAndCols(int value) { return {2 * value, 2 * value + 1, 2 * value + 2}; }
    // Top, right, bottom and left cells of circle (i, j).
    static std::array<GridCell, 4> Around(int i, int j) {
        const auto r = InterpolateRowsAndCols(i);
        const auto c = InterpolateRowsAndCols(j);
        return {GridCell{r[0], c[1]}, GridCell{r[1], c[2]}, GridCell{r[2], c[1]}, GridCell{r[1], c[0]}};
    }
    // The circle a point object is placed from.
    static GridCell ReferenceCircle(GridCell cell) {
        return {std::max(0, (cell.row + 1) / 2 - 1), std::max(0, (cell.col + 1) / 2 - 1)};
    }

    // Cycles the four cells of circle (i, j): top ← right, right ← bottom, bottom ← left,
    // left ← the former top. False, with nothing changed, when a cell lies outside `cells`.
    template <class Cell>
    static bool Turn(std::vector<std::vector<Cell>>& cells, int i, int j) {
        const auto around = Around(i, j);
        for (const GridCell& cell : around) {
            if (i < 0 || j < 0 || cell.row >= static_cast<int>(cells.size()) ||
                cell.col >= static_cast<int>(cells[cell.row].size()))
                return false;
        }
        const auto& [top, right, bottom, left] = around;
        Cell formerTop = cells[top.row][top.col];
        cells[top.row][top.col] = cells[right.row][right.col];
        cells[right.row][right.col] = cells[bottom.row][bottom.col];
        cells[bottom.row][bottom.col] = cells[left.row][left.col];
        cells[left.row][left.col] = formerTop;
        return true;
    }
};

}  // namespace Game
