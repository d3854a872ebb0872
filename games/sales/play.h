#pragma once
// Exclusive Sales on the canvas: the game's title and rules screens, the option screens
// (who plays first, the computer's strength, the number of rounds, whether powers are
// shown), the map with its side panel, people's and the computer's turns, the end screen
// and the replay question.
#include <optional>

#include "games/sales/rules.h"
#include "shell/help.h"
#include "shell/shell.h"

namespace tessaro {

namespace sales {

// What the observer is told about; the mover and the state of a move are the game's
// lastMove.
enum class Step {
    Start,  // the options are set and the board is drawn
    Move,   // a player moved (or, with no legal state, could not)
    End,    // the last round is over; the replay question follows
};

using Observer = GameObserver<Step, SalesGame>;

// What a click means on each screen, without drawing or waiting; nullopt for a click the
// screen ignores.
enum class TitleChoice { Start, Rules };
std::optional<TitleChoice> titleHit(Click c);
std::optional<PlayerSetup> setupHit(Click c);
// The handicap of the strength box hit: 0 for the box labelled 9, 8 for the one labelled 1.
std::optional<int> strengthHit(Click c);
// The rounds to play of the box hit: 5, 9, ..., 37.
std::optional<int> roundsHit(Click c);
// Whether the powers are to be shown.
std::optional<bool> powerHit(Click c);
// A state on the map on p's turn, and whether p may play there; a closed one only has the
// prompt drawn again.
struct MapClick {
    Position state;
    bool legal = false;
    bool operator==(const MapClick&) const = default;
};
std::optional<MapClick> mapHit(const SalesGame& g, int p, Click c);
// The replay question, printed on the text layer above its two boxes, which take clicks on
// their borders too.
constexpr LabelledBox kReplayYesBox{{470, 276, 574, 316}, {498, 287}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{470, 336, 574, 376}, {506, 347}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{.question = {58, 13},
                                 .yes = kReplayYesBox,
                                 .no = kReplayNoBox,
                                 .yesBand = kReplayYesBox.box,
                                 .noBand = kReplayNoBox.box,
                                 .text = N_("ＲＥＰＬＡＹ ?"),
                                 .colour = kTextWhite,
                                 .onTextLayer = true};

// How a state is drawn, from its origin (64x, 72y), on the map and in the rules' picture.
// The area of its picture, cleared on every redraw, between its grid lines and above its
// name.
constexpr Rect kStateArea{10, 2, 70, 54};
// An office of size 1, 2 or 3, a filled box about the centre; size 3 leaves the area's
// outermost columns black.
constexpr Rect kOfficeBoxes[] = {{31, 20, 49, 36}, {21, 11, 59, 45}, {11, 2, 69, 54}};
// The centre of a monopoly's ring and of the at-risk mark, a ring around it.
constexpr Point kStateCentre{40, 28};
constexpr int kMonopolyRadius = 3, kMarkRadius = 5;
// BLUE's offices and monopolies in cyan, RED's in magenta.
constexpr int stateColour(int code) { return code % 2 == 1 ? kCyan : kMagenta; }

}  // namespace sales

// From the menu: plays until the player declines a replay, then returns.
void playExclusiveSales();
// The same, with an observer called at the start of each game, after every move and at
// the end.
void playExclusiveSales(const sales::Observer& observer);

// The game's rules, for F1.
const HelpText& exclusiveSalesHelp();

}  // namespace tessaro
