#include "games/noangle/play.h"

#include <string>
#include <string_view>

#include "games/noangle/computer.h"

namespace tessaro {

namespace {

using namespace noangle;

// ---- Geometry -------------------------------------------------------------------------

int stoneX(int col) { return 32 * col + 56; }
int stoneY(int row) { return 36 * row + 63; }
constexpr int kStoneRadius = 14;

Rect cellInterior(int row, int col) { return {32 * col + 41, 36 * row + 46, 32 * col + 71, 36 * row + 80}; }
Point markAt(int row, int col) { return {32 * col + 49, 36 * row + 54}; }
Rect markErase(int row, int col) { return {32 * col + 49, 36 * row + 54, 32 * col + 65, 36 * row + 72}; }

// The board proper: grid lines x 72-328, y 81-369.
constexpr int kBoardLeft = 72, kBoardTop = 81, kBoardRight = 328, kBoardBottom = 369;
constexpr int kSquareWidth = 32, kSquareHeight = 36;  // a board cell on the canvas
// Where a click reaches a cell: the top and left grid lines belong to row 1 and column 1,
// the bottom and right ones to no cell (read as cells they would wrap round to row 1 and
// column 1).
constexpr Rect kBoardBand{kBoardLeft, kBoardTop, kBoardRight - 1, kBoardBottom - 1};

// Margin cells are addressed by wrapped-grid index 4-19; the ones next to the board are
// drawn smaller (12 x 13 pitch) than the ones that line up with its rows and columns.
int marginX(int j) { return j < 8 ? 12 * (j - 7) + 60 : j < 16 ? 32 * (j - 7) + 52 : 12 * (j - 7) + 222; }
int marginY(int i) { return i < 8 ? 13 * (i - 7) + 68 : i < 16 ? 36 * (i - 7) + 58 : 13 * (i - 7) + 255; }
bool isCentral(int t) { return t >= 8 && t <= 15; }
bool isMargin(int i, int j) { return !(isCentral(i) && isCentral(j)); }
constexpr int kMarginFirst = 4, kMarginLast = 19;
constexpr int kMarginFrame = 10;       // a margin cell's frame, from its corner
constexpr int kMarginStoneRadius = 4;  // centred 5 pixels in from the corner

// The right-hand panel, drawn afresh every turn. The end screen clears it one row lower
// (to y 343); nothing is ever drawn on that row, so the two clear the same picture.
constexpr Rect kTurnPanel{428, 70, 630, 342};
constexpr Rect kEndPanel{428, 70, 630, 343};

// Text cells on the right: the turn number, the turn line (whose turn it is), the counts,
// and the end screen's "ＧＡＭＥ終了" and result.
constexpr Point kTurnNumberAt{55, 1}, kTurnLineAt{53, 3}, kCountsAt{55, 20};
constexpr Point kGameOverAt{55, 4}, kResultAt{55, 7};
// A turn blanks 24 cells of the turn line before it writes it; the end screen blanks 27
// from the same cell; nothing is ever printed in the three more, so both clear the line.
constexpr int kTurnLineBlanks = 24, kEndTurnLineBlanks = 27;
// What a take-back from the end screen blanks of "ＧＡＭＥ終了" and the result line.
constexpr int kEndTextBlanks = 25;

// The title's own area, as a box that is never drawn: English keeps to it by the box label
// rule, narrower where the name is longer.
constexpr LabelledBox kTitle{{228, 16, 407, 55}, {230, 18}, N_("無 角 大 戦"), 2, 2, kRed};

// TRANSLATORS: the answers to "着手可能個所の表示" (show the legal cells?).
constexpr LabelledBox kLegalOn{{220, 170, 304, 226}, {230, 180}, N_("する"), 2, 2};
constexpr LabelledBox kLegalOff{{360, 179, 428, 217}, {370, 189}, N_("しない")};

constexpr LabelledBox kPassBox{{430, 146, 602, 172}, {500, 150}, N_("パス")};
// TRANSLATORS: the boxes that shift the view of the board one cell up, down, right, left.
constexpr LabelledBox kRotateBoxes[4] = {
    {{490, 186, 542, 242}, {500, 196}, N_("上"), 2, 2},
    {{490, 246, 542, 302}, {500, 256}, N_("下"), 2, 2},
    {{550, 216, 602, 272}, {560, 226}, N_("右"), 2, 2},
    {{430, 216, 482, 272}, {440, 226}, N_("左"), 2, 2},
};
constexpr Direction kRotateDirections[4] = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};
constexpr LabelledBox kTakeBackBox{{430, 316, 602, 342}, {490, 320}, N_("１手戻る")};


// The rows that answer on the right, unlike the rotation boxes, take a click over a span
// of x with both ends included, but only strictly between their box's top and bottom.
constexpr Rect rowBand(const Rect& box, int x1, int x2) { return {x1, box.y1 + 1, x2, box.y2 - 1}; }
// On a turn "パス" and "１手戻る" answer over their boxes' whole width, borders included.
constexpr Rect kPassBand = rowBand(kPassBox.box, 430, 602);
constexpr Rect kTakeBackBand = rowBand(kTakeBackBox.box, 430, 602);
// The end screen's replay question, with "１手戻る" under its boxes. It answers from x 470
// to 602 only: YES and NO to the right of their boxes too, and "１手戻る" not over its left
// part (x 430-469).
constexpr LabelledBox kReplayYesBox{{470, 212, 558, 246}, {490, 220}, N_("ＹＥＳ")};
constexpr LabelledBox kReplayNoBox{{470, 252, 558, 286}, {498, 260}, N_("ＮＯ")};
constexpr ReplayQuestion kReplay{{460, 180}, kReplayYesBox, kReplayNoBox, rowBand(kReplayYesBox.box, 470, 602),
                                 rowBand(kReplayNoBox.box, 470, 602)};
constexpr Rect kEndTakeBackBand = rowBand(kTakeBackBox.box, 470, 602);

// ---- Drawing ----------------------------------------------------------------------------

int stoneColour(int v) { return v == kBlueStone ? kBlue : kRed; }

void drawBoard(const Board& board) {
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            const int v = board.at(r, c);
            if (v == kEmpty) fillBox(cellInterior(r, c), kBlack);
            else drawDisc(stoneX(c), stoneY(r), kStoneRadius, stoneColour(v));
        }
    }
    for (int i = kMarginFirst; i <= kMarginLast; ++i) {
        for (int j = kMarginFirst; j <= kMarginLast; ++j) {
            if (!isMargin(i, j)) continue;
            const int x = marginX(j), y = marginY(i), v = board.grid[i][j];
            if (v == kEmpty) fillBox(x + 1, y + 1, x + kMarginFrame - 1, y + kMarginFrame - 1, kBlack);
            else drawDisc(x + kMarginFrame / 2, y + kMarginFrame / 2, kMarginStoneRadius, stoneColour(v));
        }
    }
}

