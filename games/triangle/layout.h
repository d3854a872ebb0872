#pragma once
// Where the board and the boxes sit on the canvas for size choice k, and what a click on
// them means. The hit tests are pure: the game as it stands and a click in, the click's
// meaning out; no drawing and no input.
#include <array>
#include <optional>

#include "games/triangle/rules.h"
#include "shell/shell.h"

namespace tessaro::triangle {

// ---- The option screens ---------------------------------------------------------------

// Each clears the screen below the title: the size screen down to its own "Click Left
// Button" at y 410; the handicap screen, which has none, further down to take that away.
constexpr Rect kSizeScreen{150, 90, 620, 390};
constexpr Rect kHandicapScreen{150, 90, 620, 430};

constexpr LabelledBox kSizeBoxes[] = {
    {{160, 132, 480, 174}, {228, 144}, N_("　３段　　　（９領域）")},
    {{160, 182, 480, 224}, {228, 194}, N_("　５段　　（２５領域）")},
    {{160, 232, 480, 274}, {228, 244}, N_("　７段　　（４９領域）")},
    {{160, 282, 480, 324}, {228, 294}, N_("　９段　　（８１領域）")},
    {{160, 332, 480, 374}, {228, 344}, N_("１１段　（１２１領域）")},
};

constexpr LabelledBox kHandicapBoxes[] = {
    {{160, 132, 480, 164}, {276, 139}, N_("後手に３つ")},
    {{160, 172, 480, 204}, {276, 179}, N_("後手に２つ")},
    {{160, 212, 480, 244}, {276, 219}, N_("後手に１つ")},
    {{160, 252, 480, 284}, {276, 259}, N_("なし")},
    {{160, 292, 480, 324}, {276, 299}, N_("先手に１つ")},
    {{160, 332, 480, 364}, {276, 339}, N_("先手に２つ")},
    {{160, 372, 480, 404}, {276, 379}, N_("先手に３つ")},
};

// The choice a click makes: the option screens take a click on a box's side borders but
// not on its top or bottom, nor between boxes.
std::optional<int> sizeChoiceAt(Click c);
std::optional<Handicap> handicapAt(Click c);

// ---- The board screen -----------------------------------------------------------------

// Top of the 36-pixel band of row r.
constexpr int rowTop(int k, int row) { return 160 + 36 * (row - k); }
constexpr int apexY(int k) { return 196 - 36 * k; }
constexpr int baseY(int k) { return 232 + 36 * k; }
constexpr int axisX(int col) { return 24 * col + 10; }

// The three corners of the cell's triangle.
std::array<Point, 3> cellVertices(int k, Cell c);
// Where the state colour is flood-filled from.
Point paintPoint(int k, Cell c);
// The point a click is measured against, for a cell or a missing cell past a row end.
Point referencePoint(int k, Cell c);

// The board cell under a click, or nullopt.
std::optional<Cell> hitCell(int k, Click c);

// A person's turn: the prompt's two lines and three boxes right of the board. They stay
// drawn until the end of the game, the take-back box also when a take-back goes back
// below move 3.
constexpr Point kPromptAt{440, 96}, kPromptClickAt{440, 120};
constexpr LabelledBox kPassBox{{500, 166, 620, 192}, {544, 170}, N_("パス")};
constexpr LabelledBox kEndBox{{500, 216, 620, 242}, {520, 220}, N_("ゲーム終了")};
constexpr LabelledBox kTakeBackBox{{500, 266, 620, 292}, {528, 270}, N_("１手戻る")};
// Cleared at the end of the game: the prompt and the pass and end boxes; the take-back
// box, below it, is cleared on its own.
constexpr Rect kPromptArea{440, 50, 630, 266};

// Text cells of the turn line: whose turn it is, later "ＧＡＭＥ終了".
constexpr int kTurnCol = 53, kTurnRow = 3, kTurnCells = 27;

// What a person's click on the board screen asks for.
struct Action {
    enum class Kind { End, Pass, TakeBack, Place } kind;
    Cell cell{};  // for Place
    bool operator==(const Action&) const = default;
};
// Tested in this order: the end box, the pass box, the take-back box from move 3 on (drawn
// but idle below it), then a board cell legal for the player to move. A click on nothing,
// on a stone or on the opponent's territory means nothing.
std::optional<Action> actionAt(const TriangleGame& g, Click c);

}  // namespace tessaro::triangle
