/*
 * Holds the fixed table of games and gives three views of it: the whole list, a lookup by
 * command-line name, and the title menu. The table lasts as long as the program, so the span and
 * pointers handed out stay valid.
 */
#include "app/games.h"

#include <array>

#include "games/hegemon/play.h"
#include "games/hex/play.h"
#include "games/noangle/play.h"
#include "games/pentagon/play.h"
#include "games/sales/play.h"
#include "games/square/play.h"
#include "games/triangle/play.h"

namespace tessaro {

namespace {

// Each game's entry without an observer.
const std::array<GameInfo, 7> kGames = {{
    {"hex", 1, "Hex War", "六角大戦", [] { playHexWar(); }, hexWarHelp},
    {"pentagon", 2, "Pentagon War", "五角大戦", [] { playPentagonWar(); }, pentagonWarHelp},
    {"square", 3, "Square War", "四角大戦", [] { playSquareWar(); }, squareWarHelp},
    {"triangle", 4, "Triangle War", "三角大戦", [] { playTriangleWar(); }, triangleWarHelp},
    {"noangle", 5, "No-Angle War", "無角大戦", [] { playNoAngleWar(); }, noAngleWarHelp},
    {"sales", 6, "Exclusive Sales", "独占販売", [] { playExclusiveSales(); }, exclusiveSalesHelp},
    {"hegemon", 7, "Central Plain Hegemon", "中原の覇者", [] { playCentralPlainHegemon(); }, centralPlainHegemonHelp},
}};

}  // namespace

std::span<const GameInfo> allGames() { return kGames; }

// The match is exact, case included: "Hex" finds nothing.
const GameInfo* findGame(std::string_view name) {
    for (const GameInfo& g : kGames)
        if (g.name == name) return &g;
    return nullptr;
}

Menu gameMenu() {
    Menu m{};
    // Placed by choice, not by table position; choices must be unique and start at 1.
    for (const GameInfo& g : kGames) m[g.choice - 1] = {g.play, g.help};
    return m;
}

}  // namespace tessaro
