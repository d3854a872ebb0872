/*
 * Chooses a move from the influence figures and the points left. trial scores an amount on one
 * square, best and pick search the board with it, and Decision turns the best values into an
 * amount through weighted draws before play names the square. The draws are taken in a fixed
 * order, so the same position and random sequence give the same move; adding or moving a draw
 * changes the play.
 */
#include "games/square/computer.h"

#include <array>

namespace tessaro::square {

namespace {

// +1 where p holds the square, -1 where the opponent does, 0 when level.
int standing(int mine, int theirs) { return mine > theirs ? 1 : mine < theirs ? -1 : 0; }

int standingDifference(const Influence& inf, int p) {
    int v = 0;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) v += standing(inf[p][r][c], inf[1 - p][r][c]);
    return v;
}

// A trial changes only the chosen square and those in line with it, so its value is the
// current difference plus what those squares gain.
std::optional<int> trial(const Influence& inf, int p, int base, int row, int col, int a) {
    const auto& mine = inf[p];
    const auto& theirs = inf[1 - p];
    // Drawing level is not enough: with 3 against 5, an amount of 2 is rejected and 3 accepted.
    if (theirs[row][col] >= mine[row][col] + a) return std::nullopt;
    auto gain = [&](int r, int c, int add) {
        return standing(mine[r][c] + add, theirs[r][c]) - standing(mine[r][c], theirs[r][c]);
    };
    int v = base + gain(row, col, a);
    for (int d = 1; d < kSize; ++d) {
        // The share halves with each step, rounding down: 5 points add 2 one square away, 1 two
        // squares away and nothing beyond.
        const int share = a >> d;
        if (share < 1) break;
        if (row - d >= 1) v += gain(row - d, col, share);
        if (row + d <= kSize) v += gain(row + d, col, share);
        if (col - d >= 1) v += gain(row, col - d, share);
        if (col + d <= kSize) v += gain(row, col + d, share);
    }
    return v;
}

int best(const Influence& inf, int p, int base, int a) {
    // Real values lie within -25 to 25, so kNoSquare loses to all of them.
    int b = kNoSquare;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (auto v = trial(inf, p, base, r, c, a); v && *v > b) b = *v;
    return b;
}

std::optional<Square> pick(const Influence& inf, int p, int base, int a, Random& rng) {
    const int b = best(inf, p, base, a);
    if (b == kNoSquare) return std::nullopt;
    std::array<Square, kSize * kSize> candidates;
    int count = 0;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (auto v = trial(inf, p, base, r, c, a); v && *v == b) candidates[count++] = {r, c};
    return candidates[static_cast<int>(rng.fraction() * count)];
}

// Whether to raise the amount after a best value b. Certainties take no draw; a chance of
// q tenths succeeds when 10 r > 10 - q, with a fresh draw r.
int raiseChance(int b, int belowMinusTwo) {
    // kNoSquare lands here too, so an amount that qualifies nowhere is raised like a very bad one.
    if (b < -2) return belowMinusTwo;
    if (b == -2) return 8;
    if (b == -1) return 7;
    if (b == 0) return 4;
    return 0;
}

bool chance(int tenths, Random& rng) {
    if (tenths >= 10) return true;
    if (tenths <= 0) return false;
    return 10.0 * rng.fraction() > 10 - tenths;
}

class Decision {
public:
    Decision(const SquareGame& g, Random& rng)
        : g_(g), inf_(g.influence), p_(g.currentPlayer), rng_(rng), base_(standingDifference(inf_, p_)) {}

    Move choose() {
        if (g_.pointsLeft[p_] < 1) return {};
        const int mine = g_.pointsLeft[p_], theirs = g_.pointsLeft[1 - p_];
        if (g_.moveNumber == 1 && p_ == kBlueSide) return opening();
        if (p_ == kBlueSide) {
            if (mine == theirs) return climb(1);
            if (mine > theirs) {
                // The starting amount is the lead in points: 40 against 34 gives 6. climb tests it
                // again with a fresh draw, so at a best value of 0 the amount passes 6 with a
                // chance of 0.4 x 0.4, or 16 percent.
                const int a0 = mine - theirs, b0 = best(a0);
                return raise(b0) ? climb(a0) : trimBack(a0, b0);
            }
            if (mine < 8) return climb(1);
            const int a0 = chance(3, rng_) ? 4 : 2, b0 = best(a0);
            return raise(b0) ? climb(a0) : trimDown(a0, b0);
        }
        if (mine <= theirs) return climb(1);
        return redAhead();
    }

private:
    int best(int a) const { return square::best(inf_, p_, base_, a); }
    bool raise(int b, int belowMinusTwo = 10) { return chance(raiseChance(b, belowMinusTwo), rng_); }

