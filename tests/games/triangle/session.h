#pragma once
// Triangle War played headless from the title screen: the shared session, with the points
// a person clicks, what the board shows, the invariants every reported state keeps, and a
// person who plays any legal cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "games/triangle/layout.h"
#include "games/triangle/play.h"
#include "tests/support/session.h"

namespace tessaro::triangle::testing {

// Where to click for each choice and box.
constexpr Point kMenuTriangleWar{190, 350};
inline Point setupBox(int setup) { return {300, 153 + 50 * (setup - 1)}; }
inline Point sizeBox(int k) { return {300, 153 + 50 * (k - 1)}; }
inline Point handicapBox(Handicap h) { return {300, 148 + 40 * (static_cast<int>(h) - 1)}; }
constexpr Point kPass{560, 179}, kEnd{560, 229}, kTakeBack{560, 279};
constexpr Point kYes{486, 225}, kNo{577, 225};

// What every state the game reports keeps: territory follows the stones, and the totals
// fit the board.
inline void checkInvariants(Step, const TriangleGame& g) {
    TriangleBoard recount = g.board;
    recomputeAll(recount);
    EXPECT_TRUE(recount == g.board) << "territory does not follow the stones";
    const Totals t = totals(g.board);
    EXPECT_LE(t.blue + t.red, g.board.cellCount());
}

using SessionBase = tessaro::testing::GameSession<Step, TriangleGame>;

class Session : public SessionBase {
public:
    Session() : SessionBase(4, playTriangleWar) { onStep = checkInvariants; }
};

// The menu click, then the three option screens.
inline SessionBase& options(SessionBase& s, int setup, int k, Handicap h) {
    return s.click(kMenuTriangleWar).click(setupBox(setup)).click(sizeBox(k)).click(handicapBox(h));
}

// Plays until the clicks run out; true when that happened in the game, false when the
// game had returned to the title screen. Unseeded, as a bare headless screen is.
inline bool runInGame(SessionBase& s, std::uint64_t seed = 0) {
    s.run(seed);
    return s.returnedToTitle == 0;
}

// The state colour cell c shows.
inline int paintOf(const Canvas& cv, int k, Cell c) {
    const Point p = paintPoint(k, c);
    return cv.pixel(p.x, p.y);
}

// A person who clicks a legal cell (the `turn`-th choice among them, spread over the
// board), or the pass box when only the opponent's territory is free.
inline Point personClick(const TriangleGame& g, int k, int turn) {
    std::vector<Cell> legal;
    for (const Cell c : boardCells(g.board.rows))
        if (isLegal(g.board, playerToMove(g), c)) legal.push_back(c);
    if (legal.empty()) return kPass;
    return referencePoint(k, legal[static_cast<std::size_t>(7 * turn) % legal.size()]);
}

}  // namespace tessaro::triangle::testing
