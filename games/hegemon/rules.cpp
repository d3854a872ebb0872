/*
 * Plays out the rounds of a four-power game on a plain record owned by the caller. The strengths
 * are filled in first and finishArmies derives topArmy from them; each round then takes a place
 * from chooseDisputedPlace and one sendArmy per power before playRound. The contending flags carry
 * a dispute: all are set at its start, and resolve clears them as ties drop out. A decision also
 * re-fights the undecided places with the same armies, while a tie leaves its place for such a
 * re-fight.
 */
#include "games/hegemon/rules.h"

#include <algorithm>
#include <cassert>

#include "screen/canvas/canvas.h"
#include "screen/language/language.h"
#include "screen/numbers/numbers.h"

namespace tessaro::hegemon {

namespace {

// TRANSLATORS: the great powers and the places are the Warring States, by their pinyin.
constexpr std::string_view kPowerNames[kPowers + 1] = {"", N_("燕"), N_("斉"), N_("楚"), N_("秦")};
constexpr int kPowerColours[kPowers + 1] = {0, kMagenta, kRed, kGreen, kBlue};
constexpr std::string_view kPlaceNames[kPlaces + 1] = {"",      N_("趙"), N_("魏"), N_("韓"), N_("宋"), N_("呉"),
                                                       N_("越"), N_("魯"), N_("衛"), N_("鄭"), N_("周")};

// What the asserts check.
[[maybe_unused]] bool isPower(int p) { return p >= 1 && p <= kPowers; }
[[maybe_unused]] bool isPlace(int s) { return s >= 1 && s <= kPlaces; }
[[maybe_unused]] bool isRound(const HegemonGame& g, int t) { return t >= 1 && t <= g.rounds && g.rounds <= kArmies; }
[[maybe_unused]] bool strengthsInRange(const HegemonGame& g) {
    for (int p = 1; p <= kPowers; ++p)
        for (int k = 1; k <= kArmies; ++k)
            if (g.powers[p].strength[k] < 0 || g.powers[p].strength[k] > 12) return false;
    return true;
}
// Every power has sent its army for round t.
[[maybe_unused]] bool allSent(const HegemonGame& g, int t) {
    for (int p = 1; p <= kPowers; ++p)
        if (g.powers[p].sent[t] < 1 || g.powers[p].sent[t] > kArmies) return false;
    return true;
}

// Adds the place's value on every call, so it must run once per place: playRound asserts an
// undisputed one and refightUndecided takes only undecided ones.
void decide(HegemonGame& g, int place, int power) {
    g.places[place].status = kDecided;
    g.places[place].decider = power;
    g.powers[power].prestige += placeValue(place);
}

// resolve leaves cleared flags behind, so this has to run before each dispute and each re-fight.
void allContend(HegemonGame& g) {
    for (int p = 1; p <= kPowers; ++p) g.powers[p].contending = 1;
}

// Drops the tied extremes until a single power holds the extreme; `better` picks the
// extreme and `wins` says whether a lone holder of that strength is decided.
template <typename Better, typename Wins>
int resolve(HegemonGame& g, int t, Better better, Wins wins) {
    assert(isRound(g, t) && allSent(g, t));
    // Each pass returns or clears at least one flag, so the loop ends. With 9, 9, 7 and 5 sent and
    // the highest sought, the first pass drops both nines and the second returns the holder of 7.
    for (;;) {
        int extreme = 0, holders = 0, holder = 0;
        for (int p = 1; p <= kPowers; ++p) {
            if (!g.powers[p].contending) continue;
            const int v = sentStrength(g, p, t);
            // The first contender counts whatever its strength; measured against the initial 0, no
            // strength could ever be the lowest.
            if (holders == 0 || better(v, extreme)) {
                extreme = v;
                holders = 1;
                holder = p;
            } else if (v == extreme) {
                ++holders;
            }
        }
        if (holders == 0) return 0;
        if (holders == 1 && wins(extreme)) return holder;
        for (int p = 1; p <= kPowers; ++p)
            if (g.powers[p].contending && sentStrength(g, p, t) == extreme) g.powers[p].contending = 0;
    }
}

int resolvePlace(HegemonGame& g, int place, int t) {
    return place == kCourt ? resolveLowest(g, t) : resolveHighest(g, t);
}

}  // namespace

std::string_view powerName(int power) { return kPowerNames[power]; }
std::string_view placeName(int place) { return kPlaceNames[place]; }
int powerColour(int power) { return kPowerColours[power]; }
int placeValue(int place) { return place == kCourt ? -100 : (10 - place) * 10; }

HegemonGame newHegemonGame() { return HegemonGame{}; }

void setDefaultArmies(HegemonGame& g) {
    for (int p = 1; p <= kPowers; ++p) {
        for (int k = 1; k <= kArmies; ++k) {
            g.powers[p].strength[k] = 11 - k;
            g.powers[p].available[k] = 1;
        }
    }
    g.rounds = kFullRounds;
}

int strengthBudget(int rounds) { return rounds * (rounds + 1) / 2; }

// Keeps the strengths falling while the whole budget can still be spent. With a budget of 28 and
// 10 spent on army 1, 18 remain, so army 2 may take 6 to 9: from 5 downwards only 15 could be
// spent. Choosing 6 then forces 5, 4, 2 and 1.
StrengthRange strengthRange(int k, int remaining, int previous) {
    if (k == 1) return {10, 12};
    if (remaining == 3) return {2, 2};
    if (remaining < 3) return {remaining, remaining};
    const int hi = std::min(previous - 1, remaining);
    // The smallest s (at least 3) whose s + (s - 1) + ... + 1 covers what is left.
    const int lo = remaining > 36 ? 9 : remaining > 28 ? 8 : remaining > 21 ? 7
                 : remaining > 15 ? 6 : remaining > 10 ? 5 : remaining > 6 ? 4 : 3;
    return {lo, hi};
}

void finishArmies(HegemonGame& g) {
    assert(strengthsInRange(g));
    for (int p = 1; p <= kPowers; ++p) {
        GreatPower& gp = g.powers[p];
        gp.topArmy = 0;
        for (int k = 1; k <= kArmies; ++k) {
            // This loop only clears available, so whoever fills the strengths must already have
            // set it to 1.
            if (gp.strength[k] > 0) gp.topArmy = k;
            else gp.available[k] = 0;
        }
    }
}

int chooseDisputedPlace(const HegemonGame& g, Random& rng) {
    assert(std::any_of(g.places.begin() + 1, g.places.end(), [](const Place& pl) { return pl.status == kUndisputed; }) &&
           "a place is left to dispute");
    // Redraws until the place is undisputed, so the loop needs one to exist. Undecided places are
    // not drawn again, only re-fought.
    for (;;) {
        const int s = static_cast<int>(intPart(rng.fraction() * kPlaces)) + 1;
        if (g.places[s].status == kUndisputed) return s;
    }
}

// Takes topArmy as the number of armies to spend, one a round, which needs strengths above 0
// without gaps from army 1. With topArmy 6, round 7 has none left.
bool hasArmyLeft(const HegemonGame& g, int power, int t) { return g.powers[power].topArmy >= t; }

bool canSend(const HegemonGame& g, int power, int army) {
    return army >= 1 && army <= g.rounds && g.powers[power].available[army] == 1;
}

bool offered(const HegemonGame& g, int army) {
    return army <= g.powers[kPerson].topArmy && canSend(g, kPerson, army);
}

void sendArmy(HegemonGame& g, int power, int t, int army) {
    assert(isPower(power) && isRound(g, t) && army >= 1 && army <= kArmies);
    // An army not yet sent, or army 10 from a power that has none left.
    assert(hasArmyLeft(g, power, t) ? g.powers[power].available[army] == 1 : army == kArmies);
    // For a power with none left, army 10 is already at 0 here, so it can be sent again in later
    // rounds.
    g.powers[power].available[army] = 0;
    g.powers[power].sent[t] = army;
}

int sentStrength(const HegemonGame& g, int power, int t) {
    const GreatPower& gp = g.powers[power];
    return gp.strength[gp.sent[t]];
}

int resolveHighest(HegemonGame& g, int t) {
    // A lone contender left with strength 0 has no army there: the dispute stays undecided.
    return resolve(g, t, [](int v, int best) { return v > best; }, [](int best) { return best > 0; });
}

int resolveLowest(HegemonGame& g, int t) {
    return resolve(g, t, [](int v, int best) { return v < best; }, [](int) { return true; });
}

// The outcome depends only on round t's strengths, so the undecided states all go to one power or
// all stay undecided; the court, which seeks the lowest, may name another.
std::vector<Decision> refightUndecided(HegemonGame& g, int t) {
    assert(isRound(g, t) && allSent(g, t));
    std::vector<Decision> decided;
    auto refight = [&](int place) {
        if (g.places[place].status != kUndecided) return;
        allContend(g);
        if (const int p = resolvePlace(g, place, t)) {
            decide(g, place, p);
            decided.push_back({place, p});
        }
    };
    refight(kCourt);
    for (int s = 1; s <= 9; ++s) refight(s);
    return decided;
}

RoundResult playRound(HegemonGame& g, int t, int s) {
    assert(isRound(g, t) && allSent(g, t) && "every power has sent its army");
    assert(isPlace(s) && g.places[s].status == kUndisputed);
    g.round = t;
    allContend(g);
    RoundResult r;
    r.place = s;
    r.decider = resolvePlace(g, s, t);
    if (r.decider) {
        decide(g, s, r.decider);
        r.refought = refightUndecided(g, t);
        r.gameOver = t >= g.rounds;
    } else {
        g.places[s].status = kUndecided;
        r.gameOver = t == kFullRounds || t >= g.rounds;
    }
    return r;
}

// The >= lets a later power replace an equal one: with 90 each for powers 1 and 4 in the lead,
// power 4 wins.
int finalWinner(const HegemonGame& g) {
    int winner = 1;
    for (int p = 2; p <= kPowers; ++p)
        if (g.powers[p].prestige >= g.powers[winner].prestige) winner = p;
    return winner;
}

}  // namespace tessaro::hegemon
