#pragma once
// Small fixtures: a game on a board of one type, with owners placed by hand.
#include <initializer_list>
#include <ostream>
#include <utility>

#include "games/hex/rules.h"

namespace tessaro::hex {

inline void PrintTo(const LandRef& l, std::ostream* os) { *os << "(" << l.col << "," << l.row << ")"; }

}  // namespace tessaro::hex

namespace tessaro::hex::testing {

// Every land of `type` with letter 1, nobody owning anything, players with 50.
inline HexGame flatGame(int players, int type = 1) {
    HexGame g;
    g.playerCount = players;
    g.victory = defaultVictory(players);
    for (LandRef l : allLands()) g.board.at(l) = {type, 1, 0};
    for (int p = 1; p <= players; ++p) g.players[p].assets = kStartingAssets;
    return g;
}

inline void own(HexGame& g, int p, std::initializer_list<LandRef> lands) {
    for (LandRef l : lands) {
        g.board.at(l).owner = p;
        g.players[p].lands += 1;
    }
}

}  // namespace tessaro::hex::testing
