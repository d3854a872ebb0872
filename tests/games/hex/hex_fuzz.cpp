// Hex War under random clicks: after every step the records agree with the board, and the
// step is one the rules allow from the state before it.
#include <optional>
#include <string>
#include <vector>

#include "games/hex/play.h"
#include "tests/fuzz/fuzz.h"
#include "tests/games/hex/invariants.h"
#include "tests/games/hex/points.h"

namespace {

using namespace tessaro::hex;
using namespace tessaro::hex::testing;

// Some settings leave every player short of the victory condition for ever (a heavy tax,
// or 60 lands among six players with rebellions): such a game is abandoned at this turn,
// by an exception of this target's own, and a new run's settings start the next one.
constexpr int kTurnLimit = 1000;
struct TurnLimit {};

void checkStep(const tessaro::fuzz::Context& ctx, const HexGame& before, const HexGame& after, Step s) {
    std::vector<LandRef> gained, lost;
    for (LandRef l : allLands()) {
        const int a = before.board.at(l).owner, b = after.board.at(l).owner;
        if (a == b) continue;
        if (a == 0) gained.push_back(l);
        else if (b == 0) lost.push_back(l);
        else ctx.check(false, "a land changed hands without becoming neutral");
    }
    switch (s) {
        case Step::Purchase: {
            ctx.check(gained.size() == 1 && lost.empty(), "a purchase that is not one land");
            if (gained.size() != 1) return;
            const int p = after.board.at(gained[0]).owner;
            ctx.check(purchasable(before, gained[0], p), "a land bought that was not purchasable");
            ctx.check(after.players[p].assets == before.players[p].assets - landPrice(after.board.at(gained[0]).type),
                      "a purchase paid the wrong price");
            break;
        }
        case Step::Base:
            ctx.check(gained.size() == 1 && cornerOf(gained[0]) != 0, "a base that is not one free corner");
            break;
        case Step::Rebellion:
            ctx.check(gained.empty(), "a rebellion gave a land");
            break;
        default:
            ctx.check(gained.empty() && lost.empty(), "ownership changed outside a purchase, base or rebellion");
    }
}

void play(tessaro::fuzz::Context& ctx) {
    std::optional<HexGame> previous;
    ctx.suggestClicks = [&previous] {
        std::vector<tessaro::Point> clicks{kReplayYesAt, kReplayNoAt, kNoPurchaseAt};
        if (!previous) {
            // The option screens: a number of players, no optional rules or events that
            // stay rare (a heavy tax can keep every player from winning), people mostly.
            for (int n = 2; n <= 6; ++n) clicks.push_back(playersAt(n));
            clicks.push_back(kOptionalNoAt);
            clicks.push_back(changeAt(kDoneBox));
            for (int f = 0; f <= 3; ++f) clicks.push_back(frequencyAt(f));
            for (int i = 1; i <= 6; ++i) clicks.push_back(personAt(i, true));
            return clicks;
        }
        const HexGame& g = *previous;
        for (int k = 1; k <= kCorners; ++k)
            if (cornerFree(g, k)) clicks.push_back(cornerAt(k));
        for (int p = 1; p <= g.playerCount; ++p)
            for (LandRef l : purchasableLands(g, p)) clicks.push_back(landPoint(l));
        return clicks;
    };
    try {
        tessaro::playHexWar([&](Step s, const HexGame& g) {
            if (s == Step::Cleared) {
                ctx.check(g.turn == 0 && g.board.at({6, 6}).type == 0 && g.players[1].lands == 0, "records left behind");
                previous.reset();
                return;
            }
            for (const std::string& fault : recordFaults(g)) ctx.check(false, fault);
            if (s == Step::Won) {
                int winners = 0;
                for (int p = 1; p <= g.playerCount; ++p) winners += hasWon(g, p);
                ctx.check(winners == 1, "a win with " + std::to_string(winners) + " players at the victory condition");
            }
            if (s == Step::Stalled) ctx.check(stalled(g), "a game ended without a winner while it could be won");
            if (previous && s != Step::Started) {
                checkStep(ctx, *previous, g, s);
                ctx.check(g.turn >= previous->turn, "the turn counter went back");
            }
            if (s == Step::Started) ctx.check(g.events == runFrequencies(), "the game's events are not the run's");
            previous = g;
            if (g.turn > kTurnLimit) throw TurnLimit{};
        });
    } catch (const TurnLimit&) {
        runFrequencies() = {};
    }
}

}  // namespace

TESSARO_FUZZ_TARGET(hex, "hex", play);
