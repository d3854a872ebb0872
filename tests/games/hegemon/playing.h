#pragma once
// Central Plain Hegemon played headless from the title screen: where a person clicks, the
// draws that script whole games, the pauses by round, the strategy of sending 秦's lowest
// army, and what must hold after every round.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "games/hegemon/play.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

namespace tessaro::hegemon::testing {

using Session = tessaro::testing::GameSession<Step, HegemonGame>;
// Central Plain Hegemon's box on the title menu: Session s(kMenuChoice, playCentralPlainHegemon).
constexpr int kMenuChoice = 7;

// Where a person clicks.
constexpr Point kMenuHegemon{450, 300};
inline Point optionAt(int row) { return {320, 189 + 54 * (row - 1)}; }
inline Point armyAt(int k) { return {32 * k + 24, 412}; }
inline Point valueAt(int v) { return {203 + 70 * ((12 - v) % 6), 147 + 40 * ((12 - v) / 6)}; }
constexpr Point kReplayYes{400, 409}, kReplayNo{540, 409};

// The fraction that makes INT(RND * n) come out as r.
inline double drawOf(int r, int n) { return (r + 0.5) / n; }
inline double placeDraw(int s) { return drawOf(s - 1, 10); }

// Scripted draws for whole games (the seed takes over when they run out).
// The dispatch styles all 1, then the first four rounds: 秦 takes 趙 with army 1, loses at
// the court with army 2, ties out in 魏, and takes 韓 with army 5 and 魏 again with it.
inline std::vector<double> scriptedOpening() {
    const double style1 = drawOf(10, 20), target0 = drawOf(0, 3), court0 = drawOf(0, 4);
    return {style1,        style1,  style1,  placeDraw(1), target0, target0, target0,
            placeDraw(10), court0,  court0,  court0,       placeDraw(2), target0, target0,
            target0,       placeDraw(3), target0, target0, target0};
}
// Every power sends army t in round t (秦 sending its lowest): every dispute ties out.
inline std::vector<double> allTiedGame() {
    std::vector<double> fractions(3, drawOf(10, 20));
    for (int t = 1; t <= 9; ++t) {
        fractions.push_back(placeDraw(t));
        for (int p = 0; p < 3; ++p) fractions.push_back(drawOf(1, 3));  // c = t
    }
    fractions.push_back(placeDraw(10));
    for (int p = 0; p < 3; ++p) fractions.push_back(drawOf(3, 4));  // c = 4: upwards to 10
    return fractions;
}
// The court ties out in round 1 (秦 sending army 1); in round 2 秦 takes 韓 with army 3
// and the re-fought court costs 燕 100.
inline std::vector<double> courtTiesThenRefought() {
    const double style1 = drawOf(10, 20), court0 = drawOf(0, 4);
    return {style1, style1, style1, placeDraw(10), court0, court0, court0, placeDraw(3), drawOf(0, 3),
            drawOf(2, 3), drawOf(2, 3)};
}

// The lowest-numbered army 秦 may send, while it is being asked.
inline std::optional<Point> lowestArmy(const Session& s) {
    if (s.seen.empty() || s.lastStep() != Step::AskingArmy) return std::nullopt;
    const HegemonGame& g = s.last();
    for (int k = 1; k <= kArmies; ++k)
        if (k <= g.powers[kPerson].topArmy && canSend(g, kPerson, k)) return armyAt(k);
    return std::nullopt;
}
// The strategy of most games here: 秦 sends its lowest army whenever it is asked.
inline std::optional<Point> sendLowestArmy(Session& s, const Canvas&) { return lowestArmy(s); }

// After every round, prestige is exactly what the decided places gave their deciders, and
// one place more has been disputed.
inline void expectPrestigeOfDecidedPlaces(Step step, const HegemonGame& g) {
    if (step != Step::RoundPlayed) return;
    std::array<int, kPowers + 1> expected{};
    int disputed = 0;
    for (int s = 1; s <= kPlaces; ++s) {
        disputed += g.places[s].status != kUndisputed;
        if (g.places[s].status == kDecided) expected[g.places[s].decider] += placeValue(s);
    }
    for (int p = 1; p <= kPowers; ++p) EXPECT_EQ(g.powers[p].prestige, expected[p]);
    EXPECT_EQ(disputed, g.round);
}

// How the games here are played unless a test says otherwise: the rounds checked as they
// are played, and 秦's lowest army sent whenever the script has no click for it.
inline void playAsUsual(Session& s) {
    s.onStep = expectPrestigeOfDecidedPlaces;
    s.strategy = sendLowestArmy;
}

// The place disputed in round t, from the games before and after it.
inline int placeOf(const Session& s, int t) {
    const HegemonGame* before = nullptr;
    for (const Session::Seen& seen : s.seen) {
        if (seen.step == Step::ArmiesReady) before = &seen.game;
        if (seen.step != Step::RoundPlayed) continue;
        if (seen.game.round == t && before)
            for (int place = 1; place <= kPlaces; ++place)
                if (before->places[place].status == kUndisputed && seen.game.places[place].status != kUndisputed)
                    return place;
        before = &seen.game;
    }
    return 0;
}

// Every pause of a session with the round it came in, and whether the round counter was
// showing.
class PauseLog {
public:
    struct Pause {
        int round, t;
        bool counterShown;
    };
    explicit PauseLog(Session& s) {
        s.backend.onPause = [this, &s](const Canvas& cv, int t) {
            seen.push_back({roundNow(s), t, tessaro::testing::anyPixel(cv, {570, 9, 639, 29}, kWhite)});
        };
    }
    // The pauses of round t.
    std::vector<int> of(int t) const {
        std::vector<int> out;
        for (const Pause& p : seen)
            if (p.round == t) out.push_back(p.t);
        return out;
    }
    std::vector<Pause> seen;

private:
    // Round 1 from the armies' being ready, the next one from the end of each round.
    static int roundNow(const Session& s) {
        for (auto it = s.seen.rbegin(); it != s.seen.rend(); ++it) {
            if (it->step == Step::ArmiesReady) return 1;
            if (it->step == Step::RoundPlayed) return it->game.round + 1;
        }
        return 0;
    }
};

}  // namespace tessaro::hegemon::testing
