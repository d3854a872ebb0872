#pragma once
// Square War played headless from the title screen: the shared session, with the points
// a person clicks, the invariants every reported state keeps, and the pass line at every
// pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/square/play.h"
#include "tests/support/session.h"

namespace tessaro::square::testing {

// Positions of the targets, as a person would click them.
inline Point squareAt(int row, int col) { return {64 * col + 2, 72 * row + 21}; }
inline Point digitAt(int i) { return {520 + 70 * (i / 5), 123 + 44 * (i % 5)}; }
constexpr Point kPlusTenAt{445, 175}, kBackAt{445, 270}, kTakeBackAt{516, 189};
constexpr Point kMenuSquareWar{190, 300};
inline Point setupAt(int setup) { return {320, 153 + 50 * (setup - 1)}; }
constexpr Point kHandicapYesAt{264, 216}, kHandicapNoAt{422, 216};
constexpr Point kReplayYesAt{486, 225}, kReplayNoAt{577, 225};

// What every state the game reports keeps.
inline void checkInvariants(Step, const SquareGame& g) {
    SquareGame recount = g;
    countSquares(recount);
    EXPECT_EQ(recount.wonSquares, g.wonSquares);
    EXPECT_GE(g.pointsLeft[0], 0);
    EXPECT_GE(g.pointsLeft[1], 0);
}

// What a strategy is handed.
using SessionBase = tessaro::testing::GameSession<Step, SquareGame>;

class Session : public SessionBase {
public:
    Session() : SessionBase(3, playSquareWar) {
        onStep = checkInvariants;
        backend.onPause = [this](const Canvas& cv, int) { passLineAtPause.push_back(textAt(cv, 53, 7, 8)); };
    }
    // What the pass line showed at each pause the game asked for.
    std::vector<std::string> passLineAtPause;
};

// An amount as a person enters it, "+10" `tens` times and then the digit, queued in the
// script.
inline void clickAmount(SessionBase& s, int tens, int digit) {
    for (int i = 0; i < tens; ++i) s.click(kPlusTenAt);
    s.click(digitAt(digit));
}

// A move by a strategy: the amount's clicks queued ahead of the script, and the square to
// click first.
inline Point clickMove(SessionBase& s, const Move& m) {
    for (int i = 0; i < m.amount / 10; ++i) s.clickNext(kPlusTenAt);
    s.clickNext(digitAt(m.amount % 10));
    return squareAt(m.row, m.col);
}

}  // namespace tessaro::square::testing
