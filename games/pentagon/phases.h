#pragma once
// The phases of a Pentagon War turn and what their screens share: the visit (from the menu
// back to it) they run in, the map and its regions, the player header and table, the
// keypad and the message pause.
#include <functional>

#include "games/pentagon/layout.h"
#include "games/pentagon/play.h"
#include "games/pentagon/rules.h"
#include "screen/numbers/random.h"
#include "shell/shell.h"

namespace tessaro::pentagon {

// How long the game waits after a message: none, a pause of 4-512 units of 10 ms, or
// until a click.
struct MessageTime {
    enum Kind { None, Timed, UntilClick } kind = None;
    int units = 0;
    // Choice 0 none, 1-8 a pause of 2^(i+1) units, 9 until a click.
    static MessageTime fromChoice(int i);
};

// One visit to the game from the menu: the game, the message time kept over replays,
// the random source and the observer.
struct Visit {
    PentagonGame game;
    MessageTime messageTime;
    Random* random = nullptr;
    Observer observer;
    void report(Step step) const {
        if (observer) observer(step, game);
    }
    bool isHuman(int p) const { return game.player(p).human; }
};

constexpr int playerColour(int owner) { return owner == kNeutral ? kGrey : 2 * owner; }

void printFormattedAt(int col, int row, int colour, std::string_view format,
                      std::initializer_list<PrintItem> items);
void printItemsAt(int col, int row, int colour, std::initializer_list<PrintItem> items);
// The prompt on row 2: blanks over the cells a question took (all of them up to the end
// of the row), and a question in its colour.
void clearPrompt(int cells = kPromptCells);
void printPrompt(int colour, std::string_view text);
// The name of the phase, on the left of row 2.
void printPhaseName(int colour, std::string_view text);
// The panel texts a phase starts by wiping: the prompt, rows 3-6 from column 57 and rows
// 7-11 from 61.
void wipePanel(int firstRowFrom57 = 3);
// Row 4 of the panel before a person's base and source questions: 22 cells from column
// 57, where the phases' wipes take 23, so column 79 keeps what it has.
void clearPanelRow4();

// The boxes and the keypad on the right: kBackRow and kPanelBelow.
void clearRightPanel();

void drawMap();
void redrawRegion(const PentagonGame& g, int n);
void printSoldierCount(const PentagonGame& g, int n);
void showIncoming(int n, int amount);
void eraseIncoming(int n);

void showPlayerHeader(int p);
void printPlayerTableLine(const PentagonGame& g, int p);
void updatePlayerTableLine(const PentagonGame& g, int p);
void printTotalMoney(long long money);

// Draws the keypad and waits for a number from 1 to `most` or 0 (Cancel); a click off the
// keypad (OffKeypad) ends the wait too where `offKeypadCounts`. Every other click on it
// (no digit, or too many) is asked again.
CountAction askKeypad(int most, bool offKeypadCounts = false);

void messagePause(const MessageTime& t);

// The phases of a turn, each run for one player on the visit's game.
void movementPhase(Visit& v, int p);
// Returns the player who now owns all 100 regions, or 0.
int battlePhase(Visit& v, int p);
void economyPhase(Visit& v, int p);

}  // namespace tessaro::pentagon
