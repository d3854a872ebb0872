// Whole games played by clicks: a driver reads the screen at every wait, as a person
// would, and answers the question shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <array>
#include <set>
#include <vector>
#include <string>

#include "games/pentagon/phases.h"
#include "shell/shell.h"
#include "tests/games/pentagon/session.h"
#include "tests/support/layout.h"

namespace tessaro::pentagon {
namespace {

// A person at the mouse: an attacker sends soldiers out of every region that has them,
// hires what the allowance covers and dismisses the surplus; a passive one only ends its
// phases and dismisses.
class Person {
public:
    explicit Person(std::set<int> attackers) : attackers_(std::move(attackers)) {}

    std::optional<Point> next(const Canvas& cv) {
        auto prompt = [&](std::string_view text) { return textAt(cv, 53, 2, 27).starts_with(text); };
        const int me = std::atoi(textAt(cv, 49, 0, 3).c_str());
        const std::string phase = textAt(cv, 1, 4, 9) + std::to_string(me) + textAt(cv, 3, 2, 12);
        if (phase != phase_) {
            phase_ = phase;
            tried_.clear();
            hiringDone_ = false;
        }
        if (isReplayQuestion(cv)) return click(kReplayNo);
        if (prompt("初期拠点")) return click(regionPoint(me == 1 ? 1 : 100));
        const bool attacker = attackers_.count(me) > 0;
        if (prompt("どこから移動")) {
            if (attacker)
                for (int n = 1; n <= kRegions; ++n)
                    if (owner(cv, n) == me && soldiers(cv, n) >= 2 && tried_.insert(n).second) {
                        source_ = n;
                        return click(regionPoint(n));
                    }
            return click(kMoveEnd);
        }
        if (prompt("どこへ移動")) return click(regionPoint(target(cv, me)));
        if (prompt("何人移動")) {
            const int most = std::atoi(textAt(cv, 61, 4, 3).c_str());
            return click(keypadKey(std::clamp(most - 1, 0, 9)));
        }
        if (prompt("どの領域に雇い")) {
            if (!attacker || hiringDone_) return click(kHireEnd);
            return click(regionPoint(hireRegion(cv, me)));
        }
        if (prompt("何人の兵を雇い")) {
            const int allowance = std::atoi(textAt(cv, 44, 23, 3).c_str());
            if (allowance <= 9) hiringDone_ = true;
            return click(keypadKey(std::clamp(allowance, 0, 9)));
        }
        if (prompt("どの領域から解雇")) {
            dismissFrom_ = strongest(cv, me);
            return click(regionPoint(dismissFrom_));
        }
        if (prompt("何人の兵を解雇")) {
            const int surplus = std::atoi(textAt(cv, 63, 4, 3).c_str());
            return click(keypadKey(std::clamp(std::min(surplus, soldiers(cv, dismissFrom_)), 1, 9)));
        }
        return std::nullopt;  // a question this person does not know: the run ends
    }

    static bool isReplayQuestion(const Canvas& cv) { return textAt(cv, 61, 3, 10) == "プレイヤー"; }

private:
    static Point click(Point p) { return p; }
    static int owner(const Canvas& cv, int n) {
        const Point p = fillPoint(n);
        const int c = cv.pixel(p.x, p.y);
        return c == kGrey ? kNeutral : c / 2;
    }
    static int soldiers(const Canvas& cv, int n) {
        const TextCellPos c = soldierCell(n);
        return std::atoi(textAt(cv, c.col, c.row, 2).c_str());
    }
    static int strongest(const Canvas& cv, int me) {
        int best = 0;
        for (int n = 1; n <= kRegions; ++n)
            if (owner(cv, n) == me && (best == 0 || soldiers(cv, n) > soldiers(cv, best))) best = n;
        return best;
    }
    // Steps from each region to the nearest region that is not `me`'s.
    static std::array<int, kRegions + 1> distances(const Canvas& cv, int me) {
        std::array<int, kRegions + 1> d{};
        std::vector<int> queue;
        for (int n = 1; n <= kRegions; ++n) {
            d[n] = owner(cv, n) == me ? -1 : 0;
            if (d[n] == 0) queue.push_back(n);
        }
        for (std::size_t i = 0; i < queue.size(); ++i)
            for (int k = 0; k < kSlots; ++k)
                if (const int m = neighbour(queue[i], k); m != 0 && d[m] < 0) {
                    d[m] = d[queue[i]] + 1;
                    queue.push_back(m);
                }
        return d;
    }
    // An enemy neighbour first, then a neutral one, else the neighbour nearest to one.
    int target(const Canvas& cv, int me) const {
        const auto d = distances(cv, me);
        int best = 0, bestScore = 1000;
        for (int k = 0; k < kSlots; ++k) {
            const int n = neighbour(source_, k);
            if (n == 0) continue;
            const int score = owner(cv, n) != me && owner(cv, n) != kNeutral ? -1 : d[n];
            if (score < bestScore) best = n, bestScore = score;
        }
        return best;
    }
    // Hire where the soldiers can fight: next to an enemy, else next to anything foreign.
    static int hireRegion(const Canvas& cv, int me) {
        int best = strongest(cv, me), bestScore = 3;
        for (int n = 1; n <= kRegions; ++n) {
            if (owner(cv, n) != me) continue;
            for (int k = 0; k < kSlots; ++k) {
                const int m = neighbour(n, k);
                if (m == 0 || owner(cv, m) == me) continue;
                const int score = owner(cv, m) == kNeutral ? 2 : 1;
                if (score < bestScore) best = n, bestScore = score;
            }
        }
        return best;
    }

