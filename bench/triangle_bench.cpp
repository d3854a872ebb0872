// Triangle War: the computer's decision on the 11-row board (121 trial placements at most,
// each with a full recount) and a whole computer-versus-computer game headless.
#include <benchmark/benchmark.h>

#include "games/triangle/computer.h"
#include "games/triangle/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::triangle;

TriangleGame elevenRows() {
    TriangleGame g;
    setUp(g, 5, Handicap::None);
    return g;
}

// Computer against computer until about half the cells hold a stone.
TriangleGame halfFull() {
    TriangleGame g = elevenRows();
    Random random(7);
    while (freeCells(g.board) > 60) {
        const auto cell = chooseComputerCell(g.board, playerToMove(g), random);
        if (cell) place(g, *cell);
        else pass(g);
    }
    return g;
}

void BM_ComputerMoveEmpty11(benchmark::State& state) {
    const TriangleGame g = elevenRows();
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(chooseComputerCell(g.board, kBlueSide, random));
}
BENCHMARK(BM_ComputerMoveEmpty11)->Unit(benchmark::kMicrosecond);

void BM_ComputerMoveHalfFull11(benchmark::State& state) {
    const TriangleGame g = halfFull();
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(chooseComputerCell(g.board, playerToMove(g), random));
}
BENCHMARK(BM_ComputerMoveHalfFull11)->Unit(benchmark::kMicrosecond);

// Through the screens: options clicked, then the whole game drawn up to the replay question.
void BM_ComputerGame11Headless(benchmark::State& state) {
    HeadlessScreen hs;
    for (auto _ : state) {
        hs.backend.click(300, 303);  // computer against computer
        hs.backend.click(300, 353);  // 11 rows
        hs.backend.click(300, 268);  // no handicap
        hs.run([] { playTriangleWar(); });
    }
}
BENCHMARK(BM_ComputerGame11Headless)->Unit(benchmark::kMillisecond);

}  // namespace