void drawGrid() {
    for (int i = 0; i <= kSize; ++i) {
        drawLine(kBoardLeft, kSquareHeight * i + kBoardTop, kBoardRight, kSquareHeight * i + kBoardTop, kWhite);
        drawLine(kSquareWidth * i + kBoardLeft, kBoardTop, kSquareWidth * i + kBoardLeft, kBoardBottom, kWhite);
    }
    for (int i = kMarginFirst; i <= kMarginLast; ++i) {
        for (int j = kMarginFirst; j <= kMarginLast; ++j) {
            if (!isMargin(i, j)) continue;
            const int x = marginX(j), y = marginY(i);
            drawBox(x, y, x + kMarginFrame, y + kMarginFrame, kWhite);
        }
    }
}

Counts printCounts(const Board& board) {
    const Counts n = countStones(board);
    printTotals(kCountsAt.x, kCountsAt.y, n.blue, n.red);
    return n;
}

}  // namespace

// ---- Hit tests --------------------------------------------------------------------------

namespace noangle {

std::optional<Action> actionAt(const NoAngleGame& game, Click click) {
    const Board& board = game.board;
    const int x = click.x, y = click.y;
    if (kBoardBand.contains(x, y)) {
        const Cell cell{(y - kBoardTop) / kSquareHeight + 1, (x - kBoardLeft) / kSquareWidth + 1};
        if (flipCount(board, board.side, cell.row, cell.col) == 0) return std::nullopt;
        return Action{Step::Move, cell};
    }
    for (int i = 0; i < 4; ++i)
        if (kRotateBoxes[i].box.strictlyContains(x, y)) return Action{Step::Rotate, {}, kRotateDirections[i]};
    if (canTakeBack(board) && kTakeBackBand.contains(x, y)) return Action{Step::TakeBack};
    if (kPassBand.contains(x, y) && !hasMove(board, board.side)) return Action{Step::Pass};
    return std::nullopt;
}

std::optional<EndChoice> endChoiceAt(Click click) {
    if (kEndTakeBackBand.contains(click.x, click.y)) return EndChoice::TakeBack;
    if (const std::optional<Replay> answer = replayHit(kReplay, click))
        return *answer == Replay::Yes ? EndChoice::Yes : EndChoice::No;
    return std::nullopt;
}

}  // namespace noangle

