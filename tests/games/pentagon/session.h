#pragma once
// Pentagon War's headless sessions, and what its tests read off the screen. A session
// starts at the title screen, enters Pentagon War from its box and has its F10 screen
// bound as the menu binds it.
#include <string>
#include <vector>

#include "games/pentagon/play.h"
#include "tests/games/pentagon/points.h"
#include "tests/support/session.h"

namespace tessaro::pentagon {

constexpr int kMenuChoice = 2;
constexpr Point kMenuBox{200, 250};

struct Session : testing::GameSession<Step, PentagonGame> {
    Session() : GameSession(kMenuChoice, playPentagonWar) { click(kMenuBox); }
};
using Seen = Session::Seen;

// Message time, player count and who is a person.
inline Session& options(Session& s, int messageTime, const std::vector<bool>& humans) {
    s.click(messageTimeBox(messageTime)).click(playerCountBox(static_cast<int>(humans.size())));
    for (std::size_t i = 0; i < humans.size(); ++i) {
        const int p = static_cast<int>(i) + 1;
        s.click(humans[i] ? yesBox(p) : noBox(p));
    }
    return s;
}

// A person's move: the source, the target and the number on the keypad.
inline Session& moveSoldiers(Session& s, int from, int to, int d) {
    s.click(regionPoint(from)).click(regionPoint(to)).click(keypadKey(d));
    return s;
}

inline std::string text(Session& s, int col, int row, int len) { return textAt(s.canvas(), col, row, len); }
inline int colour(Session& s, int col, int row) { return s.canvas().cell(col, row).colour; }
// The colour region n is filled with: its owner's.
inline int fill(Session& s, int n) {
    const Point p = fillPoint(n);
    return s.canvas().pixel(p.x, p.y);
}

}  // namespace tessaro::pentagon
