#pragma once
// Triangle War played headless with scripted clicks, keeping every game step the
// observer reports.
#include <string>
#include <vector>

#include "games/triangle/layout.h"
#include "games/triangle/play.h"
#include "screen/headless.h"
#include "tests/support/snapshot.h"

namespace tessaro::triangle::testing {

// Where to click for each choice and box.
inline Point setupBox(int setup) { return {300, 153 + 50 * (setup - 1)}; }
inline Point sizeBox(int k) { return {300, 153 + 50 * (k - 1)}; }
inline Point handicapBox(Handicap h) { return {300, 148 + 40 * (static_cast<int>(h) - 1)}; }
constexpr Point kPass{560, 179}, kEnd{560, 229}, kTakeBack{560, 279};
constexpr Point kYes{486, 225}, kNo{577, 225};

struct Step {
    GameStep step;
    TriangleGame game;
};

// One headless run of the game with scripted clicks; the script running out ends it.
class TriangleRun {
public:
    TriangleRun& click(Point p) {
        hs.backend.click(p.x, p.y);
        ++clicks;
        return *this;
    }
    TriangleRun& options(int setup, int k, Handicap h) {
        return click(setupBox(setup)).click(sizeBox(k)).click(handicapBox(h));
    }
    TriangleRun& cell(int k, Cell c) { return click(referencePoint(k, c)); }

    // True when the script ran out (the game was still waiting), false when it returned.
    bool run() {
        return hs.run([&] {
            playTriangleWar([&](GameStep s, const TriangleGame& g) { steps.push_back({s, g}); });
        });
    }
    int count(GameStep s) const {
        int n = 0;
        for (const Step& st : steps) n += st.step == s;
        return n;
    }
    const Canvas& cv() { return hs.canvas(); }
    int paint(int k, Cell c) {
        const Point p = paintPoint(k, c);
        return cv().pixel(p.x, p.y);
    }
    std::string text(int col, int row, int len) { return textAt(cv(), col, row, len); }
    int textColour(int col, int row) { return cv().cell(col, row).colour; }
    void png(const std::string& name) {
        tessaro::testing::saveCanvas(cv(), name);
    }

    HeadlessScreen hs;
    std::vector<Step> steps;
    int clicks = 0;
};

}  // namespace tessaro::triangle::testing
