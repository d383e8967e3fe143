/*
 * Keeps a numbered model of the circle grid: the constructor numbers the point cells from 0 in
 * matrix order, Turn cycles four of those numbers, and InMatrixOrder reads them back. Comparing
 * that list with 0, 1, 2… shows how far the turns have moved the grid from its start.
 */
#include "Chapters/Chapter9/Stories/DesertStory/CircleGrid/CircleGridMatrix.h"

#include <algorithm>

namespace Game {

CircleGridMatrix::CircleGridMatrix(int rows, int cols) : rows(std::max(rows, 0)), cols(std::max(cols, 0)) {
    int next = 0;
    cells.assign(2 * this->rows + 1, std::vector<int>(2 * this->cols + 1, Empty));
    for (int r = 0; r < MatrixRows(); ++r) {
        for (int c = 0; c < MatrixCols(); ++c) {
            if (IsPointCell(r, c)) cells[r][c] = next++;
        }
    }
}

std::array<GridCell, 4> CircleGridMatrix::Around(int i, int j) {
    return {GridCell{2 * i, 2 * j + 1}, GridCell{2 * i + 1, 2 * j + 2}, GridCell{2 * i + 2, 2 * j + 1},
            GridCell{2 * i + 1, 2 * j}};
}

GridCell CircleGridMatrix::ReferenceCircle(GridCell cell) {
    // Row 3 gives 4 / 2 - 1 = 1 and row 4 gives 5 / 2 - 1 = 1; row 0 would give -1 and is raised
    // to 0.
    return {std::max(0, (cell.row + 1) / 2 - 1), std::max(0, (cell.col + 1) / 2 - 1)};
}

std::array<float, 2> CircleGridMatrix::PlacementOffset(GridCell cell) {
    if (cell.row % 2 == 0) return {0.f, cell.row == 0 ? 1.f : -1.f};
    return {cell.col == 0 ? -1.f : 1.f, 0.f};
}

bool CircleGridMatrix::Turn(int i, int j) {
    if (i < 0 || j < 0 || i >= rows || j >= cols) return false;
    const auto [top, right, bottom, left] = Around(i, j);
    // The top value is saved first because the next line overwrites it. With one circle, the order
    // 0, 1, 2, 3 becomes 2, 0, 3, 1.
    const int formerTop = At(top);
    cells[top.row][top.col] = At(right);
    cells[right.row][right.col] = At(bottom);
    cells[bottom.row][bottom.col] = At(left);
    cells[left.row][left.col] = formerTop;
    return true;
}

std::vector<int> CircleGridMatrix::InMatrixOrder() const {
    std::vector<int> order;
    for (const auto& row : cells) {
        for (int value : row) {
            if (value != Empty) order.push_back(value);
        }
    }
    return order;
}

}  // namespace Game