    Move opening() {
        if (chance(3, rng_)) return climb(1);
        // Reached in 7 cases of 10, so the centre with 4 points makes up 28 percent of openings
        // and 2 points in the middle 3 x 3 squares 42 percent.
        if (chance(4, rng_)) return {3, 3, 4};
        const int row = 2 + static_cast<int>(3 * rng_.fraction());
        const int col = 2 + static_cast<int>(3 * rng_.fraction());
        return {row, col, 2};
    }

    Move redAhead() {
        const int mine = g_.pointsLeft[p_], a0 = mine - g_.pointsLeft[1 - p_], b0 = best(a0);
        // Trimming at once grows rarer as the game goes on: at move 4 the draw must exceed 0.4,
        // and from move 7 on this test fails.
        if (2 + 5 * rng_.fraction() > g_.moveNumber) return trimBack(a0, b0);
        if (!raise(b0, 9)) return trimBack(a0, b0);
        // When the opponent has no points left, the lead is all of p's points and a0 + 1 would
        // overspend.
        return a0 < mine ? climb(a0 + 1) : play(1);
    }

    Move climb(int a) {
        for (;;) {
            if (!raise(best(a))) return play(a);
            // Climbing past the last point falls back to 1 instead of spending everything.
            if (++a > g_.pointsLeft[p_]) return play(1);
        }
    }

    // Goes down until the best value drops, then plays the amount just above. With values 1, 1 and
    // 0 for 4, 3 and 2 points, it plays 3.
    Move trimDown(int a0, int b0) {
        int prev = b0;
        for (int a = a0 - 1; a >= 1; --a) {
            const int b = best(a);
            if (b < prev) return play(a + 1);
            prev = b;
        }
        return play(1);
    }

    // Like trimDown, but the step to 1 ends the loop whatever its value, so the result is at least
    // 2 unless a0 is 1.
    Move trimBack(int a0, int b0) {
        int prev = b0, a = a0;
        for (;;) {
            --a;
            const int b = best(a);
            if (b >= prev && a > 1) prev = b;
            else break;
        }
        return play(a + 1);
    }

    // pick(a) with amount a. When no square qualifies, climb from 1 point instead; if
    // that fails too, the smallest amount that qualifies anywhere, or a pass.
    Move play(int a) {
        if (auto sq = pick(inf_, p_, base_, a, rng_)) return {sq->row, sq->col, a};
        if (!fallingBack_) {
            // Set before climbing, because climb comes back to play; a second failure then goes to
            // the scan below instead of recursing again.
            fallingBack_ = true;
            return climb(1);
        }
        for (int amount = 1; amount <= g_.pointsLeft[p_]; ++amount)
            if (auto sq = pick(inf_, p_, base_, amount, rng_)) return {sq->row, sq->col, amount};
        return {};
    }

    const SquareGame& g_;
    const Influence& inf_;
    const int p_;
    Random& rng_;
    // Computed from inf_ and p_, so it has to be declared after them: members are initialised in
    // declaration order.
    const int base_;
    bool fallingBack_ = false;
};

}  // namespace

std::optional<int> trialValue(const SquareGame& g, int p, int row, int col, int amount) {
    return trial(g.influence, p, standingDifference(g.influence, p), row, col, amount);
}

int bestValue(const SquareGame& g, int p, int amount) {
    return best(g.influence, p, standingDifference(g.influence, p), amount);
}

std::optional<Square> pickSquare(const SquareGame& g, int p, int amount, Random& rng) {
    return pick(g.influence, p, standingDifference(g.influence, p), amount, rng);
}

Move chooseMove(const SquareGame& g, Random& rng) { return Decision(g, rng).choose(); }

}  // namespace tessaro::square
