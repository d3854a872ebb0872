#pragma once
// Small fixtures for the rules and computer tests: a game after setDefaultArmies, armies
// sent by number, and whole games by the rules alone.
#include <array>

#include "games/hegemon/computer.h"
#include "games/hegemon/rules.h"

namespace tessaro::hegemon::testing {

inline HegemonGame basicGame(int rounds = kFullRounds) {
    HegemonGame g = newHegemonGame();
    g.gameType = rounds == kFullRounds ? 1 : 2;
    setDefaultArmies(g);
    g.rounds = rounds;
    finishArmies(g);
    return g;
}

// In round t every power (1 燕 ... 4 秦) sends army t, given the strength listed.
inline void sendStrengths(HegemonGame& g, int t, std::array<int, kPowers> strengths) {
    for (int p = 1; p <= kPowers; ++p) {
        g.powers[p].strength[t] = strengths[p - 1];
        sendArmy(g, p, t, t);
    }
}

// A whole game by the rules, 秦 choosing by the computers' rule too (its style drawn like
// theirs), so that games of every type can be run without the screens.
inline HegemonGame simulate(int gameType, int rounds, Random& rng,
                            const std::array<int, kArmies + 1>* personStrengths = nullptr) {
    HegemonGame g = newHegemonGame();
    drawDispatchStyles(g, rng);
    g.gameType = gameType;
    setDefaultArmies(g);
    g.rounds = rounds;
    if (gameType == 3) {
        if (personStrengths) g.powers[kPerson].strength = *personStrengths;
        assignComputerStrengths(g, rng);
    }
    finishArmies(g);
    g.powers[kPerson].dispatchStyle = 1 + static_cast<int>(rng.fraction() * 5);
    for (int t = 1; t <= g.rounds; ++t) {
        const int s = chooseDisputedPlace(g, rng);
        for (int p = 1; p <= kPowers; ++p)
            sendArmy(g, p, t, hasArmyLeft(g, p, t) ? chooseArmy(g, p, s, t, rng) : kArmies);
        if (playRound(g, t, s).gameOver) break;
    }
    return g;
}

}  // namespace tessaro::hegemon::testing
