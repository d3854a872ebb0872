#pragma once
// The fixed map of 100 pentagonal regions: where each region sits on the 14 x 11 grid,
// its outline, its neighbours, and which region a click lands on.
#include <array>

#include "screen/canvas/canvas.h"

namespace tessaro::pentagon {

constexpr int kRegions = 100;
constexpr int kColumns = 14;
constexpr int kSlots = 9;

// Neighbour slot k lies at column offset k / 3 - 1 and row offset k % 3 - 1.
enum Slot { kUpLeft, kLeft, kDownLeft, kUp, kSelf, kDown, kUpRight, kRight, kDownRight };

// Orientation of a region's triangular point.
enum class Point5 { Up = 0, Right = 1, Left = 2, Down = 3 };

struct MapColumn {
    int lastRegion;
    int firstRow;
    int phase;
};

struct MapRegion {
    int column;
    int row;
    std::array<int, kSlots> neighbours;  // 0: no neighbour in that slot
};

// Index 1-14; entry 0 is unused.
extern const std::array<MapColumn, kColumns + 1> kMapColumns;
// Index 1-100; entry 0 is unused.
extern const std::array<MapRegion, kRegions + 1> kMapRegions;

constexpr bool isRegion(int n) { return n >= 1 && n <= kRegions; }
inline int columnOf(int n) { return kMapRegions[n].column; }
inline int rowOf(int n) { return kMapRegions[n].row; }
inline int firstRegionOf(int column) { return column == 1 ? 1 : kMapColumns[column - 1].lastRegion + 1; }

// Whether the grid position is a hole, (row - 2 column) mod 5 = 1.
bool isHole(int column, int row);
Point5 pointOf(int n);

int neighbour(int n, int slot);
bool isNeighbour(int a, int b);
// The region whose square body holds (x,y), bounds strict in y; 0 for none.
int regionAt(int x, int y);
// The top or bottom region of its column, or in the first or last column.
bool onMapEdge(int n);

// The outline, in drawing order.
std::array<Point, 5> regionOutline(int n);
// The pixel the owner's colour is flood-filled from.
Point fillPoint(int n);

// Text cells: the soldiers (right half of the lower square), the incoming soldiers (left
// half) and the battle marker (upper half).
struct TextCellPos { int col, row; };
inline TextCellPos soldierCell(int n) { return {4 * columnOf(n) + 2, 2 * rowOf(n)}; }
inline TextCellPos incomingCell(int n) { return {4 * columnOf(n), 2 * rowOf(n)}; }
inline TextCellPos battleMarker(int n) { return {4 * columnOf(n) + 1, 2 * rowOf(n) - 1}; }

}  // namespace tessaro::pentagon
