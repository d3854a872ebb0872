#pragma once
// Hex War played headless from the title screen. Each wait for a click runs the checks
// queued before the next click, then makes that click; a strategy takes over when the
// queue is empty. The game's observer keeps the last state and every step it reports, and
// a hook sees the screen at every pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/title.h"
#include "games/hex/play.h"
#include "games/hex/view.h"
#include "screen/headless.h"
#include "shell/shell.h"
#include "tests/support/click_script.h"
#include "tests/support/pixels.h"
#include "tests/support/snapshot.h"

namespace tessaro::hex::testing {

using tessaro::testing::anyPixel;

// Where a person clicks the targets.
constexpr Point kMenuHexWar{190, 200};
inline Point playersAt(int n) { return {46 * n + 136, 109}; }
constexpr Point kOptionalYesAt{264, 216}, kOptionalNoAt{422, 216};
inline Point changeAt(int box) { return {298, 225 + 36 * (box - 1)}; }
inline Point victoryAt(int v) { return {46 * ((v - 6) % 11) + 97, 46 * ((v - 6) / 11) + 220}; }
inline Point frequencyAt(int f) { return {36 * (f % 17) + 31, 36 * (f / 17) + 214}; }
inline Point personAt(int i, bool person) { return {person ? 264 : 406, 189 + 36 * i}; }
inline Point cornerAt(int k) {
    const Point m = view::cornerMarkAt(k);
    return {m.x + 12, m.y + 15};
}
inline Point landPoint(LandRef l) { return {32 * l.col + 16, centreY(l)}; }
constexpr Point kNoPurchaseAt{520, 135};
constexpr Point kReplayYesAt{486, 132}, kReplayNoAt{577, 132};

inline void expectText(const Canvas& cv, int col, int row, const std::string& text, int colour) {
    const std::string got = textAt(cv, col, row, static_cast<int>(decodeUtf8(text).size()) * 2);
    EXPECT_EQ(got.substr(0, text.size()), text) << "at (" << col << "," << row << ")";
    EXPECT_EQ(cv.cell(col, row).colour, colour) << "colour at (" << col << "," << row << ") for " << text;
}

// Which screen is waiting, in the language in use.
inline bool onBasePrompt(const Canvas& cv) {
    return textAt(cv, 45, 3, 30).starts_with(tr("（頂点に位置する土地のみです）"));
}
inline bool onPurchasePrompt(const Canvas& cv) { return cv.pixel(470, 120) == kWhite && cv.pixel(471, 121) == kGrey; }
inline bool onReplay(const Canvas& cv) {
    return textAt(cv, 55, 1, 12).starts_with(tr("ＧＡＭＥ終了")) && cv.pixel(450, 118) == kWhite;
}
// The player named in the header.
inline int playerInHeader(const Canvas& cv) {
    const std::string h = textAt(cv, 49, 0, 30);
    for (char ch : h)
        if (ch >= '1' && ch <= '6') return ch - '0';
    return 0;
}

class Session;
inline Session* currentSession = nullptr;

class PauseHookBackend : public HeadlessBackend {
public:
    std::function<void(const Canvas&, int)> onPause;
    const Screen* screen = nullptr;
    void pause(int ms, const std::function<void(const Event&)>& onEvent) override {
        if (onPause && screen) onPause(screen->canvas, ms / 10);
        HeadlessBackend::pause(ms, onEvent);
    }
};

class Session {
public:
    using Check = tessaro::testing::ClickScript::Check;
    using Strategy = std::function<std::optional<Point>(Session&, const Canvas&)>;

    Session() : screen_(backend, GlyphCache::shared()) {
        backend.attach(&screen_);
        backend.screen = &screen_;
        installScreen(&screen_);
        currentSession = this;
        runFrequencies() = {};
        backend.setDriver([this](const Screen& s) -> std::optional<Event> {
            ++waits;
            if (auto ev = script_.next(s.canvas)) return ev;
            if (!strategy || ++strategyClicks > maxStrategyClicks) return std::nullopt;
            const auto p = strategy(*this, s.canvas);
            if (!p) return std::nullopt;
            return Event::press(p->x, p->y);
        });
    }
    ~Session() {
        installScreen(nullptr);
        currentSession = nullptr;
        runFrequencies() = {};
    }

    Session& click(Point p) {
        script_.click(p);
        return *this;
    }
    Session& click(int x, int y) { return click(Point{x, y}); }
    // Queues clicks ahead of everything else (used by strategies).
    void clickNext(int x, int y) { backend.click(x, y); }
    Session& expect(Check check) {
        script_.expect(std::move(check));
        return *this;
    }

    // From the menu through the option screens without optional rules.
    Session& start(int players, std::initializer_list<bool> persons) {
        click(kMenuHexWar).click(playersAt(players)).click(kOptionalNoAt);
        int i = 1;
        for (bool person : persons) click(personAt(i++, person));
        return *this;
    }

    void run(std::uint64_t seed = 12345) {
        Menu menu{};
        menu[0].play = [] { playHexWar([](const HexGame& g, Step s) { currentSession->observe(g, s); }); };
        screen_.random.seed(seed);
        try {
            showTitleScreen(menu);
        } catch (const ProgramExit&) {
        }
        EXPECT_EQ(script_.left(), 0u) << "scripted steps were never reached";
    }

    void observe(const HexGame& g, Step s) {
        if (s == Step::Purchase)
            for (int p = 1; p <= g.playerCount; ++p)
                if (g.players[p].lands > last.players[p].lands) lastBuyer = p;
        last = g;
        steps.push_back(s);
        if (keepStates) states.push_back(g);
        if (s == Step::Cleared) return;
        for (int p = 1; p <= g.playerCount; ++p) {
            int owned = 0;
            for (LandRef l : allLands()) owned += g.board.at(l).owner == p;
            EXPECT_EQ(owned, g.players[p].lands) << "player " << p;
            EXPECT_LE(g.players[p].assets, kAssetCap);
        }
    }

    int count(Step s) const { return static_cast<int>(std::count(steps.begin(), steps.end(), s)); }
    Canvas& canvas() { return screen_.canvas; }
    void snapshot(const std::string& name) { tessaro::testing::saveCanvas(screen_.canvas, "hex_" + name); }

    PauseHookBackend backend;
    HexGame last;
    std::vector<Step> steps;
    bool keepStates = false;
    std::vector<HexGame> states;  // the state at each step, when keepStates is set
    Strategy strategy;
    int waits = 0, strategyClicks = 0, maxStrategyClicks = 20000;
    int lastBuyer = 0;  // who made the last purchase

private:
    Screen screen_;
    tessaro::testing::ClickScript script_;
};

// People who take the first free corner and buy the first land they can, in scan order,
// and answer the replay question with `replay`.
inline Session::Strategy buyFirst(Point replay = kReplayNoAt) {
    return [replay](Session& s, const Canvas& cv) -> std::optional<Point> {
        if (onReplay(cv)) return replay;
        if (onBasePrompt(cv)) {
            for (int k = 1; k <= kCorners; ++k)
                if (cornerFree(s.last, k)) return cornerAt(k);
        }
        if (onPurchasePrompt(cv)) {
            const int p = playerInHeader(cv);
            const std::vector<LandRef> lands = purchasableLands(s.last, p);
            if (!lands.empty()) return landPoint(lands.front());
        }
        return std::nullopt;
    };
}

}  // namespace tessaro::hex::testing
