#pragma once
// The phases of a Pentagon War turn, each run for one player on the visit's game.
#include "games/pentagon/screens.h"

namespace tessaro::pentagon {

void movementPhase(Visit& v, int p);
// Returns the player who now owns all 100 regions, or 0.
int battlePhase(Visit& v, int p);
void economyPhase(Visit& v, int p);

}  // namespace tessaro::pentagon
