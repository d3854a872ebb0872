#include "games/square/play.h"

#include <optional>
#include <string>
#include <string_view>

#include "games/square/computer.h"
#include "games/square/layout.h"

namespace tessaro {

namespace {

using namespace square;

// ---- Option screens -------------------------------------------------------------------

bool askHandicap() {
    fillBox(kHandicapQuestionClear, kBlack);
    return askYesNoQuestion(254, tr("ハンデはつけますか ?"));
}

int chooseRedPoints() {
    fillBox(kRedPointsClear, kBlack);
    moveCursor(25, 19);
    printText({tr("（先手の持ち点は１００です）")});
    printAt(23, 8, kTextWhite, tr("後手の持ち点はいくつにしますか ?  "));
    for (int i = 0; i < 10; ++i) {
        for (const bool lower : {false, true}) {
            drawClickBox(handicapBox(i, lower));
            const Point at = handicapLabel(i, lower);
            drawText(at.x, at.y, numberText(lower ? 101 + i : 90 + i), 2, 1, kYellow);
        }
    }
    return *waitForHit(handicapValueAt);
}

// ---- The game screen ------------------------------------------------------------------

// BLUE's and RED's figures under their names in the legend, three places each.
void printLegendLine(int row, const std::array<int, 2>& values) {
    moveCursor(62, row);
    setTextColour(kTextWhite);
    printFormatted("###@###", {values[kBlueSide], "     ", values[kRedSide]});
}
void printWonLine(const SquareGame& g) { printLegendLine(21, g.wonSquares); }
void printPointsLine(const SquareGame& g) { printLegendLine(23, g.pointsLeft); }

void drawGameScreen(const SquareGame& g) {
    clearScreen();
    printAt(3, 0, kTextRed, tr("四 角 大 戦"));
    for (int i = 0; i <= kSize; ++i) {
        const int y = kGridTop + kSquareHeight * i, x = kGridLeft + kSquareWidth * i;
        drawLine(kGrid.x1, y, kGrid.x2, y, kWhite);
        drawLine(x, kGrid.y1, x, kGrid.y2, kWhite);
    }
    printAt(59, 19, kTextCyan, tr("ＢＬＵＥ"));
    printAt(69, 19, kTextMagenta, tr("ＲＥＤ"));
    printAt(49, 21, kTextYellow, tr("獲得領域"));
    printWonLine(g);
    printAt(49, 23, kTextYellow, tr("持ち点残"));
    printPointsLine(g);
}

// Both influences on every square, and its fill in the holder's colour.
void drawSquares(const SquareGame& g) {
    for (int r = 1; r <= kSize; ++r) {
        for (int c = 1; c <= kSize; ++c) {
            moveCursor(8 * c - 2, 4 * r + 2);
            setTextColour(kTextCyan);
            printFormatted("##", {g.influence[kBlueSide][r][c]});
            moveCursor(8 * c + 1, 4 * r + 2);
            setTextColour(kTextMagenta);
            printFormatted("##", {g.influence[kRedSide][r][c]});
            const int h = holder(g.influence, r, c);
            fillBox(squareFill(r, c), h == kBlueSide ? kCyan : h == kRedSide ? kMagenta : kBlack);
        }
    }
}

// The squares and the won squares after a move, a pass or a take-back.
void drawStanding(const SquareGame& g) {
    drawSquares(g);
    printWonLine(g);
}

void clearPrompt() {
    printBlanks(kPromptCol, kMinimumRow, kPromptCells, kTextWhite);
    printBlanks(kPromptCol, kTotalRow, kPromptCells, kTextWhite);
}

void drawTurnStart(const SquareGame& g) {
    clearPrompt();
    // TRANSLATORS: the move number, right-aligned in three places.
    printAt(20, 1, kTextWhite, message(tr("{1} 手目です"), {formatText("###", {g.moveNumber})}));
    printSideToMove(42, 1, g.currentPlayer);
    fillBox(kPanel, kBlack);
}

void drawMarkers(const SquareGame& g, bool erase) {
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            fillBox(marker(r, c), erase || squareOpen(g, g.currentPlayer, r, c) ? kBlack : kYellow);
}

// The markers, "where will you play" and, from move 3 on, the take-back box.
void drawSquarePrompt(const SquareGame& g) {
    drawMarkers(g, false);
    // TRANSLATORS: two lines of one prompt on the board screen: where will you play,
    // then click there.
    drawText(kPromptAt.x, kPromptAt.y, tr("打ちたいところで"), 1, 1, kYellow);
    // TRANSLATORS: the click goes on the board, not in a box as on the option screens.
    drawText(kPromptClickAt.x, kPromptClickAt.y, trc("board", "Click Left Button"), 1, 1, kYellow);
    if (g.moveNumber >= 3) drawLabelledBox(kTakeBack);
}

// The markers erased, the least amount and the point entry's boxes.
void drawEntryPanel(const SquareGame& g, int minimum) {
    drawMarkers(g, true);
    fillBox(kEntryOpenClear, kBlack);
    // TRANSLATORS: the least the player can invest on the chosen square.
    printAt(kPromptCol, kMinimumRow, kTextYellow, message(tr("{1}以上必要"), {minimum}));
    drawText(420, 40, tr("何ポイント投入しますか ? "), 1, 1, kWhite);
    for (int i = 0; i < 10; ++i) {
        drawClickBox(digitBox(i));
        const Point at = digitLabel(i);
        drawText(at.x, at.y, numberText(i), 3, 2, kYellow);
    }
    drawLabelledBox(kPlusTen);
    drawLabelledBox(kBack);
}

void printTotal(int total) {
    moveCursor(kPromptCol, kTotalRow);
    printFormatted("@###", {tr("計 "), total});
}

// ---- A person's turn --------------------------------------------------------------------

// What a person's turn comes to: a move, a take-back, or "戻る" from the point entry.
struct PersonTurn {
    enum class Kind { Move, TakeBack, Back } kind;
    Move move{};
};

// The amount, on the point entry: "+10" and digits add to a running total; a digit that
// leaves it out of range resets it, one within range completes the move.
PersonTurn enterPoints(const SquareGame& g, int row, int col) {
    const int minimum = minimumInvestment(g, g.currentPlayer, row, col);
    drawEntryPanel(g, minimum);
    int total = 0;
    for (;;) {
        printTotal(total);
        const EntryAction action = *waitForHit(entryActionAt);
        switch (action.kind) {
        case EntryAction::Kind::Back:
            fillBox(kEntryBackClear, kBlack);
            return {PersonTurn::Kind::Back};
        case EntryAction::Kind::PlusTen:
            total += 10;  // not checked until the next digit
            break;
        case EntryAction::Kind::Digit:
            total += action.digit;
            if (total >= minimum && total <= g.pointsLeft[g.currentPlayer])
                return {PersonTurn::Kind::Move, {row, col, total}};
            total = 0;
            break;
        }
    }
}

PersonTurn personTurn(const SquareGame& g) {
    drawSquarePrompt(g);
    const BoardAction action = *waitForHit(boardActionAt, g);
    if (action.kind == BoardAction::Kind::TakeBack) return {PersonTurn::Kind::TakeBack};
    return enterPoints(g, action.row, action.col);
}

// ---- The game ---------------------------------------------------------------------------

void showPass() {
    printAt(kPromptCol, kPassRow, kTextGreen, tr("ＰＡＳＳ"));
    pause(80);
}

Replay endScreen(SquareGame& g) {
    printBlanks(40, 1, 36, kTextWhite);  // whose turn it was
    printBlanks(50, 3, 28, kTextWhite);
    printBlanks(50, 4, 28, kTextWhite);
    printBlanks(49, 6, 28, kTextWhite);
    fillBox(kPanel, kBlack);
    printAt(55, 3, kTextWhite, tr("ＧＡＭＥ終了"));
    drawSquares(g);
    printResult(55, 5, resultOf(g.wonSquares[kBlueSide], g.wonSquares[kRedSide]));
    g.influence = {};
    g.wonSquares = {0, 0};
    drawText(450, 270, tr("Click Left Button"), 1, 1, kYellow);
    return askReplay();
}

Replay playOneGame(const Observer& observer) {
    clearScreen();
    drawOptionTitle(tr("四 角 大 戦"));
    const PlayerSetup setup = chooseWhoPlaysFirst();
    const int redPoints = askHandicap() ? chooseRedPoints() : kStartingPoints;
    SquareGame g = newGame(redPoints);
    drawGameScreen(g);
    auto notify = [&](Step step) {
        if (observer) observer(step, g);
    };
    for (;;) {
        drawTurnStart(g);
        Move move;  // a pass unless a move is made
        if (outOfPoints(g, g.currentPlayer)) {
            showPass();
        } else if (isComputer(setup, g.currentPlayer)) {
            move = chooseMove(g, programRandom());
            if (move.isPass()) showPass();
        } else {
            const PersonTurn turn = personTurn(g);
            if (turn.kind == PersonTurn::Kind::Back) continue;
            if (turn.kind == PersonTurn::Kind::TakeBack) {
                fillBox(kTakeBackClear, kBlack);
                takeBack(g);
                drawStanding(g);
                printPointsLine(g);
                notify(Step::TakeBack);
                continue;
            }
            move = turn.move;
        }
        const bool over = playMove(g, move);
        if (!move.isPass()) {
            printPointsLine(g);
            fillBox(kAfterMoveClear, kBlack);
        }
        drawStanding(g);
        notify(move.isPass() ? Step::Pass : Step::Move);
        if (over) return endScreen(g);
    }
}

}  // namespace

void playSquareWar(const square::Observer& observer) {
    playUntilDeclined([&] { return playOneGame(observer); });
}

void playSquareWar() { playSquareWar(square::Observer{}); }

}  // namespace tessaro
