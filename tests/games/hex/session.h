#pragma once
// Hex War played headless from the title screen (tests/support/session.h): where its
// screens wait, the records checked at every step, and the strategies that play it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "games/hex/play.h"
#include "games/hex/layout.h"
#include "tests/games/hex/invariants.h"
#include "tests/games/hex/points.h"
#include "tests/support/pixels.h"
#include "tests/support/session.h"

namespace tessaro::hex::testing {

using tessaro::testing::anyPixel;
using GameSession = tessaro::testing::GameSession<Step, HexGame>;

// Hex War entered from the menu as at the start of a run: no event frequencies set yet.
inline void playFromNewRun(const Observer& observer) {
    runFrequencies() = {};
    playHexWar(observer);
}

// A session of Hex War with its records checked at every step.
class Session : public GameSession {
public:
    Session() : GameSession(kHexWarChoice, playFromNewRun) {
        onStep = [](Step step, const HexGame& g) {
            if (step == Step::Cleared) return;
            for (const std::string& fault : recordFaults(g)) ADD_FAILURE() << fault;
        };
    }

    // From the menu through the option screens without optional rules.
    Session& start(int players, std::initializer_list<bool> persons) {
        click(kMenuHexWar).click(playersAt(players)).click(kOptionalNoAt);
        int i = 1;
        for (bool person : persons) click(personAt(i++, person));
        return *this;
    }
};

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
    const std::string_view heading = tr("ＧＡＭＥ終了");
    return textAt(cv, 55, 1, textCells(heading)) == heading && cv.pixel(450, 118) == kWhite;
}
// The player named in the header.
inline int playerInHeader(const Canvas& cv) {
    const std::string h = textAt(cv, 49, 0, 30);
    for (char ch : h)
        if (ch >= '1' && ch <= '6') return ch - '0';
    return 0;
}

// Who made the last purchase the session saw, or 0.
inline int lastBuyer(const GameSession& s) {
    for (std::size_t i = s.seen.size(); i-- > 1;) {
        if (s.seen[i].step != Step::Purchase) continue;
        const HexGame &before = s.seen[i - 1].game, &after = s.seen[i].game;
        for (int p = 1; p <= after.playerCount; ++p)
            if (after.players[p].lands > before.players[p].lands) return p;
    }
    return 0;
}

// People who take the first free corner and buy the first land they can, in scan order,
// and answer the replay question with `replay`.
inline GameSession::Strategy buyFirst(Point replay = kReplayNoAt) {
    return [replay](GameSession& s, const Canvas& cv) -> std::optional<Point> {
        if (onReplay(cv)) return replay;
        if (onBasePrompt(cv)) {
            for (int k = 1; k <= kCorners; ++k)
                if (cornerFree(s.last(), k)) return cornerAt(k);
        }
        if (onPurchasePrompt(cv)) {
            const int p = playerInHeader(cv);
            const std::vector<LandRef> lands = purchasableLands(s.last(), p);
            if (!lands.empty()) return landPoint(lands.front());
        }
        return std::nullopt;
    };
}

}  // namespace tessaro::hex::testing
