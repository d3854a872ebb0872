#pragma once
// What holds of a Hex War game's records at every step the game reports, but the one after
// the end clears them: checked by the screen tests and the fuzz target alike.
#include <string>
#include <vector>

#include "games/hex/rules.h"

namespace tessaro::hex::testing {

// What is wrong with the records, one line a fault; empty when they hold.
inline std::vector<std::string> recordFaults(const HexGame& g) {
    std::vector<std::string> faults;
    auto check = [&faults](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    check(g.playerCount >= kMinPlayers && g.playerCount <= kMaxPlayers, "player count " + std::to_string(g.playerCount));
    check(g.victory >= kMinVictory && g.victory <= kMaxVictory, "victory condition " + std::to_string(g.victory));
    for (int p = 1; p <= g.playerCount; ++p) {
        int owned = 0;
        for (LandRef l : allLands()) owned += g.board.at(l).owner == p;
        check(owned == g.players[p].lands, "player " + std::to_string(p) + "'s land count is off the board");
        check(g.players[p].assets <= kAssetCap, "assets above the cap");
    }
    for (LandRef l : allLands()) {
        const Land& land = g.board.at(l);
        check(land.owner >= 0 && land.owner <= g.playerCount, "an owner who is not playing");
        check(land.type >= 1 && land.type <= kTypes && land.letter >= 1 && land.letter <= kLetters,
              "a land without type or letter");
        if (cornerOf(l)) check(land.type == 1, "a corner that is not type 1");
    }
    return faults;
}

}  // namespace tessaro::hex::testing
