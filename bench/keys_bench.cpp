// The keyboard's focus on the program's own screens: finding a screen's targets from its
// hit test, and a key's way to the frame shown (the focus moved, its frame drawn over a
// copy of the canvas and presented), on a screen whose targets are known and on one whose
// are not yet.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "app/games.h"
#include "screen/window/headless.h"
#include "shell/title.h"
#include "tests/support/golden_scenarios.h"

namespace tessaro {
namespace {

// Plays a golden dump's scenario headless up to the wait after its first `clicks` clicks
// and runs `at` there.
void atScreen(const char* scenario, std::size_t clicks, const std::function<void(Screen&)>& at) {
    const testing::GoldenScenario& s = testing::goldenScenario(scenario);
    HeadlessScreen hs;
    hs.screen().random.seed(s.seed);
    hs.backend.recordPauses(false);
    std::size_t made = 0;
    hs.backend.setDriver([&](const Screen&) -> std::optional<Event> {
        if (made < clicks) return s.clicks[made++];
        at(hs.screen());
        return std::nullopt;
    });
    hs.run([] { showTitleScreen(gameMenu()); });
}

// The screens: the title menu (8 boxes), Exclusive Sales' map (36 states), Pentagon War's
// base question (100 regions), No-Angle War's turn (whose hit test counts the stones a
// cell turns) and Triangle War's board (cells that are not rectangles).
struct Screenful {
    const char* name;
    const char* scenario;
    std::size_t clicks;
};
constexpr Screenful kScreens[] = {
    {"title", "title_screen", 0},
    {"sales map", "sales_board", 5},
    {"pentagon map", "pentagon_number_question", 5},
    {"noangle turn", "noangle_first_turn", 3},
    {"triangle board", "triangle_first_turn", 4},
};

void BM_FindTargets(benchmark::State& state) {
    const Screenful& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    atScreen(screen.scenario, screen.clicks, [&state](Screen& s) {
        std::size_t targets = 0;
        for (auto _ : state) {
            const std::vector<FocusTarget> found = findTargets(*s.waitClassifier());
            targets = found.size();
            benchmark::DoNotOptimize(found.data());
        }
        state.counters["targets"] = static_cast<double>(targets);
    });
}
BENCHMARK(BM_FindTargets)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Right, then left again, and so on: each key moves the frame to another target, which is
// drawn and presented.
void BM_KeyToFrameShown(benchmark::State& state) {
    const Screenful& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    atScreen(screen.scenario, screen.clicks, [&state](Screen& s) {
        s.dispatch(Event::navigate(Event::Nav::First));
        s.presentIfDirty();
        bool right = true;
        for (auto _ : state) {
            s.dispatch(Event::navigate(right ? Event::Nav::Right : Event::Nav::Left));
            s.presentIfDirty();
            right = !right;
        }
        if (s.focusedTarget() < 0) state.SkipWithError("no frame");
    });
}
BENCHMARK(BM_KeyToFrameShown)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The first key on a screen whose targets are still to be found: the targets found, the
// frame's shape, the frame drawn and presented. (Between two, the mouse moves, so that the
// screen begun again does not frame by itself.)
void BM_FirstKeyOnAScreen(benchmark::State& state) {
    const Screenful& screen = kScreens[state.range(0)];
    state.SetLabel(screen.name);
    atScreen(screen.scenario, screen.clicks, [&state](Screen& s) {
        const Classifier* classify = s.waitClassifier();
        int moves = 0;
        for (auto _ : state) {
            state.PauseTiming();
            s.dispatch(Event::motion(0, ++moves % 2));
            s.presentIfDirty();
            s.beginWait(classify);
            state.ResumeTiming();
            s.dispatch(Event::navigate(Event::Nav::Next));
            s.presentIfDirty();
        }
        if (s.focusedTarget() < 0) state.SkipWithError("no frame");
    });
}
BENCHMARK(BM_FirstKeyOnAScreen)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaro
