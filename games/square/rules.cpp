/*
 * Plays and takes back moves on the board and decides when the game ends. playMove charges the
 * points, spreads the influence, recounts the held squares and only then tests for the end.
 * Influence is a running sum, so a take-back subtracts the same shares that were added, reading
 * the amount from the history entry. The asserts state what callers must guarantee; they vanish
 * when NDEBUG is defined.
 */
#include "games/square/rules.h"

#include <cassert>

namespace tessaro::square {

namespace {

[[maybe_unused]] bool isPlayer(int p) { return p == kBlueSide || p == kRedSide; }

// After a move or pass: recounts, and unless the game is over stores the move, hands the
// turn over and counts the move.
bool endMove(SquareGame& g, const Move& move) {
    // The recount comes first because gameOver compares wonSquares. A move that ends the game
    // stays out of the history, with currentPlayer and moveNumber unchanged.
    countSquares(g);
    if (gameOver(g)) return true;
    g.history.push_back(move.entry());
    g.currentPlayer = 1 - g.currentPlayer;
    ++g.moveNumber;
    return false;
}

// Gives back what a history entry invested and removes its spread; a pass is nothing.
void undo(SquareGame& g, int p, int entry) {
    // Entry 2534 unpacks to row 3, column 4, amount 25; row and column must stay single digits for
    // this.
    const Move m = Move::fromEntry(entry);
    assert(m.isPass() || onBoard(m.row, m.col));
    if (m.isPass()) return;
    g.pointsLeft[p] += m.amount;
    spread(g.influence, p, m.row, m.col, m.amount, -1);
}

}  // namespace

SquareGame newGame(int redPoints) {
    assert(redPoints >= 0);
    SquareGame g;
    g.pointsLeft = {kStartingPoints, redPoints};
    return g;
}

bool onBoard(int row, int col) { return row >= 1 && row <= kSize && col >= 1 && col <= kSize; }

int minimumInvestment(const SquareGame& g, int p, int row, int col) {
    // With the opponent at 12 and p at 5 this gives 8, taking p to 13. Where p already leads it is
    // 0 or less, hence the floor of 1.
    const int m = g.influence[1 - p][row][col] - g.influence[p][row][col] + 1;
    return m < 1 ? 1 : m;
}

bool squareOpen(const SquareGame& g, int p, int row, int col) {
    // The need is not raised to 1 here, so a square p already leads passes even with 0 points;
    // outOfPoints therefore tests the points first.
    return g.pointsLeft[p] >= g.influence[1 - p][row][col] - g.influence[p][row][col] + 1;
}

bool anySquareOpen(const SquareGame& g, int p) {
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (squareOpen(g, p, r, c)) return true;
    return false;
}

bool isLegal(const SquareGame& g, int p, const Move& move) {
    return onBoard(move.row, move.col) && move.amount >= minimumInvestment(g, p, move.row, move.col) &&
           move.amount <= g.pointsLeft[p];
}

void spread(Influence& influence, int p, int row, int col, int n, int sign) {
    assert(isPlayer(p) && onBoard(row, col) && n >= 0 && (sign == 1 || sign == -1));
    auto& mine = influence[p];
    mine[row][col] += n * sign;
    for (int d = 1; d < kSize; ++d) {
        // Each share is rounded down from n: 13 puts 6, 3 and 1 at distances 1 to 3, then 0 ends
        // the loop. The sign is applied after the shift so that removal matches exactly; -13
        // shifted once would be -7, not -6.
        const int share = n >> d;
        if (share < 1) return;
        const int s = share * sign;
        if (row - d >= 1) mine[row - d][col] += s;
        if (row + d <= kSize) mine[row + d][col] += s;
        if (col - d >= 1) mine[row][col - d] += s;
        if (col + d <= kSize) mine[row][col + d] += s;
    }
}

int holder(const Influence& influence, int row, int col) {
    const int blue = influence[kBlueSide][row][col], red = influence[kRedSide][row][col];
    return blue > red ? kBlueSide : red > blue ? kRedSide : -1;
}

void countSquares(SquareGame& g) {
    g.wonSquares = {0, 0};
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (int h = holder(g.influence, r, c); h >= 0) ++g.wonSquares[h];
}

void invest(SquareGame& g, int p, int row, int col, int n) {
    assert(isPlayer(p) && onBoard(row, col) && n >= 1 && n <= g.pointsLeft[p]);
    g.pointsLeft[p] -= n;
    spread(g.influence, p, row, col, n, +1);
}

bool outOfPoints(const SquareGame& g, int p) { return g.pointsLeft[p] < 1 || !anySquareOpen(g, p); }

bool gameOver(const SquareGame& g) {
    const bool blueOut = outOfPoints(g, kBlueSide), redOut = outOfPoints(g, kRedSide);
    const int blue = g.wonSquares[kBlueSide], red = g.wonSquares[kRedSide];
    // A player who is out while level or ahead does not end the game, as the other can still play
    // on.
    return (blueOut && redOut) || (blue > red && redOut) || (red > blue && blueOut);
}

Outcome result(const SquareGame& g) {
    const int blue = g.wonSquares[kBlueSide], red = g.wonSquares[kRedSide];
    return blue > red ? Outcome::BlueWins : red > blue ? Outcome::RedWins : Outcome::Draw;
}

bool playMove(SquareGame& g, const Move& move) {
    assert(isPlayer(g.currentPlayer) && g.history.size() + 1 == static_cast<std::size_t>(g.moveNumber));
    assert(move.isPass() ? outOfPoints(g, g.currentPlayer) : isLegal(g, g.currentPlayer, move));
    if (!move.isPass()) invest(g, g.currentPlayer, move.row, move.col, move.amount);
    return endMove(g, move);
}

void takeBack(SquareGame& g) {
    assert(isPlayer(g.currentPlayer) && g.history.size() + 1 == static_cast<std::size_t>(g.moveNumber));
    if (g.history.size() < 2) return;
    const int p = g.currentPlayer;
    // The newest entry is the opponent's, so the order decides who gets which points back.
    undo(g, 1 - p, g.history.back());
    g.history.pop_back();
    undo(g, p, g.history.back());
    g.history.pop_back();
    g.moveNumber -= 2;
    countSquares(g);
}

}  // namespace tessaro::square
