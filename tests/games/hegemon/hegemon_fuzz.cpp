// Central Plain Hegemon under random clicks: at every step the game reports, the armies,
// places and prestige are ones the rules can reach.
#include <string>
#include <vector>

#include "games/hegemon/play.h"
#include "tests/fuzz/fuzz.h"

namespace {

using namespace tessaro::hegemon;
using tessaro::fuzz::Context;

// Runs on the game as each step hands it over, including the first step before a round is played,
// so these rules hold for the computers' powers as well as the person's.
void checkArmies(const Context& ctx, const HegemonGame& g) {
    for (int p = 1; p <= kPowers; ++p) {
        const GreatPower& gp = g.powers[p];
        int sum = 0, top = 0;
        for (int k = 1; k <= kArmies; ++k) {
            const int v = gp.strength[k];
            ctx.check(v >= 0 && v <= 12, "strength out of 0..12");
            // The zero exception lets unused armies trail off: 12, 11, 10, 9, 8, 5, 0, 0, 0, 0
            // passes, while a positive strength after a zero fails. Testing k == 1 first keeps the
            // unused entry 0 out of the comparison.
            ctx.check(k == 1 || v < gp.strength[k - 1] || v == 0, "strengths do not fall with the army number");
            ctx.check(gp.available[k] == 0 || v > 0, "an army of strength 0 is available");
            if (g.gameType != 3) ctx.check(v == 11 - k, "a basic army with the wrong strength");
            sum += v;
            if (v > 0) top = k;
        }
        // The full ten-round budget is required even when fewer rounds are played, since a shorter
        // game still holds all ten strengths.
        ctx.check(sum == strengthBudget(kFullRounds), "strengths do not spend the budget of " + std::to_string(p));
        ctx.check(gp.topArmy == top, "topArmy wrong");
    }
}

// Rebuilds prestige from the decided places and compares it with the running totals, so a score
// added twice or missed shows up. An undecided place still counts as disputed, which is why
// disputed must equal played.
void checkRounds(const Context& ctx, const HegemonGame& g, int played) {
    int disputed = 0;
    std::array<int, kPowers + 1> prestige{};
    for (int s = 1; s <= kPlaces; ++s) {
        const Place& pl = g.places[s];
        disputed += pl.status != kUndisputed;
        ctx.check((pl.status == kDecided) == (pl.decider != 0), "a decider without a decision, or the reverse");
        if (pl.status == kDecided) prestige[pl.decider] += placeValue(s);
    }
    ctx.check(disputed == played, "places disputed differ from the rounds played");
    for (int p = 1; p <= kPowers; ++p) {
        const GreatPower& gp = g.powers[p];
        ctx.check(gp.prestige == prestige[p], "prestige differs from the decided places");
        std::array<int, kArmies + 1> uses{};
        for (int t = 1; t <= played; ++t) {
            const int a = gp.sent[t];
            ctx.check(a >= 1 && a <= g.rounds, "an army above the round count was sent");
            // Keeps a from indexing outside uses and available, should the failed check above
            // return.
            if (a < 1 || a > kArmies) continue;
            ctx.check(gp.available[a] == 0, "a sent army is still available");
            // Rounds up to topArmy must each spend a fresh army with strength. After that army 10
            // stands in and may repeat: with topArmy 6, rounds 7 to 10 all send it.
            if (t <= gp.topArmy) ctx.check(++uses[a] == 1 && gp.strength[a] > 0, "an army sent twice or empty");
            else ctx.check(a == kArmies, "no army left, yet not army 10");
        }
        for (int t = played + 1; t <= kArmies; ++t) ctx.check(gp.sent[t] == 0, "an army sent for a later round");
    }
}

// The observer leaves its latest game and step in these locals, and the click suggester reads them
// to aim at what is on the screen.
void play(Context& ctx) {
    HegemonGame last{};
    Step step = Step::RoundPlayed;
    bool inGame = false;
    ctx.suggestClicks = [&] {
        std::vector<tessaro::Point> clicks;
        if (inGame && step == Step::AskingArmy) {
            for (int k = 1; k <= last.powers[kPerson].topArmy; ++k)
                if (canSend(last, kPerson, k)) clicks.push_back({32 * k + 24, 412});
            return clicks;
        }
        // Outside the army question the step does not tell which screen is up, so the targets of
        // all of them are offered together: option boxes, strength values, then YES and NO.
        for (int row = 0; row < 3; ++row) clicks.push_back({320, 189 + 54 * row});
        for (int v = 1; v <= 12; ++v) clicks.push_back({203 + 70 * ((12 - v) % 6), 147 + 40 * ((12 - v) / 6)});
        clicks.push_back({400, 409});
        clicks.push_back({540, 409});
        return clicks;
    };
    int played = 0;
    tessaro::playCentralPlainHegemon([&](Step now, const HegemonGame& g) {
        checkArmies(ctx, g);
        switch (now) {
            case Step::ArmiesReady:
                played = 0;
                ctx.check(g.rounds >= 7 && g.rounds <= 10 && (g.gameType == 2 || g.rounds == 10), "round count");
                break;
            case Step::AskingArmy:
                ctx.check(g.round == played + 1, "asked out of turn");
                ctx.check(hasArmyLeft(g, kPerson, g.round), "asked with no army left");
                break;
            case Step::RoundPlayed:
                ctx.check(g.round == played + 1 && g.round <= g.rounds, "a round skipped or past the last");
                // Updated before checkRounds below, so the round just reported is already counted
                // there.
                played = g.round;
                break;
        }
        checkRounds(ctx, g, played);
        last = g;
        step = now;
        inGame = true;
    });
    inGame = false;
}

}  // namespace

TESSARO_FUZZ_TARGET(hegemon, "hegemon", play);
