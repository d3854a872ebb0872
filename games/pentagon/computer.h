#pragma once
// The computer player: its base, its moves, where it hires and whom it dismisses. Fixed
// local rules over each region and its neighbours, with draws from the given source.
#include <functional>

#include "games/pentagon/rules.h"
#include "screen/numbers/random.h"

namespace tessaro::pentagon {

// Recomputed from the position for computer player p whenever a decision starts.
struct WorkingValues {
    std::array<bool, kRegions + 1> frontier{};  // own region with a neighbour not p's
    std::array<int, kRegions + 1> threat{};     // own region: soldiers of enemy neighbours
    std::array<int, kRegions + 1> attack{};     // enemy region: soldiers of p's neighbours
};
WorkingValues workingValues(const PentagonGame& g, int p);

// The base of computer player p: for player 1 a random region on the map's edge, for the
// others the free region farthest, in summed squared grid distance, from the earlier bases.
int chooseBase(const PentagonGame& g, int p, Random& rnd);

// What the play code shows as the computer moves.
struct MoveHooks {
    std::function<void(int source, int target, int d)> sent;  // after each send
    std::function<void(int source)> regionDone;                // after a region that sent
};
// Makes every move of computer player p's movement phase on g.
void moveComputer(PentagonGame& g, int p, Random& rnd, const MoveHooks& hooks = {});

// The region computer player p hires its next soldier into, or 0 when it has no frontier.
int chooseHireRegion(const PentagonGame& g, int p, Random& rnd);
// The region computer player p dismisses one soldier from (p owns at least one region).
int chooseDismissRegion(const PentagonGame& g, int p, Random& rnd);

}  // namespace tessaro::pentagon
