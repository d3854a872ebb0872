/*
 * Turns board cells into canvas points, and clicks back into cells, options or actions. Drawing
 * and hit testing both depend on size choice k, which moves the top of the board. For a person's
 * turn actionAt tries the boxes, then has hitCell find the cell and the rules decide whether it
 * may be played.
 */
#include "games/triangle/layout.h"

#include "screen/numbers/numbers.h"

namespace tessaro::triangle {

std::array<Point, 3> cellVertices(int k, Cell c) {
    const int top = rowTop(k, c.row);
    const int x = axisX(c.col);
    if (isUpCell(c)) return {Point{x, top}, Point{x + 24, top + 36}, Point{x - 24, top + 36}};
    return {Point{x - 24, top}, Point{x + 24, top}, Point{x, top + 36}};
}

// On the axis, 25 pixels down lies inside both the upward and the downward triangle, off their
// outlines.
Point paintPoint(int k, Cell c) { return {axisX(c.col), rowTop(k, c.row) + 25}; }

Point referencePoint(int k, Cell c) {
    return {24 * c.col + 12, rowTop(k, c.row) + (isUpCell(c) ? 24 : 14)};
}

namespace {
int squaredDistance(Point a, int x, int y) {
    const int dx = a.x - x, dy = a.y - y;
    return dx * dx + dy * dy;
}
}  // namespace

std::optional<Cell> hitCell(int k, Click c) {
    const int x = c.x, y = c.y;
    if (y < apexY(k) || y >= baseY(k)) return std::nullopt;
    // For k = 1 the board spans y 160 to 267, and y 200 gives 40 / 36, so row 2. The check above
    // keeps the row within 1 to 2k + 1.
    const int row = static_cast<int>(intPart((y - 196 + 36 * k) / 36.0)) + 1;
    // The first column whose reference point is not left of the click, scanning one past
    // the row's last cell.
    int col = firstColumn(row);
    while (col <= lastColumn(row) + 1 && x > 24 * col + 12) ++col;
    if (col > lastColumn(row) + 1) return std::nullopt;
    // Column col or col - 1, whichever reference point is nearer; a tie goes left.
    const Cell right{row, col}, left{row, col - 1};
    const Cell pick = squaredDistance(referencePoint(k, right), x, y) <
                              squaredDistance(referencePoint(k, left), x, y)
                          ? right
                          : left;
    // The missing cells past a row's ends compete too, so that clicks beside the board miss: for k
    // = 1, (290, 165) is nearer to missing column 12 than to column 11.
    if (pick.col < firstColumn(row) || pick.col > lastColumn(row)) return std::nullopt;
    return pick;
}

std::optional<int> sizeChoiceAt(Click c) {
    if (const int k = optionHit(kSizeBoxes, c)) return k;
    return std::nullopt;
}

std::optional<Handicap> handicapAt(Click c) {
    // The box number is cast straight to Handicap, so kHandicapBoxes must keep the enumerators'
    // order.
    if (const int h = optionHit(kHandicapBoxes, c)) return static_cast<Handicap>(h);
    return std::nullopt;
}

std::optional<Action> actionAt(const TriangleGame& g, Click c) {
    using Kind = Action::Kind;
    if (kEndBox.box.strictlyContains(c.x, c.y)) return Action{Kind::End};
    if (kPassBox.box.strictlyContains(c.x, c.y)) return Action{Kind::Pass};
    if (g.moveNumber >= 3 && kTakeBackBox.box.strictlyContains(c.x, c.y)) return Action{Kind::TakeBack};
    const auto cell = hitCell(sizeChoice(g.board.rows), c);
    if (cell && isLegal(g.board, playerToMove(g), *cell)) return Action{Kind::Place, *cell};
    return std::nullopt;
}

}  // namespace tessaro::triangle