namespace {

// ---- Screens ----------------------------------------------------------------------------

// The player screen and, unless both sides are computers, the legal-move option.
void choosePlayers(NoAngleGame& game) {
    clearScreen();
    drawBoxLabel(kTitle);
    game.setup = chooseWhoPlaysFirst();
    game.showLegal = false;
    if (game.setup == PlayerSetup::ComputerComputer) return;
    fillBox(150, 90, 600, 384, kBlack);
    drawText(256, 120, tr("着手可能個所の表示"), 1, 1, kYellow);
    drawText(256, 264, tr("Click Left Button"), 1, 1, kYellow);
    game.showLegal = askYesNo(kLegalOn, kLegalOff);
}

void drawBoardScreen(const Board& board) {
    clearScreen();
    printAt(4, 0, kTextRed, tr("無 角 大 戦"));
    drawBoard(board);
    drawGrid();
}

// "※" on the legal cells; black on the other empty cells wipes the marks of earlier turns.
void drawLegalMarks(const Board& board) {
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            if (board.at(r, c) != kEmpty) continue;
            const Point at = markAt(r, c);
            drawText(at.x, at.y, "※", 1, 1, flipCount(board, board.side, r, c) > 0 ? kGreen : kBlack);
        }
    }
}

// The right-hand panel of a person's turn: the prompt and the boxes this turn offers.
void drawTurnPanel(const NoAngleGame& game) {
    const Board& board = game.board;
    fillBox(kTurnPanel, kBlack);
    if (game.showLegal) drawLegalMarks(board);
    // TRANSLATORS: the first of two lines; "Click Left Button" is the second.
    drawText(440, 96, tr("打ちたいところで"), 1, 1, kYellow);
    // TRANSLATORS: under "Where will you play?" on a person's turn, as in Square and Triangle
    // War: the click goes on the board, not in a box as on the option screens.
    drawText(440, 120, trc("board", "Click Left Button"), 1, 1, kYellow);
    if (!hasMove(board, board.side)) drawLabelledBox(kPassBox);
    drawLabelledBoxes(kRotateBoxes);
    if (canTakeBack(board)) drawLabelledBox(kTakeBackBox);
}

// Before a person's stone goes down: the panel and every mark go.
void clearTurnPanel(const Board& board) {
    fillBox(kTurnPanel, kBlack);
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            if (board.at(r, c) == kEmpty) fillBox(markErase(r, c), kBlack);
}

Action personTurn(const NoAngleGame& game) {
    drawTurnPanel(game);
    const Action action = *waitForHit(actionAt, game);
    if (action.kind == Step::Move) clearTurnPanel(game.board);
    return action;
}

Action computerTurn(const Board& board) {
    if (auto cell = chooseComputerCell(board, board.side, programRandom())) return {Step::Move, *cell};
    return {Step::Pass};
}

