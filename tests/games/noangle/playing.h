#pragma once
// No-Angle War played headless from the title screen: where a person clicks, games of
// random legal cells planned ahead, and the strategy that clicks them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "games/noangle/play.h"
#include "tests/support/session.h"

namespace tessaro::noangle::testing {

using Session = tessaro::testing::GameSession<Step, NoAngleGame>;
// No-Angle War's box on the title menu: Session s(kMenuChoice, playNoAngleWar).
constexpr int kMenuChoice = 5;

// Where to click for a cell: its stone's centre.
inline Point clickCell(Cell cell) { return {32 * cell.col + 56, 36 * cell.row + 63}; }

inline std::vector<Cell> legalCells(const Board& board) {
    std::vector<Cell> cells;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (flipCount(board, board.side, r, c) > 0) cells.push_back({r, c});
    return cells;
}

constexpr Point kMenuNoAngle{450, 198};
constexpr Point kPersonPerson{300, 250};
constexpr Point kComputerComputer{300, 300};
// The who-plays-first box of player setup 1-4.
constexpr Point setupAt(int setup) { return {300, 150 + 50 * (setup - 1)}; }
constexpr Point kShowLegal{260, 198};
constexpr Point kHideLegal{394, 198};
constexpr Point kUp{516, 214};
constexpr Point kDown{516, 274};
constexpr Point kLeft{456, 244};
constexpr Point kTakeBack{500, 330};
constexpr Point kPass{500, 160};
constexpr Point kYes{500, 230};
constexpr Point kNo{500, 270};

// The pauses made by the time of each step the session saw, in order.
inline void countPausesAtSteps(Session& s, std::vector<std::size_t>& pausesAt) {
    s.onStep = [&s, &pausesAt](Step, const NoAngleGame&) { pausesAt.push_back(s.backend.pauses().size()); };
}

// A game of random legal cells that has a pass after turn 3 and before the last turns.
struct PlannedGame {
    std::vector<std::optional<Cell>> turns;  // turns[t - 1]: the cell of turn t, or a pass
    int passTurn = 0;
};

// The first seeded game of random legal cells that `wanted` accepts, given its last board.
template <typename Wanted>
inline PlannedGame plannedGame(Wanted wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        Random random(seed);
        PlannedGame game;
        Board board = newBoard();
        while (!isOver(board)) {
            const auto cells = legalCells(board);
            if (cells.empty()) {
                if (game.passTurn == 0 && board.turn >= 3 && board.turn <= 58) game.passTurn = board.turn;
                game.turns.push_back(std::nullopt);
            } else {
                const Cell cell = cells[static_cast<std::size_t>(random.fraction() * cells.size())];
                game.turns.push_back(cell);
                playMove(board, board.side, cell.row, cell.col);
            }
            endTurn(board);
        }
        if (wanted(game, board)) return game;
    }
}

inline PlannedGame gameWithPass() {
    return plannedGame([](const PlannedGame& game, const Board&) { return game.passTurn != 0; });
}

// Clicks the planned turns, each at one of its cell's extreme pixels in turn: the top-left
// corner on its grid lines, or the bottom-right pixel of its interior (x 327 and y 368 in
// column and row 8). A planned click that the game ignored, or a turn past the plan, ends
// the run with a failure.
class PlanClicker {
public:
    explicit PlanClicker(const PlannedGame& plan) : plan_(plan) {}
    std::optional<Point> next(const Session& s) {
        const int turn = s.last().board.turn;
        if (s.seen.size() == clickedAt_) {
            ADD_FAILURE() << "the planned click of turn " << turn << " was ignored";
            return std::nullopt;
        }
        if (turn < 1 || turn > static_cast<int>(plan_.turns.size())) {
            ADD_FAILURE() << "turn " << turn << " is past the planned game of " << plan_.turns.size() << " turns";
            return std::nullopt;
        }
        clickedAt_ = s.seen.size();
        const auto& move = plan_.turns[static_cast<std::size_t>(turn - 1)];
        if (!move) return kPass;
        if (turn % 2) return Point{32 * move->col + 40, 36 * move->row + 45};
        return Point{32 * move->col + 71, 36 * move->row + 80};
    }

private:
    const PlannedGame& plan_;
    std::size_t clickedAt_ = 0;
};

}  // namespace tessaro::noangle::testing
