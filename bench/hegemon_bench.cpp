// Central Plain Hegemon: the computer powers' decisions on their longest searches, whole
// games by the rules alone, and a whole game headless through the screens (秦 is always a
// person, so a driver clicks its lowest army each round).
#include <benchmark/benchmark.h>

#include "games/hegemon/computer.h"
#include "games/hegemon/play.h"
#include "screen/window/headless.h"

namespace {

using namespace tessaro;
using namespace tessaro::hegemon;

HegemonGame basicGame() {
    HegemonGame g = newHegemonGame();
    setDefaultArmies(g);
    finishArmies(g);
    return g;
}

// Round 10 with only army 10 left: every target searches the whole way up or down.
void BM_ChooseArmyLastArmyLeft(benchmark::State& state) {
    HegemonGame g = basicGame();
    for (int k = 1; k <= 9; ++k) sendArmy(g, 1, k, k);
    Random rng(3);
    int s = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chooseArmy(g, 1, s, 10, rng));
        s = s % kPlaces + 1;
    }
}

// Type 3, profile 1 (six armies) with the strongest five gone: a weak target clamps to the
// last army, finds it empty, and searches down past the armies of strength 0.
void BM_ChooseArmyDownPastEmptyArmies(benchmark::State& state) {
    HegemonGame g = basicGame();
    g.powers[1].strength = profileStrengths(1);
    finishArmies(g);
    for (int k = 1; k <= 5; ++k) sendArmy(g, 1, k, k);
    g.powers[1].dispatchStyle = 5;
    Random rng(5);
    for (auto _ : state) benchmark::DoNotOptimize(chooseArmy(g, 1, 9, 6, rng));
}

void BM_ComputerStrengths(benchmark::State& state) {
    Random rng(11);
    for (auto _ : state) {
        HegemonGame g = basicGame();
        drawDispatchStyles(g, rng);
        assignComputerStrengths(g, rng);
        benchmark::DoNotOptimize(g.powers[1].strength);
    }
}

// Ten rounds by the rules, 秦 choosing by the computers' rule.
void BM_WholeGameRules(benchmark::State& state) {
    Random rng(1);
    for (auto _ : state) {
        HegemonGame g = newHegemonGame();
        drawDispatchStyles(g, rng);
        g.gameType = 3;
        setDefaultArmies(g);
        assignComputerStrengths(g, rng);
        finishArmies(g);
        g.powers[kPerson].dispatchStyle = 3;
        for (int t = 1; t <= g.rounds; ++t) {
            const int s = chooseDisputedPlace(g, rng);
            for (int p = 1; p <= kPowers; ++p)
                sendArmy(g, p, t, hasArmyLeft(g, p, t) ? chooseArmy(g, p, s, t, rng) : kArmies);
            if (playRound(g, t, s).gameOver) break;
        }
        benchmark::DoNotOptimize(finalWinner(g));
    }
}

// From the game-type screen to the replay question, drawing every screen; the pauses cost
// nothing on the virtual clock.
void BM_WholeGameHeadless(benchmark::State& state) {
    HeadlessScreen hs;
    hs.backend.setDriver([](const Screen& s) -> std::optional<Event> {
        if (s.canvas.pixel(341, 389) == kGrey) return std::nullopt;  // the replay question
        for (int k = 1; k <= kArmies; ++k)
            if (s.canvas.pixel(32 * k + 11, 394) == kGrey) return Event::press(32 * k + 24, 412);
        return Event::press(320, 189);  // the basic game
    });
    std::uint64_t seed = 1;
    for (auto _ : state) {
        hs.screen().random.seed(seed++);
        hs.run([] { playCentralPlainHegemon(); });
    }
}

}  // namespace

BENCHMARK(BM_ChooseArmyLastArmyLeft)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ChooseArmyDownPastEmptyArmies)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ComputerStrengths)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_WholeGameRules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeGameHeadless)->Unit(benchmark::kMicrosecond);
