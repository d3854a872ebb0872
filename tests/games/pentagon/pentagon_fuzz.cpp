// Pentagon War under random clicks, keys and F10: after every phase the map and the player
// records agree, and a game that is won is won by a player holding all 100 regions.
#include <string>
#include <vector>

#include "games/pentagon/play.h"
#include "screen/services.h"
#include "tests/fuzz/fuzz.h"
#include "tests/games/pentagon/points.h"

namespace {

using namespace tessaro::pentagon;

// Thrown by the observer to abandon a game between computers only, which may run for
// thousands of turns with nobody to click.
struct Abandon {};

// The message is built only for a failure: the checks run after every phase.
void require(const tessaro::fuzz::Context& ctx, bool ok, const char* what, int who) {
    if (!ok) ctx.fail(std::string(what) + " (" + std::to_string(who) + ")");
}

void checkMap(const tessaro::fuzz::Context& ctx, const PentagonGame& g) {
    for (int n = 1; n <= kRegions; ++n) {
        const RegionState& r = g.region(n);
        require(ctx, r.owner >= 0 && r.owner <= g.playerCount, "a region has no valid owner", n);
        require(ctx, r.soldiers >= 0, "a region has fewer than no soldiers", n);
        require(ctx, r.owner == kNeutral || r.soldiers >= 1, "a region is held by nobody's soldiers", n);
    }
}

void checkAfterBattle(const tessaro::fuzz::Context& ctx, const PentagonGame& g) {
    for (int q = 1; q <= g.playerCount; ++q) {
        const PlayerState& pl = g.player(q);
        require(ctx, pl.regionCount == regionsOf(g, q), "a player's region count is off", q);
        require(ctx, pl.soldiersTotal == armySize(g, q), "a player's soldiers total is off", q);
        require(ctx, pl.regionCount > 0 || pl.money == 0, "a player with no region kept its money", q);
    }
}

void play(tessaro::fuzz::Context& ctx) {
    ctx.suggestClicks = [] {
        std::vector<tessaro::Point> clicks{kMoveEnd,          kHireEnd,          kReplayYes, kReplayNo,
                                           messageTimeBox(0), playerCountBox(2), yesBox(1),  noBox(1),
                                           yesBox(2),         noBox(2)};
        for (int d = 0; d <= 9; ++d) clicks.push_back(keypadKey(d));
        for (int n = 1; n <= kRegions; ++n) clicks.push_back(regionPoint(n));
        return clicks;
    };
    try {
        tessaro::playPentagonWar([&](Step step, const PentagonGame& g) {
            checkMap(ctx, g);
            switch (step) {
            case Step::Battle:
                checkAfterBattle(ctx, g);
                break;
            case Step::Economy:
                for (int q = 1; q <= g.playerCount; ++q) ctx.check(g.player(q).money >= 0, "money below 0");
                break;
            case Step::Won: {
                bool whole = false;
                for (int q = 1; q <= g.playerCount; ++q) whole = whole || g.player(q).regionCount == kRegions;
                ctx.check(whole, "a game won without all 100 regions");
                break;
            }
            case Step::NoWinner:
                ctx.check(nobodyLeft(g), "a game ended with no winner while regions were held");
                break;
            default:
                break;
            }
            bool person = false;  // one still in the game, who will be asked for clicks
            for (int q = 1; q <= g.playerCount; ++q)
                person = person || (g.player(q).human && !g.player(q).eliminated && g.player(q).regionCount > 0);
            if (!person && g.turn > 30) throw Abandon{};
        });
    } catch (const Abandon&) {
    }
    ctx.check(!tessaro::screen().f10Enabled, "F10 still on after the game");
}

}  // namespace

TESSARO_FUZZ_TARGET(pentagon, "pentagon", play);
