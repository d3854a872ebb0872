#include "games/noangle/play.h"

#include <string>
#include <string_view>

#include "games/noangle/computer.h"
#include "games/noangle/layout.h"

namespace tessaro {

namespace {

using namespace noangle;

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

// ---- Screens ----------------------------------------------------------------------------

// The player screen and, unless both sides are computers, the legal-move option.
void choosePlayers(NoAngleGame& game) {
    clearScreen();
    drawBoxLabel(kTitle);
    const PlayerSetup setup = chooseWhoPlaysFirst();
    game.computer = {isComputer(setup, kBlueSide), isComputer(setup, kRedSide)};
    game.showLegal = false;
    if (setup == PlayerSetup::ComputerComputer) return;
    fillBox(kLegalScreen, kBlack);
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
    drawText(kPromptAt.x, kPromptAt.y, tr("打ちたいところで"), 1, 1, kYellow);
    // TRANSLATORS: under "Where will you play?" on a person's turn, as in Square and Triangle
    // War: the click goes on the board, not in a box as on the option screens.
    drawText(kPromptClickAt.x, kPromptClickAt.y, trc("board", "Click Left Button"), 1, 1, kYellow);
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
    if (action.kind == Action::Kind::Move) clearTurnPanel(game.board);
    return action;
}

Action computerTurn(const Board& board) {
    if (auto cell = chooseComputerCell(board, board.side, programRandom())) return {Action::Kind::Move, *cell};
    return {Action::Kind::Pass};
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

// Carries out the action and returns the step it makes.
Step apply(NoAngleGame& game, const Action& action) {
    Board& board = game.board;
    game.cell = action.cell;
    switch (action.kind) {
        case Action::Kind::Move:
            executeMove(game, action.cell);
            return Step::Move;
        case Action::Kind::Pass:
            game.history[board.turn] = cellsOf(board);
            endTurn(board);
            return Step::Pass;
        case Action::Kind::Rotate:
            rotateBoard(board, action.direction);
            drawBoard(board);
            return Step::Rotate;
        case Action::Kind::TakeBack:
            takeBack(board, game.history);
            drawBoard(board);
            printCounts(board);
            return Step::TakeBack;
    }
    return Step::Pass;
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
            observe(apply(game, {Action::Kind::TakeBack}), game);
            continue;
        }
        printSideToMove(kTurnLineAt.x, kTurnLineAt.y, board.side);

        const Action action = game.computer[board.side] ? computerTurn(board) : personTurn(game);
        observe(apply(game, action), game);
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
