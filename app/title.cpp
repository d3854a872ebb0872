/*
 * Draws the title menu, turns clicks into choices and runs the chosen game. runShell seeds the
 * random numbers, plays the game asked for at start, if any, and then stays in showTitleScreen,
 * which redraws the menu after each game and is left only by an exception. Boxes, labels and the
 * bands in menuHit describe one layout separately, so they have to change together.
 */
#include <ctime>

#include "app/title.h"

namespace tessaro {

namespace {

// Left column first, then the right: index i is choice i + 1.
constexpr Rect kMenuBoxes[8] = {
    {70, 174, 310, 222}, {70, 226, 310, 274}, {70, 278, 310, 326}, {70, 330, 310, 378},
    {330, 174, 570, 222}, {330, 226, 570, 274}, {330, 278, 570, 326}, {330, 330, 570, 378},
};

struct MenuLabel {
    Point at;
    const char* text;
    int scale;
};
constexpr MenuLabel kMenuLabels[8] = {
    {{100, 180}, "六 角 大 戦", 2}, {{100, 232}, "五 角 大 戦", 2},
    {{100, 284}, "四 角 大 戦", 2}, {{100, 336}, "三 角 大 戦", 2},
    {{360, 180}, "無 角 大 戦", 2}, {{360, 232}, "独 占 販 売", 2},
    {{336, 284}, "中 原 の 覇 者", 2}, {{368, 345}, "プログラムを終了する", 1},
};

constexpr int kExitChoice = 8;

}  // namespace

void drawTitleScreen() {
    clearScreen();
    drawText(136, 18, "Tessaro", 2, 2, kRed);
    moveCursor(35, 4);
    setTextColour(kTextCyan);
    printText({"for WINDOWS 95･98"});
    moveCursor(60, 4);
    setTextColour(kTextWhite);
    printText({"Ver. 2.0"});
    moveCursor(70, 6);
    setTextColour(kTextGreen);
    printText({"(C)Tessaro"});
    setClickHandler(clickHandler);
    drawText(226, 126, "どのゲームをしますか ?", 1, 1, kWhite);
    for (const Rect& r : kMenuBoxes) drawBox(r.x1, r.y1, r.x2, r.y2, kWhite);
    for (const Rect& r : kMenuBoxes) fillBox(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, kGrey);
    for (const MenuLabel& l : kMenuLabels) drawText(l.at.x, l.at.y, l.text, l.scale, l.scale, kYellow);
    drawText(172, 408, "カーソルを合わせて Click Left Button", 1, 1, kYellow);
}

// Gives 1-8, or 0 outside the band. A click at (400, 230) is right of 320 and in row 1, so 5 + 1 =
// 6.
int menuHit(int x, int y) {
    if (x < 70 || x > 570 || y < 174 || y > 378) return 0;
    // The rows cover the whole band, the gaps between boxes included.
    const int row = y <= 223 ? 0 : y <= 275 ? 1 : y <= 327 ? 2 : 3;
    return (x < 320 ? 1 : 5) + row;
}

void playMenuChoice(const Menu& menu, int choice) {
    // Choice 0, no game asked for, ends here.
    if (choice < 1 || choice > static_cast<int>(menu.size())) return;
    const MenuGame& game = menu[choice - 1];
    if (!game.play) return;
    if (game.f10Handler) {
        setF10Handler(game.f10Handler);
        enableF10();
    }
    game.play();
    disableF10();
}

void showTitleScreen(const Menu& menu) {
    for (;;) {
        drawTitleScreen();
        int choice = 0;
        while (choice == 0) {
            const Click c = waitForClick();
            choice = menuHit(c.x, c.y);
            // Tested before menu is indexed, since the exit box has no game to look up.
            if (choice == kExitChoice) throw ProgramExit{};
            if (choice != 0 && !menu[choice - 1].play) choice = 0;
        }
        playMenuChoice(menu, choice);
    }
}

void runShell(const Menu& menu, int firstChoice) {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // Seeds with the second of the minute, so few different starts exist.
    seedRandom(local ? local->tm_sec : static_cast<long long>(now % 60));
    playMenuChoice(menu, firstChoice);
    showTitleScreen(menu);
}

}  // namespace tessaro