// The highlight disc, a pause, the move, the redrawn board, and a pause again.
void executeMove(NoAngleGame& game, Cell cell) {
    Board& board = game.board;
    drawDisc(stoneX(cell.col), stoneY(cell.row), kStoneRadius, board.side == kBlueSide ? kCyan : kMagenta);
    pause(30);
    game.history[board.turn] = cellsOf(board);
    playMove(board, board.side, cell.row, cell.col);
    drawBoard(board);
    printCounts(board);
    endTurn(board);
    pause(30);
}

void apply(NoAngleGame& game, const Action& action) {
    Board& board = game.board;
    switch (action.kind) {
        case Step::Move:
            executeMove(game, action.cell);
            break;
        case Step::Pass:
            game.history[board.turn] = cellsOf(board);
            endTurn(board);
            break;
        case Step::Rotate:
            rotateBoard(board, action.direction);
            drawBoard(board);
            break;
        case Step::TakeBack:
            takeBack(board, game.history);
            drawBoard(board);
            printCounts(board);
            break;
        case Step::NewGame:
        case Step::Left:
            break;
    }
    game.cell = action.cell;
}

void printTurnNumber(int turn) {
    moveCursor(kTurnNumberAt.x, kTurnNumberAt.y);
    setTextColour(kTextYellow);
    // TRANSLATORS: {1} is the turn number in three places ("  1" .. " 60").
    printText({message(tr("{1} 手目です"), {formatText("###", {turn})})});
}

void clearTurnLine(int blanks) { printBlanks(kTurnLineAt.x, kTurnLineAt.y, blanks, kTextWhite); }

EndChoice endScreen(Counts n) {
    fillBox(kEndPanel, kBlack);
    clearTurnLine(kEndTurnLineBlanks);
    printAt(kGameOverAt.x, kGameOverAt.y, kTextWhite, tr("ＧＡＭＥ終了"));
    const Winner w = winner(n.blue, n.red);
    printResult(kResultAt.x, kResultAt.y,
                w == Winner::Draw ? Result::Draw : w == Winner::Red ? Result::RedWins : Result::BlueWins);
    drawReplayQuestion(kReplay);
    drawLabelledBox(kTakeBackBox);
    const EndChoice choice = *waitForHit(endChoiceAt);
    if (choice == EndChoice::TakeBack) {
        // Only the result texts go; the turn text above them stays.
        printBlanks(kGameOverAt.x, kGameOverAt.y, kEndTextBlanks, kTextWhite);
        printBlanks(kResultAt.x, kResultAt.y, kEndTextBlanks, kTextWhite);
        fillBox(kEndPanel, kBlack);
    }
    return choice;
}

// From the board screen to the answer of the replay question.
Replay playGame(NoAngleGame& game, const Observer& observe) {
    Board& board = game.board;
    board = newBoard();
    game.history = {};
    drawBoardScreen(board);
    observe(Step::NewGame, game);
    for (;;) {
        Counts n;
        bool over = board.turn > kLastTurn;
        if (over) {
            n = printCounts(board);
        } else {
            printTurnNumber(board.turn);
            clearTurnLine(kTurnLineBlanks);
            n = printCounts(board);
            over = n.blue == 0 || n.red == 0;
        }
        if (over) {
            const EndChoice choice = endScreen(n);
            if (choice != EndChoice::TakeBack) return choice == EndChoice::Yes ? Replay::Yes : Replay::No;
            apply(game, {Step::TakeBack});
            observe(Step::TakeBack, game);
            continue;
        }
        printSideToMove(kTurnLineAt.x, kTurnLineAt.y, board.side);

        const Action action = isComputer(game.setup, board.side) ? computerTurn(board) : personTurn(game);
        apply(game, action);
        observe(action.kind, game);
    }
}

}  // namespace

void playNoAngleWar() { playNoAngleWar(Observer{}); }

void playNoAngleWar(const Observer& observer) {
    const Observer observe = observer ? observer : Observer([](Step, const NoAngleGame&) {});
    playUntilDeclined([&] {
        NoAngleGame game;
        choosePlayers(game);
        const Replay answer = playGame(game, observe);
        // Emptied, so that whatever comes next starts from the four stones.
        game.board = Board{};
        game.history = {};
        observe(Step::Left, game);
        return answer;
    });
}

}  // namespace tessaro
