// Exclusive Sales: the computer's decision on slow positions, and whole games between
// computers, by the rules alone and headless through the screens.
#include <benchmark/benchmark.h>

#include "games/sales/computer.h"
#include "games/sales/play.h"
#include "screen/window/headless.h"
#include "tests/games/sales/points.h"

namespace {

using namespace tessaro;
using namespace tessaro::sales;

SalesGame fresh(int round, int lastRound) {
    SalesGame g;
    newGame(g);
    g.round = round;
    g.lastRound = lastRound;
    g.isHuman = {0, 0, 0};
    g.typeA = {0, 2, 2};
    g.typeB = {0, 2, 2};
    return g;
}

Event press(Point p) { return Event::press(p.x, p.y); }

// A crowded map from a game between full-strength computers, stopped after `moves` moves.
SalesGame computerPosition(int moves, int lastRound) {
    SalesGame g = fresh(1, lastRound);
    Random rng(11);
    for (int m = 0; m < moves; ++m) {
        const int p = m % 2 + 1;
        g.round = m / 2 + 1;
        if (const auto pick = chooseSalesMove(g, p, rng)) makeMove(g, p, pick->x, pick->y);
    }
    g.round = moves / 2 + 1;
    return g;
}

void decide(benchmark::State& state, SalesGame g, int p) {
    Random rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(chooseSalesMove(g, p, rng));
}

void BM_OpeningMove(benchmark::State& state) { decide(state, fresh(1, 37), kBluePlayer); }
void BM_MidGame(benchmark::State& state) { decide(state, computerPosition(36, 37), kBluePlayer); }
void BM_LateGame(benchmark::State& state) { decide(state, computerPosition(70, 37), kBluePlayer); }

// A checkerboard of offices of size 1 (no game reaches it): every BLUE trial bankrupts
// RED offices in chains across the scratch copy.
void BM_LongCascades(benchmark::State& state) {
    SalesGame g = fresh(10, 37);
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y) {
            SalesCell& c = g.board[x][y];
            const bool red = (x + y) % 2 == 0;
            c.code = red ? kRedOffice : kBlueOffice;
            c.level = 2;
        }
    decide(state, g, kBluePlayer);
}

// Far behind: no noisy score beats -40, so the fallback scans every legal state.
void BM_TrailingFarBehind(benchmark::State& state) {
    SalesGame g = fresh(5, 37);
    for (auto& column : g.board)
        for (SalesCell& c : column) c = {kRedOffice, 4};
    g.board[5][5] = {};
    g.board[0][0] = {kRedOffice, 2};
    decide(state, g, kBluePlayer);
}

void BM_ComputerGameRules(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Random rng(seed++);
        SalesGame g = fresh(0, 37);
        g.handicap = {0, 0, 4};
        while (++g.round <= g.lastRound)
            for (int p : {kBluePlayer, kRedPlayer})
                if (const auto pick = chooseSalesMove(g, p, rng)) makeMove(g, p, pick->x, pick->y);
        benchmark::DoNotOptimize(g.count);
    }
}

// From the game's title screen to the replay question, 37 rounds with powers shown,
// drawing every screen.
void BM_ComputerGameHeadless(benchmark::State& state) {
    HeadlessScreen hs;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        hs.screen().random.seed(seed++);
        hs.backend.script({press(testing::kGameStart), press(testing::setupAt(4)), press(testing::strengthAt(9)),
                           press(testing::strengthAt(5)), press(testing::roundsAt(37)), press(testing::kPowerYes),
                           press(testing::kReplayNo)});
        hs.run([] { playExclusiveSales(); });
    }
}

}  // namespace

BENCHMARK(BM_OpeningMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongCascades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailingFarBehind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameHeadless)->Unit(benchmark::kMicrosecond);
