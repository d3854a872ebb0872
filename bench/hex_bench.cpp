// Hex War: the computer's decisions on its slowest positions, and whole games between
// computers, by the rules alone and headless through the screens.
#include <benchmark/benchmark.h>

#include "games/hex/computer.h"
#include "games/hex/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::hex;

// Player 1 owns the left half of a generated board and is rich: almost every neutral land
// of the right half is scanned, and many are purchasable.
HexGame halfBoard(int victory) {
    Random rng(1);
    HexGame g;
    g.playerCount = 2;
    setUpGame(g, rng);
    g.victory = victory;
    for (LandRef l : allLands())
        if (l.col <= 5) {
            g.board.at(l).owner = 1;
            ++g.players[1].lands;
        }
    g.board.at(corner(2)).owner = 2;
    g.players[2].lands = 1;
    g.players[1].assets = kAssetCap;
    return g;
}

void decide(benchmark::State& state, const HexGame& g) {
    Random rng(7);
    for (auto _ : state) benchmark::DoNotOptimize(decidePurchase(g, 1, rng));
}

// 40 lands of 60: investment mode, the dearest of the reachable lands.
void BM_DecideInvestHalfBoard(benchmark::State& state) { decide(state, halfBoard(60)); }
// 40 lands of 42: cheapest mode, the cheapest of many candidates.
void BM_DecideCheapestHalfBoard(benchmark::State& state) { decide(state, halfBoard(42)); }

void BM_ChooseBase(benchmark::State& state) {
    Random rng(3);
    HexGame g;
    setUpGame(g, rng);
    for (auto _ : state) benchmark::DoNotOptimize(chooseBase(g, 1));
}

void BM_GenerateBoard(benchmark::State& state) {
    Random rng(5);
    for (auto _ : state) benchmark::DoNotOptimize(generateBoard(rng));
}

// Six computers with every event at 10 %, from the bases to a win, by the rules alone.
void BM_ComputerGameRules(benchmark::State& state) {
    std::uint64_t seed = 1;
    long turns = 0, games = 0;
    for (auto _ : state) {
        Random rng(seed++);
        HexGame g;
        g.playerCount = 6;
        g.victory = defaultVictory(6);
        g.events = {10, 10, 10};
        setUpGame(g, rng);
        for (int p : baseChoosers(6)) takeBase(g, chooseBase(g, p), p);
        int winner = 0;
        while (!winner && g.turn < 5000) {
            ++g.turn;
            for (int p = 1; p <= 6 && !winner; ++p)
                while (anyPurchasable(g, p)) {
                    const auto land = decidePurchase(g, p, rng);
                    if (!land) break;
                    buy(g, *land, p);
                    if (hasWon(g, p)) {
                        winner = p;
                        break;
                    }
                }
            if (winner) break;
            if (eventHappens(g.events.rebellion, rng)) applyRebellion(g, drawRebellion(g, rng));
            if (eventHappens(g.events.earthquake, rng)) applyQuake(g, drawQuake(rng));
            if (eventHappens(g.events.tax, rng)) applyTax(g);
            collectRent(g, drawHarvest(rng));
        }
        turns += g.turn;
        ++games;
        benchmark::DoNotOptimize(winner);
    }
    state.counters["turns/game"] = static_cast<double>(turns) / static_cast<double>(games);
}

// From the players screen to the replay question, four computers, drawing every screen.
void BM_ComputerGameHeadless(benchmark::State& state) {
    HeadlessScreen hs;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        hs.screen().random.seed(seed++);
        runFrequencies() = {};
        hs.backend.script({Event::press(320, 109), Event::press(422, 216)});
        for (int i = 1; i <= 4; ++i) hs.backend.push(Event::press(406, 189 + 36 * i));
        hs.backend.push(Event::press(577, 132));
        hs.run([] { playHexWar(); });
    }
}

}  // namespace

BENCHMARK(BM_DecideInvestHalfBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecideCheapestHalfBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseBase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputerGameHeadless)->Unit(benchmark::kMillisecond);
