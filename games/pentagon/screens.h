#pragma once
// What every Pentagon War screen shares: the map and its regions, the player header and
// table, the keypad, the message pause, and the visit (from the menu back to it) the phases run in.
#include <functional>
#include <optional>

#include "games/pentagon/play.h"
#include "games/pentagon/rules.h"
#include "screen/random.h"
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

void printBlanks(int col, int row, int n);
void printFormattedAt(int col, int row, int colour, std::string_view format,
                      std::initializer_list<PrintItem> items);
void printItemsAt(int col, int row, int colour, std::initializer_list<PrintItem> items);
// The panel texts a phase starts by wiping: row 2 from column 53, rows 3-6 from 57 and
// rows 7-11 from 61.
void wipePanel(int firstRowFrom57 = 3);

// The boxes and questions on the right: (484,90)-(638,122) and (498,120)-(638,233).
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

// Draws the keypad and waits for one click.
Click showKeypad();
bool inKeypadArea(Click c);
// The digit whose box holds the click strictly, or nullopt.
std::optional<int> keypadDigit(Click c);

void messagePause(const MessageTime& t);

// The phase currently being played, for the F10 handler.
void setActiveVisit(Visit* s);
Visit* activeVisit();

}  // namespace tessaro::pentagon
