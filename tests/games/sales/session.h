#pragma once
// Exclusive Sales in the shared headless session, with the option clicks and the person's
// turns its tests script.
#include <string>
#include <vector>

#include "games/sales/play.h"
#include "tests/games/sales/points.h"
#include "tests/support/session.h"

namespace tessaro::sales::testing {

using SalesSession = tessaro::testing::GameSession<Step, SalesGame>;
using Seen = SalesSession::Seen;

// The session of every test here: Exclusive Sales in its box on the title menu.
struct Session : SalesSession {
    Session() : SalesSession(kMenuChoice, playExclusiveSales) {}
};

// The option screens: setup, the strengths of the computers, rounds, powers.
inline SalesSession& options(SalesSession& s, int setup, const std::vector<int>& levels, int rounds, bool powers) {
    s.click(setupAt(setup));
    for (int level : levels) s.click(strengthAt(level));
    return s.click(roundsAt(rounds)).click(powers ? kPowerYes : kPowerNo);
}

// From the menu to the board.
inline SalesSession& start(SalesSession& s, int setup, const std::vector<int>& levels, int rounds, bool powers) {
    s.click(kMenuSales).click(kGameStart);
    return options(s, setup, levels, rounds, powers);
}

// A person's turns, each clicking a fixed list of states: the first legal one is played,
// the clicks on closed states are ignored.
inline SalesSession& tryStates(SalesSession& s, int turns) {
    static constexpr Point kTries[] = {stateAt(2, 2), stateAt(3, 3), stateAt(2, 3), stateAt(3, 2), stateAt(1, 1),
                                       stateAt(4, 4), stateAt(1, 4), stateAt(4, 1), stateAt(0, 0)};
    for (int turn = 0; turn < turns; ++turn)
        for (const Point p : kTries) s.click(p);
    return s;
}

// The steps that were moves.
inline std::vector<Seen> moves(const SalesSession& s) {
    std::vector<Seen> out;
    for (const Seen& seen : s.seen)
        if (seen.step == Step::Move) out.push_back(seen);
    return out;
}

inline void snapshot(SalesSession& s, const std::string& name) { s.snapshot("sales_" + name); }

}  // namespace tessaro::sales::testing