    std::set<int> attackers_;
    std::string phase_;
    std::set<int> tried_;
    int source_ = 0;
    int dismissFrom_ = 0;
    bool hiringDone_ = false;
};

struct GameResult {
    bool returned = false;
    int winner = 0;
    int turns = 0;
    std::vector<Point> clicks;  // the person's, after the option screens
    std::vector<Seen> steps;
};

GameResult playByClicks(std::vector<bool> humans, std::set<int> attackers, int seed) {
    Session t;
    options(t, 0, humans);
    Person person(std::move(attackers));
    GameResult r;
    t.maxStrategyClicks = 100000;
    t.strategy = [&](Session::GameSession& s, const Canvas& cv) {
        // The end of the game, before NO takes it back to the title screen.
        if (Person::isReplayQuestion(cv))
            s.snapshot("pentagon_whole_game_" + std::to_string(humans.size()) + "_" + std::to_string(seed));
        const std::optional<Point> p = person.next(cv);
        if (p) r.clicks.push_back(*p);
        return p;
    };
    r.returned = !t.run(static_cast<std::uint64_t>(seed));
    r.steps = t.seen;
    if (const PentagonGame* won = t.last(Step::Won)) {
        r.turns = won->turn;
        for (int p = 1; p <= won->playerCount; ++p)
            if (won->player(p).regionCount == kRegions) r.winner = p;
    }
    return r;
}

// The same game again from its clicks, with nobody reading the screen.
std::vector<Seen> replay(const std::vector<bool>& humans, int seed, const std::vector<Point>& clicks) {
    Session t;
    options(t, 0, humans);
    for (const Point p : clicks) t.click(p);
    EXPECT_FALSE(t.run(static_cast<std::uint64_t>(seed)));  // NO on the replay question
    return t.seen;
}

TEST(PentagonWholeGameTest, PeoplePlayToTheEndAndLeave) {
    const GameResult r = playByClicks({true, true}, {1}, 3);
    EXPECT_TRUE(r.returned);  // NO on the replay question
    EXPECT_EQ(r.winner, 1);
    EXPECT_GT(r.turns, 5);
}

TEST(PentagonWholeGameTest, APersonAgainstTheComputerPlaysToTheEnd) {
    const GameResult attack = playByClicks({true, false}, {1}, 4);
    EXPECT_TRUE(attack.returned);
    EXPECT_NE(attack.winner, 0);
}

// Translating changes nothing a click does: the clicks of a game played in Japanese give
// the same game in every complete language and with the stand-in catalogues, step by
// step, and every translated screen of it fits.
TEST(PentagonWholeGameTest, TheSameGameInEveryLanguage) {
    struct Case { std::vector<bool> humans; int seed; };
    for (const Case& c : {Case{{true, true}, 3}, Case{{true, false}, 4}}) {
        SCOPED_TRACE(c.seed);
        const GameResult ja = playByClicks(c.humans, {1}, c.seed);
        ASSERT_NE(ja.winner, 0);
        std::vector<std::vector<Seen>> runs;
        testing::expectTranslationsFit([&] { runs.push_back(replay(c.humans, c.seed, ja.clicks)); });
        ASSERT_GE(runs.size(), 2u);
        for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(runs[i] == ja.steps) << "run " << i << " differs";
    }
}

// The keyboard presses what the clicks do: the same clicks made by keys give the same
// game, step by step, to the replay question and back to the title screen.
TEST(PentagonWholeGameTest, TheSameGameByKeys) {
    const GameResult byClicks = playByClicks({true, false}, {1}, 4);
    ASSERT_NE(byClicks.winner, 0);
    const auto [clicks, keys, presses] =
        tessaro::testing::byClicksAndByKeys([&] { return replay({true, false}, 4, byClicks.clicks); });
    EXPECT_TRUE(clicks == byClicks.steps);
    EXPECT_TRUE(keys == byClicks.steps);
    EXPECT_GT(presses, 100);
}

}  // namespace
}  // namespace tessaro::pentagon
