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

// Margin cells are addressed by wrapped-grid index 4-19; the ones next to the board are
// drawn smaller (12 x 13 pitch) than the ones that line up with its rows and columns.
int marginX(int j) { return j < 8 ? 12 * (j - 7) + 60 : j < 16 ? 32 * (j - 7) + 52 : 12 * (j - 7) + 222; }
int marginY(int i) { return i < 8 ? 13 * (i - 7) + 68 : i < 16 ? 36 * (i - 7) + 58 : 13 * (i - 7) + 255; }
bool isCentral(int t) { return t >= 8 && t <= 15; }
bool isMargin(int i, int j) { return !(isCentral(i) && isCentral(j)); }
constexpr int kMarginFirst = 4, kMarginLast = 19;

constexpr Rect kPanel{428, 70, 630, 342};
constexpr Rect kEndPanel{428, 70, 630, 343};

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

constexpr LabelledBox kEndBoxes[3] = {
    {{470, 212, 558, 246}, {490, 220}, N_("ＹＥＳ")},
    {{470, 252, 558, 286}, {498, 260}, N_("ＮＯ")},
    kTakeBackBox,
};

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
            if (v == kEmpty) fillBox(x + 1, y + 1, x + 9, y + 9, kBlack);
            else drawDisc(x + 5, y + 5, 4, stoneColour(v));
        }
    }
}

void drawGrid() {
    for (int i = 0; i <= kSize; ++i) {
        drawLine(kBoardLeft, 36 * i + kBoardTop, kBoardRight, 36 * i + kBoardTop, kWhite);
        drawLine(32 * i + kBoardLeft, kBoardTop, 32 * i + kBoardLeft, kBoardBottom, kWhite);
    }
    for (int i = kMarginFirst; i <= kMarginLast; ++i) {
        for (int j = kMarginFirst; j <= kMarginLast; ++j) {
            if (!isMargin(i, j)) continue;
            const int x = marginX(j), y = marginY(i);
            drawBox(x, y, x + 10, y + 10, kWhite);
        }
    }
}

Counts printCounts(const Board& board) {
    const Counts n = countStones(board);
    printTotals(55, 20, n.blue, n.red);
    return n;
}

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

// What a side does with its turn: the record between the hit test and the rule.
struct Action {
    Step kind = Step::Pass;  // Move, Pass, Rotate or TakeBack
    Cell cell{};
    Direction direction = Direction::Up;
};

Action personTurn(const NoAngleGame& game) {
    const Board& board = game.board;
    fillBox(kPanel, kBlack);
    bool canMove = false;
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            if (board.at(r, c) != kEmpty) continue;
            const bool legal = flipCount(board, board.side, r, c) > 0;
            canMove = canMove || legal;
            if (game.showLegal) {
                const Point at = markAt(r, c);
                // Black on the others wipes the marks of earlier turns.
                drawText(at.x, at.y, "※", 1, 1, legal ? kGreen : kBlack);
            }
        }
    }
    // TRANSLATORS: the first of two lines; "Click Left Button" is the second.
    drawText(440, 96, tr("打ちたいところで"), 1, 1, kYellow);
    drawText(440, 120, tr("Click Left Button"), 1, 1, kYellow);
    if (!canMove) drawLabelledBox(kPassBox);
    drawLabelledBoxes(kRotateBoxes);
    const bool mayTakeBack = board.turn >= 3;
    if (mayTakeBack) drawLabelledBox(kTakeBackBox);

    for (;;) {
        const Click click = waitForClick();
        const int x = click.x, y = click.y;
        if (x < kBoardLeft || x > 602 || y < kBoardTop || y > kBoardBottom - 1) continue;
        if (x < kBoardRight) {
            const Cell cell{(y - kBoardTop) / 36 + 1, (x - kBoardLeft) / 32 + 1};
            if (flipCount(board, board.side, cell.row, cell.col) == 0) continue;
            fillBox(kPanel, kBlack);
            for (int r = 1; r <= kSize; ++r)
                for (int c = 1; c <= kSize; ++c)
                    if (board.at(r, c) == kEmpty) fillBox(markErase(r, c), kBlack);
            return {Step::Move, cell};
        }
        if (x < 430) continue;
        for (int i = 0; i < 4; ++i)
            if (kRotateBoxes[i].box.strictlyContains(x, y)) return {Step::Rotate, {}, kRotateDirections[i]};
        if (mayTakeBack && y > 316 && y < 342) return {Step::TakeBack};
        if (!canMove && y > 146 && y < 172) return {Step::Pass};
    }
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

enum class EndChoice { TakeBack, Yes, No };

EndChoice endScreen(Counts n) {
    fillBox(kEndPanel, kBlack);
    printAt(53, 3, kTextWhite, std::string(27, ' '));
    printAt(55, 4, kTextWhite, tr("ＧＡＭＥ終了"));
    const Winner w = winner(n.blue, n.red);
    printResult(55, 7, w == Winner::Draw ? Result::Draw : w == Winner::Red ? Result::RedWins : Result::BlueWins);
    drawText(460, 180, tr("ＲＥＰＬＡＹ ？"), 1, 1, kGreen);
    drawLabelledBoxes(kEndBoxes);
    for (;;) {
        const Click click = waitForClick();
        if (click.x < 470 || click.x > 602) continue;
        if (click.y > 316 && click.y < 342) {
            // Only the result texts go; the turn text above them stays.
            printAt(55, 4, kTextWhite, std::string(25, ' '));
            printAt(55, 7, kTextWhite, std::string(25, ' '));
            fillBox(kEndPanel, kBlack);
            return EndChoice::TakeBack;
        }
        if (click.y > 212 && click.y < 246) return EndChoice::Yes;
        if (click.y > 252 && click.y < 286) return EndChoice::No;
    }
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
            moveCursor(55, 1);
            setTextColour(kTextYellow);
            // TRANSLATORS: {1} is the turn number in three places ("  1" .. " 60").
            printText({message(tr("{1} 手目です"), {formatText("###", {board.turn})})});
            printAt(53, 3, kTextWhite, std::string(24, ' '));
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
        printSideToMove(53, 3, board.side);

        const Action action = isComputer(game.setup, board.side) ? computerTurn(board) : personTurn(game);
        apply(game, action);
        observe(action.kind, game);
    }
}

}  // namespace

void playNoAngleWar() { playNoAngleWar(Observer{}); }

void playNoAngleWar(const Observer& observer) {
    const Observer observe = observer ? observer : Observer([](Step, const NoAngleGame&) {});
    for (;;) {
        NoAngleGame game;
        choosePlayers(game);
        const Replay answer = playGame(game, observe);
        // Emptied, so that whatever comes next starts from the four stones.
        game.board = Board{};
        game.history = {};
        observe(Step::Left, game);
        if (answer == Replay::No) return;
    }
}

}  // namespace tessaro
