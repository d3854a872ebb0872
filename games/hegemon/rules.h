#pragma once
// Central Plain Hegemon rules: four great powers send numbered armies to a dispute in one of
// ten places each round; the strongest army takes a state, the weakest at the court loses
// prestige, and ties drop out. Pure functions on plain records.
#include <array>
#include <string_view>
#include <vector>

#include "screen/numbers/random.h"

namespace tessaro::hegemon {

constexpr int kPowers = 4;   // 1 燕, 2 斉, 3 楚 (the computer), 4 秦 (the person)
constexpr int kPlaces = 10;  // states 1..9, then the court
constexpr int kArmies = 10;
constexpr int kPerson = 4;
constexpr int kCourt = 10;
constexpr int kFullRounds = 10;

// Place status.
constexpr int kUndisputed = 0, kUndecided = 1, kDecided = 2;

struct GreatPower {
    int prestige = 0;
    std::array<int, kArmies + 1> strength{};   // [1..10]; 0: the army does not exist
    std::array<int, kArmies + 1> available{};  // [1..10]; 1 while not yet sent
    int topArmy = 0;                           // highest army with strength above 0
    std::array<int, kArmies + 1> sent{};       // [round] the army sent that round
    int contending = 0;
    int dispatchStyle = 0;                     // computer powers only
    bool operator==(const GreatPower&) const = default;
};

struct Place {
    int status = kUndisputed;
    int decider = 0;  // the power that took the state, or lost prestige at the court
    bool operator==(const Place&) const = default;
};

struct HegemonGame {
    int gameType = 0;  // 1 basic, 2 extended A (7-9 rounds), 3 extended B (own strengths)
    int rounds = 0;
    int round = 0;
    std::array<GreatPower, kPowers + 1> powers{};  // [1..4]
    std::array<Place, kPlaces + 1> places{};       // [1..10]
    bool operator==(const HegemonGame&) const = default;
};

// The names in Japanese, the catalogue's keys: the screens show them through tr().
std::string_view powerName(int power);
std::string_view placeName(int place);
// Graphics colour of a power on the map.
int powerColour(int power);
// What deciding a place is worth to its decider: (10 - s) * 10 for a state, -100 at the court.
int placeValue(int place);

// Everything zero: prestige, armies, places.
HegemonGame newHegemonGame();
// Army k of every power gets strength 11 - k and is available; ten rounds.
void setDefaultArmies(HegemonGame& g);
// The budget every power spreads over its armies in game type 3.
int strengthBudget(int rounds);

struct StrengthRange {
    int lo = 0, hi = 0;
    bool fixed() const { return lo == hi; }
    bool allows(int v) const { return v >= lo && v <= hi; }
};
// The person's allowed strengths for army k given the budget still to spend and the
// previous army's strength (ignored for army 1).
StrengthRange strengthRange(int k, int remaining, int previous);

// After the strengths are fixed: topArmy, and armies of strength 0 are not available.
void finishArmies(HegemonGame& g);

// Draws places until one that has not been disputed yet.
int chooseDisputedPlace(const HegemonGame& g, Random& rng);
// A power whose armies have all been used sends army 10 (strength 0) without a choice.
bool hasArmyLeft(const HegemonGame& g, int power, int t);
// The armies a power may send in round t: available and numbered at most `rounds`.
bool canSend(const HegemonGame& g, int power, int army);
// 秦's armies that can go to this round's dispute: those the person may still choose.
bool offered(const HegemonGame& g, int army);
void sendArmy(HegemonGame& g, int power, int t, int army);
int sentStrength(const HegemonGame& g, int power, int t);

// Among the contending powers, the single one with the highest (above 0) strength of round
// t, dropping tied leaders until one is left; 0 when the dispute ties out.
int resolveHighest(HegemonGame& g, int t);
// The same with the lowest strength (0 counts): the single power left is the loser.
int resolveLowest(HegemonGame& g, int t);

struct Decision {
    int place = 0;
    int decider = 0;
};
struct RoundResult {
    int place = 0;
    int decider = 0;                  // 0: undecided
    std::vector<Decision> refought;   // undecided places this round's armies settled
    bool gameOver = false;
};

// Settles a dispute in place s once every power has sent its army for round t: resolves
// it, credits the prestige, re-fights the undecided places after a decision, and tells
// whether the game is over.
RoundResult playRound(HegemonGame& g, int t, int s);
// Re-fights, with every power contending and round t's armies, the court and then the
// states 1..9 that are undecided; returns those that were decided.
std::vector<Decision> refightUndecided(HegemonGame& g, int t);
// The power with the most prestige, ties going to the higher-numbered power.
int finalWinner(const HegemonGame& g);

}  // namespace tessaro::hegemon
