#pragma once
// Where the board sits on the canvas for size choice k, and which cell a click lands on.
#include <array>
#include <optional>

#include "games/triangle/rules.h"
#include "screen/canvas.h"

namespace tessaro::triangle {

// Top of the 36-pixel band of row r.
constexpr int rowTop(int k, int row) { return 160 + 36 * (row - k); }
constexpr int apexY(int k) { return 196 - 36 * k; }
constexpr int baseY(int k) { return 232 + 36 * k; }
constexpr int axisX(int col) { return 24 * col + 10; }

// The three corners of the cell's triangle.
std::array<Point, 3> cellVertices(int k, Cell c);
// Where the state colour is flood-filled from.
Point paintPoint(int k, Cell c);
// The point a click is measured against, for a cell or a missing cell past a row end.
Point referencePoint(int k, Cell c);

// The board cell under a click, or nullopt.
std::optional<Cell> hitCell(int k, int x, int y);

}  // namespace tessaro::triangle
