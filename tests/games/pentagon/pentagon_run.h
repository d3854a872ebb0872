/*
 * Queues clicks and keys on a headless backend, then plays Pentagon War from them and keeps the
 * results for checking. Input goes in first, through chained calls that return the run itself;
 * run() then starts the game, which uses it up. At each reported step the game is copied into
 * steps, so earlier positions stay readable after play has moved on, while the canvas readers see
 * the screen as it stands when they are called.
 */
#pragma once
// A headless run of Pentagon War with scripted clicks, and where to click.
#include <string>
#include <vector>

#include "games/pentagon/map.h"
#include "games/pentagon/play.h"
#include "screen/headless.h"
#include "tests/support/snapshot.h"

namespace tessaro::pentagon {

inline Point messageTimeBox(int i) { return {46 * i + 113, 109}; }
inline Point playerCountBox(int n) { return {64 * n + 96, 109}; }
inline Point yesBox(int i) { return {264, 189 + 36 * i}; }
inline Point noBox(int i) { return {406, 189 + 36 * i}; }
inline Point regionPoint(int n) { return {32 * columnOf(n) + 16, 36 * rowOf(n) + 8}; }
// Two columns of five keys, filled downwards: 7 is in column 7 / 5 = 1 and row 7 % 5 = 2, so its
// point is {595, 164}.
inline Point keypadKey(int d) { return {535 + 60 * (d / 5), 112 + 26 * (d % 5)}; }
constexpr Point kMoveEnd{560, 109}, kUndo{560, 169}, kBackToSource{552, 109};
constexpr Point kHireEnd{562, 119};
constexpr Point kReplayYes{506, 135}, kReplayNo{597, 135};

struct Seen {
    Step step;
    PentagonGame game;
    bool operator==(const Seen&) const = default;
};

class PentagonRun {
public:
    // A fixed seed makes the draws repeat from run to run.
    PentagonRun() { hs.screen().random.seed(1); }
    PentagonRun& click(Point p) {
        hs.backend.click(p.x, p.y);
        return *this;
    }
    PentagonRun& key(char k) {
        hs.backend.key(k);
        return *this;
    }
    PentagonRun& f10() {
        hs.backend.push(Event::f10());
        return *this;
    }
    // Message time, player count and who is a person.
    PentagonRun& options(int messageTime, std::vector<bool> humans) {
        click(messageTimeBox(messageTime)).click(playerCountBox(static_cast<int>(humans.size())));
        for (std::size_t i = 0; i < humans.size(); ++i) {
            // Players count from 1 but the vector from 0, so humans[0] answers the question for
            // player 1.
            const int p = static_cast<int>(i) + 1;
            click(humans[i] ? yesBox(p) : noBox(p));
        }
        return *this;
    }
    PentagonRun& region(int n) { return click(regionPoint(n)); }
    PentagonRun& digit(int d) { return click(keypadKey(d)); }

    // True when the script ran out (the game still waiting), false when it returned.
    // F10 is bound as the menu binds it.
    bool run() {
        return hs.run([&] {
            setF10Handler(pentagonF10Handler);
            enableF10();
            playPentagonWar([&](Step s, const PentagonGame& g) { steps.push_back({s, g}); });
        });
    }
    const Canvas& cv() { return hs.canvas(); }
    std::string text(int col, int row, int len) { return textAt(cv(), col, row, len); }
    int colour(int col, int row) { return cv().cell(col, row).colour; }
    int fill(int n) {
        const Point p = fillPoint(n);
        return cv().pixel(p.x, p.y);
    }
    void png(const std::string& name) { testing::saveCanvas(cv(), name); }
    // Searches from the newest step back. Null if the step was never reported; the pointer goes
    // into steps, so a further run() may leave it dangling.
    const Seen* last(Step s) const {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (it->step == s) return &*it;
        return nullptr;
    }
    int count(Step s) const {
        int n = 0;
        for (const Seen& st : steps) n += st.step == s;
        return n;
    }

    HeadlessScreen hs;
    std::vector<Seen> steps;
};

}  // namespace tessaro::pentagon
