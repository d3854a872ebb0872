// Pentagon War: the computer's decisions on a crowded mid-game map (five players, turn 60
// of a computer game) and whole computer games headless, drawing included.
#include <benchmark/benchmark.h>

#include "games/pentagon/computer.h"
#include "games/pentagon/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::pentagon;

// Clicks for the option screens: no message time, `players` computers.
void computersOnly(HeadlessBackend& b, int players) {
    b.click(113, 109);
    // The column moves right by 64 per player: x is 224 for two players and 416 for five.
    b.click(64 * players + 96, 109);
    // One click per player, 36 apart going down: y is 225 for the first and 369 for a fifth.
    for (int i = 1; i <= players; ++i) b.click(406, 189 + 36 * i);
}

// The map after the movement phase of player 1 on turn 60 of a five-computer game.
const PentagonGame& crowdedMap() {
    // A function-local static, so the game is played once, on the first call, and every benchmark
    // that asks later gets the same map.
    static const PentagonGame g = [] {
        PentagonGame found;
        HeadlessScreen hs;
        hs.screen().random.seed(2);
        computersOnly(hs.backend, 5);
        hs.run([&] {
            playPentagonWar([&](Step step, const PentagonGame& game) {
                if (step == Step::Economy && game.turn == 60) {
                    // Copied before the throw, which ends the game here instead of playing it to
                    // its finish.
                    found = game;
                    throw ProgramExit{};
                }
            });
        });
        return found;
    }();
    return g;
}

int busiestPlayer(const PentagonGame& g) {
    int best = 1;
    // The comparison is strict, so on a tie the lowest-numbered player stays.
    for (int p = 2; p <= g.playerCount; ++p)
        if (regionsOf(g, p) > regionsOf(g, best)) best = p;
    return best;
}

void BM_ComputerMovementPhase(benchmark::State& state) {
    const PentagonGame& start = crowdedMap();
    const int p = busiestPlayer(start);
    Random rnd(1);
    for (auto _ : state) {
        // The phase changes the map, so each iteration works on its own copy; the copy and the
        // reset below are part of the measured time.
        PentagonGame g = start;
        for (int n = 1; n <= kRegions; ++n) g.region(n).incoming = 0;
        moveComputer(g, p, rnd);
        benchmark::DoNotOptimize(g.regions);
    }
    state.counters["regions"] = regionsOf(start, p);
}
BENCHMARK(BM_ComputerMovementPhase)->Unit(benchmark::kMicrosecond);

void BM_ComputerHireOne(benchmark::State& state) {
    const PentagonGame& g = crowdedMap();
    const int p = busiestPlayer(g);
    Random rnd(1);
    // The map is const and stays the same between iterations; only the random generator moves on.
    for (auto _ : state) benchmark::DoNotOptimize(chooseHireRegion(g, p, rnd));
}
BENCHMARK(BM_ComputerHireOne)->Unit(benchmark::kMicrosecond);

void BM_ComputerDismissOne(benchmark::State& state) {
    const PentagonGame& g = crowdedMap();
    const int p = busiestPlayer(g);
    Random rnd(1);
    for (auto _ : state) benchmark::DoNotOptimize(chooseDismissRegion(g, p, rnd));
}
BENCHMARK(BM_ComputerDismissOne)->Unit(benchmark::kMicrosecond);

void BM_ComputerFifthBase(benchmark::State& state) {
    PentagonGame g;
    startGame(g, 5);
    const int bases[] = {1, 100, 41, 60};
    // Players 1 to 4 get regions 1, 100, 41 and 60, which leaves player 5 as the one still to
    // choose.
    for (int p = 1; p <= 4; ++p) placeBase(g, p, bases[p - 1]);
    Random rnd(1);
    for (auto _ : state) benchmark::DoNotOptimize(chooseBase(g, 5, rnd));
}
BENCHMARK(BM_ComputerFifthBase)->Unit(benchmark::kMicrosecond);

// A whole game from the option screens to the replay question.
void wholeGame(benchmark::State& state, int players, int seed) {
    int turns = 0;
    for (auto _ : state) {
        HeadlessScreen hs;
        // Seeded anew in each iteration, so the same game is replayed and the turns counter holds
        // for all of them, not just the last.
        hs.screen().random.seed(seed);
        computersOnly(hs.backend, players);
        hs.run([&] {
            playPentagonWar([&](Step step, const PentagonGame& g) {
                if (step == Step::Won) turns = g.turn;
            });
        });
    }
    state.counters["turns"] = turns;
}

void BM_WholeGameTwoComputers(benchmark::State& state) { wholeGame(state, 2, 6); }
BENCHMARK(BM_WholeGameTwoComputers)->Unit(benchmark::kMillisecond);

// Same player count and seed as crowdedMap(), here without the stop at turn 60.
void BM_WholeGameFiveComputers(benchmark::State& state) { wholeGame(state, 5, 2); }
BENCHMARK(BM_WholeGameFiveComputers)->Unit(benchmark::kMillisecond);

}  // namespace
