// No-Angle War: the computer's decision on busy positions, and whole games between two
// computer players, by the rules alone and through the screens headless (pauses virtual).
#include <benchmark/benchmark.h>

#include <vector>

#include "games/noangle/computer.h"
#include "games/noangle/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::noangle;

// Mid-game positions (turns 20-40) reached by the greedy player from different seeds.
std::vector<Board> busyPositions() {
    std::vector<Board> boards;
    for (std::uint64_t seed = 1; boards.size() < 32; ++seed) {
        Random random(seed);
        Board board = newBoard();
        const int turns = 20 + static_cast<int>(seed % 21);
        while (board.turn <= turns && !isOver(board)) {
            if (auto cell = chooseComputerCell(board, board.side, random)) playMove(board, board.side, cell->row, cell->col);
            endTurn(board);
        }
        if (!isOver(board) && hasMove(board, board.side)) boards.push_back(board);
    }
    return boards;
}

void BM_ChooseComputerCell(benchmark::State& state) {
    const std::vector<Board> boards = busyPositions();
    Random random(7);
    std::size_t i = 0;
    for (auto _ : state) {
        const Board& board = boards[i++ % boards.size()];
        benchmark::DoNotOptimize(chooseComputerCell(board, board.side, random));
    }
}
BENCHMARK(BM_ChooseComputerCell);

void BM_WholeGameRulesOnly(benchmark::State& state) {
    Random random(11);
    for (auto _ : state) {
        Board board = newBoard();
        while (!isOver(board)) {
            if (auto cell = chooseComputerCell(board, board.side, random)) playMove(board, board.side, cell->row, cell->col);
            endTurn(board);
        }
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_WholeGameRulesOnly);

// Every screen drawn: the selector, the board, 60 turns with their pauses, the end screen.
void BM_WholeGameHeadless(benchmark::State& state) {
    HeadlessScreen hs;
    hs.screen().random.seed(3);
    for (auto _ : state) {
        hs.backend.script({Event::press(300, 300), Event::press(500, 270)});  // two computers; NO
        hs.run([] { playNoAngleWar(); });
    }
}
BENCHMARK(BM_WholeGameHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
