#pragma once
// No-Angle War played headless from the title screen: a session that takes one scripted turn
// at each wait and records what the game's observer saw, the clicks a person makes, and
// games of random legal cells planned ahead.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/title.h"
#include "games/noangle/play.h"
#include "screen/headless.h"
#include "tests/support/snapshot.h"

namespace tessaro::noangle::testing {

// A headless backend that also lets a test look at the canvas while the game pauses.
class PausingBackend : public HeadlessBackend {
public:
    std::function<void()> onPause;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        if (onPause) onPause();
        HeadlessBackend::pause(ms, onEvent);
    }
};

class Session;
inline Session* current = nullptr;

// One run of the program from the title screen. Each wait for input takes the next
// scripted turn: a function that may check the screen and returns the click to make.
class Session {
public:
    using Turn = std::function<std::optional<Event>(const Canvas&)>;

    Session() : screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        installScreen(&screen_);
        current = this;
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            if (turns_.empty()) return strategy ? strategy(s.canvas) : std::nullopt;
            Turn turn = std::move(turns_.front());
            turns_.pop_front();
            return turn(s.canvas);
        });
    }
    ~Session() {
        installScreen(nullptr);
        current = nullptr;
    }

    void then(Turn turn) { turns_.push_back(std::move(turn)); }
    void thenClick(int x, int y) { then([x, y](const Canvas&) { return Event::press(x, y); }); }
    void thenClicks(std::initializer_list<Event> events) {
        for (Event e : events) then([e](const Canvas&) { return e; });
    }
    // Runs the title screen with No-Angle War in its slot until the turns run out.
    void run() {
        Menu menu{};
        menu[4].play = [] { playNoAngleWar([](const GameState& g) { current->observe(g); }); };
        screen_.random.seed(12345);
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        EXPECT_TRUE(turns_.empty()) << turns_.size() << " scripted turns were never reached";
    }

    void observe(const GameState& g) {
        seen.push_back(g);
        pausesAt.push_back(backend.pauses().size());
    }
    const GameState& state() const { return seen.back(); }
    Canvas& canvas() { return screen_.canvas; }

    void snapshot(const std::string& name) {
        tessaro::testing::saveCanvas(screen_.canvas, "noangle_" + name);
    }

    // Asked once the scripted turns have run out.
    Turn strategy;
    PausingBackend backend;
    std::vector<GameState> seen;           // every observed step
    std::vector<std::size_t> pausesAt;     // pauses recorded when it was observed

private:
    Screen screen_;
    std::deque<Turn> turns_;
};


// Where to click for a cell: its stone's centre.
inline Event clickCell(Cell cell) { return Event::press(32 * cell.col + 56, 36 * cell.row + 63); }

inline std::vector<Cell> legalCells(const Board& board) {
    std::vector<Cell> cells;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (flipCount(board, board.side, r, c) > 0) cells.push_back({r, c});
    return cells;
}

inline const Event kMenuNoAngle = Event::press(450, 198);
inline const Event kPersonPerson = Event::press(300, 250);
inline const Event kComputerComputer = Event::press(300, 300);
inline const Event kShowLegal = Event::press(260, 198);
inline const Event kHideLegal = Event::press(394, 198);
inline const Event kUp = Event::press(516, 214);
inline const Event kTakeBack = Event::press(500, 330);
inline const Event kPass = Event::press(500, 160);
inline const Event kYes = Event::press(500, 230);
inline const Event kNo = Event::press(500, 270);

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
    std::optional<Event> next(const Session& s) {
        const int turn = s.state().board.turn;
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
        if (turn % 2) return Event::press(32 * move->col + 40, 36 * move->row + 45);
        return Event::press(32 * move->col + 71, 36 * move->row + 80);
    }

private:
    const PlannedGame& plan_;
    std::size_t clickedAt_ = 0;
};

}  // namespace tessaro::noangle::testing
