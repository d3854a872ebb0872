// Starting on a game from the command line: the game's own first screen comes straight up,
// exactly as its menu box shows it, and declining the replay leads to the whole title screen.
#include <gtest/gtest.h>

#include "app/games.h"
#include "screen/window/headless.h"
#include "tests/support/golden.h"

namespace tessaro {
namespace {

// The screen at the `n`-th wait for input (1 is the first) of start-up with `firstChoice`,
// given the clicks before it.
Canvas screenAtWait(int firstChoice, std::initializer_list<Event> clicks, int n) {
    HeadlessScreen hs;
    hs.backend.script(clicks);
    Canvas seen;
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        seen = s.canvas;
        return std::nullopt;
    });
    hs.run([&] { runShell(gameMenu(), firstChoice); });
    EXPECT_EQ(hs.backend.waits(), n) << "choice " << firstChoice;
    return seen;
}

Canvas titleScreen() {
    HeadlessScreen hs;
    drawTitleScreen();
    return hs.canvas();
}

Event menuBox(int choice) {
    const int col = (choice - 1) / 4, row = (choice - 1) % 4;
    return Event::press(col == 0 ? 190 : 450, 198 + 52 * row);
}

TEST(StartGame, EveryGameOpensOnTheScreenItsMenuBoxOpens) {
    const Canvas title = titleScreen();
    for (const GameInfo& g : allGames()) {
        const Canvas direct = screenAtWait(g.choice, {}, 1);
        const Canvas fromMenu = screenAtWait(0, {menuBox(g.choice)}, 2);
        EXPECT_TRUE(direct.pixels == fromMenu.pixels) << g.name;
        EXPECT_TRUE(direct.text == fromMenu.text) << g.name;
        EXPECT_FALSE(direct.pixels == title.pixels) << g.name << " showed the title screen first";
    }
}

TEST(StartGame, NoAfterTheGameGoesToTheWholeTitleScreen) {
    HeadlessScreen hs;
    // No-Angle War between two computers, legal cells unmarked; NO at its end.
    hs.backend.script({Event::press(300, 300), Event::press(394, 198)});
    bool answered = false;
    Canvas afterNo;
    hs.backend.setDriver([&](const Screen& s) -> std::optional<Event> {
        if (!answered && textAt(s.canvas, 55, 4, 12) == "ＧＡＭＥ終了") {
            answered = true;
            return Event::press(500, 270);
        }
        afterNo = s.canvas;
        return std::nullopt;
    });
    EXPECT_TRUE(hs.run([&] { runShell(gameMenu(), findGame("noangle")->choice); }));
    ASSERT_TRUE(answered) << "the game did not reach its replay question";
    const Canvas title = titleScreen();
    EXPECT_TRUE(afterNo.pixels == title.pixels);
    EXPECT_TRUE(afterNo.text == title.text);
}

}  // namespace
}  // namespace tessaro
