// Square War: the computer's decision on its slowest positions, and whole games between
// computers, by the rules alone and headless through the screens.
#include <benchmark/benchmark.h>

#include "games/square/computer.h"
#include "games/square/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::square;

SquareGame everySquare(int blue, int red, int bluePoints, int redPoints, int moveNumber) {
    SquareGame g = newGame(redPoints);
    g.pointsLeft[kBlueSide] = bluePoints;
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c) {
            g.influence[kBlueSide][r][c] = blue;
            g.influence[kRedSide][r][c] = red;
        }
    g.moveNumber = moveNumber;
    g.currentPlayer = (moveNumber - 1) % 2;
    g.history.assign(moveNumber - 1, 0);
    countSquares(g);
    return g;
}

void decide(benchmark::State& state, const SquareGame& g) {
    Random rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(chooseMove(g, rng));
}

// RED level on 111 points against a lead of 112 everywhere: the climb runs through every
// amount to 111 and falls back, climbs again, then looks for the smallest amount that
// qualifies; there is none, so it passes.
void BM_ClimbThroughEveryAmountNothingQualifies(benchmark::State& state) {
    decide(state, everySquare(112, 0, 111, 111, 8));
}
// The same climb where every amount qualifies on one square but scores -23.
void BM_ClimbThroughEveryAmount(benchmark::State& state) {
    SquareGame g = everySquare(60, 0, 111, 111, 8);
    g.influence[kBlueSide][3][3] = 0;
    countSquares(g);
    decide(state, g);
}
// RED 110 points ahead at move 2: trim-back walks down from 110 to 1.
void BM_TrimBackFromLargeLead(benchmark::State& state) {
    SquareGame g = everySquare(60, 0, 1, 111, 2);
    g.influence[kBlueSide][3][3] = 0;
    countSquares(g);
    decide(state, g);
}
// An ordinary opening reply.
void BM_SecondMove(benchmark::State& state) {
    SquareGame g = newGame();
    playMove(g, {3, 3, 4});
    decide(state, g);
}

void BM_ComputerGameRules(benchmark::State& state) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Random rng(seed++);
        SquareGame g = newGame(110);
        bool over = false;
        while (!over) over = playMove(g, outOfPoints(g, g.currentPlayer) ? Move{} : chooseMove(g, rng));
        benchmark::DoNotOptimize(g.wonSquares);
    }
}

// From the who-plays-first selector to the replay question, drawing every screen.
void BM_ComputerGameHeadless(benchmark::State& state) {
    HeadlessScreen hs;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        hs.screen().random.seed(seed++);
        hs.backend.script({Event::press(320, 303), Event::press(422, 216), Event::press(577, 225)});
        hs.run([] { playSquareWar(); });
    }
}

}  // namespace

BENCHMARK(BM_ClimbThroughEveryAmountNothingQualifies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClimbThroughEveryAmount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrimBackFromLargeLead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SecondMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameHeadless)->Unit(benchmark::kMicrosecond);
