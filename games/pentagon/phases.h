#pragma once
// The phases of a Pentagon War turn, each run for one player on the session's game.
#include "games/pentagon/screens.h"

namespace tessaro::pentagon {

void movementPhase(Session& s, int p);
// Returns the player who now owns all 100 regions, or 0.
int battlePhase(Session& s, int p);
void economyPhase(Session& s, int p);

}  // namespace tessaro::pentagon
