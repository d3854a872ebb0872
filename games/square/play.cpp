#include "games/square/play.h"

#include <optional>
#include <string>
#include <string_view>

#include "games/square/computer.h"

namespace tessaro {

namespace {

using namespace square;

// ---- Layout ---------------------------------------------------------------------------

constexpr int kGridLeft = 34, kGridTop = 57, kSquareWidth = 64, kSquareHeight = 72;
constexpr int kGridRight = kGridLeft + kSize * kSquareWidth, kGridBottom = kGridTop + kSize * kSquareHeight;

constexpr LabelledBox kTakeBack{{430, 176, 602, 202}, {490, 180}, N_("１手戻る")};
constexpr LabelledBox kPlusTen{{410, 150, 480, 200}, {421, 157}, "+10", 2, 2};
constexpr LabelledBox kBack{{410, 250, 480, 290}, {429, 261}, N_("戻る")};

// Digits 0-4 run down the left column of the panel, 5-9 down the right one.
Rect digitBox(int i) {
    const int x = 490 + 70 * (i / 5), y = 100 + 44 * (i % 5);
    return {x, y, x + 60, y + 46};
}

Rect marker(int row, int col) { return {64 * col + 1, 72 * row + 50, 64 * col + 4, 72 * row + 53}; }
Rect squareFill(int row, int col) { return {64 * col - 23, 72 * row - 4, 64 * col + 28, 72 * row + 30}; }

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// ---- Option screens -------------------------------------------------------------------

bool askHandicap() {
    fillBox(140, 80, 600, 400, kBlack);
    return askYesNoQuestion(254, tr("ハンデはつけますか ?"));
}

// The value a click on the handicap screen picks, or 0 outside it. The gap between the
// rows is split at y 234; right of the last boxes the formula gives 100 or 111.
int handicapValue(int x, int y) {
    if (x < 20 || x > 620 || y < 196 || y > 272) return 0;
    return 90 + (x - 17) / 60 + (y > 234 ? 11 : 0);
}

int chooseRedPoints() {
    fillBox(120, 162, 600, 300, kBlack);
    moveCursor(25, 19);
    printText({tr("（先手の持ち点は１００です）")});
    printAt(23, 8, kTextWhite, tr("後手の持ち点はいくつにしますか ?  "));
    for (int i = 0; i < 10; ++i) {
        drawClickBox(60 * i + 20, 196, 60 * i + 74, 222);
        drawText(60 * i + 20, 200, numberText(90 + i), 2, 1, kYellow);
        drawClickBox(60 * i + 20, 246, 60 * i + 74, 272);
        drawText(60 * i + 10, 250, numberText(101 + i), 2, 1, kYellow);
    }
    return waitForHit(handicapValue);
}

// ---- The game screen ------------------------------------------------------------------

void printWonLine(const SquareGame& g) {
    moveCursor(62, 21);
    setTextColour(kTextWhite);
    printFormatted("###@###", {g.wonSquares[kBlueSide], "     ", g.wonSquares[kRedSide]});
}

void printPointsLine(const SquareGame& g) {
    moveCursor(62, 23);
    setTextColour(kTextWhite);
    printFormatted("###@###", {g.pointsLeft[kBlueSide], "     ", g.pointsLeft[kRedSide]});
}

void drawGameScreen(const SquareGame& g) {
    clearScreen();
    printAt(3, 0, kTextRed, tr("四 角 大 戦"));
    for (int i = 0; i <= kSize; ++i) {
        drawLine(kGridLeft, kGridTop + kSquareHeight * i, kGridRight, kGridTop + kSquareHeight * i, kWhite);
        drawLine(kGridLeft + kSquareWidth * i, kGridTop, kGridLeft + kSquareWidth * i, kGridBottom, kWhite);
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

void drawTurnStart(const SquareGame& g) {
    printAt(53, 4, kTextWhite, blanks(27));
    printAt(53, 6, kTextWhite, blanks(27));
    // TRANSLATORS: the move number, right-aligned in three places.
    printAt(20, 1, kTextWhite, message(tr("{1} 手目です"), {formatText("###", {g.moveNumber})}));
    printSideToMove(42, 1, g.currentPlayer);
    fillBox(410, 40, 630, 340, kBlack);
}

void drawMarkers(const SquareGame& g, bool erase) {
    for (int r = 1; r <= kSize; ++r)
        for (int c = 1; c <= kSize; ++c)
            fillBox(marker(r, c), erase || squareOpen(g, g.currentPlayer, r, c) ? kBlack : kYellow);
}

void drawEntryPanel() {
    drawText(420, 40, tr("何ポイント投入しますか ? "), 1, 1, kWhite);
    for (int i = 0; i < 10; ++i) {
        drawClickBox(digitBox(i));
        drawText(486 + 70 * (i / 5), 105 + 44 * (i % 5), numberText(i), 3, 2, kYellow);
    }
    drawLabelledBox(kPlusTen);
    drawLabelledBox(kBack);
}

// ---- A person's turn --------------------------------------------------------------------

struct PersonInput {
    enum class Kind { Move, TakeBack, Back } kind;
    Move move{};
};

// The square: a click on an open square, or the take-back box from move 3 on.
PersonInput chooseSquare(const SquareGame& g) {
    drawMarkers(g, false);
    // TRANSLATORS: two lines of one prompt on the board screen: where will you play,
    // then click there.
    drawText(440, 86, tr("打ちたいところで"), 1, 1, kYellow);
    drawText(440, 118, trc("board", "Click Left Button"), 1, 1, kYellow);
    const bool takeBackOffered = g.moveNumber >= 3;
    if (takeBackOffered) drawLabelledBox(kTakeBack);
    for (;;) {
        const Click c = waitForClick();
        if (c.x < kGridLeft || c.y < kGridTop || c.y > kGridBottom) continue;
        if (c.x < kGridRight + 1) {
            const int col = (c.x - kGridLeft) / kSquareWidth + 1, row = (c.y - kGridTop) / kSquareHeight + 1;
            if (onBoard(row, col) && squareOpen(g, g.currentPlayer, row, col))
                return {PersonInput::Kind::Move, {row, col, 0}};
        } else if (takeBackOffered && kTakeBack.box.strictlyContains(c.x, c.y)) {
            return {PersonInput::Kind::TakeBack};
        }
    }
}

// The amount, on the point-entry panel: "+10" and digits add to a running total; a digit
// that leaves it out of range resets it, one within range completes the move.
PersonInput enterPoints(const SquareGame& g, int row, int col) {
    drawMarkers(g, true);
    fillBox(410, 40, 631, 340, kBlack);
    const int minimum = minimumInvestment(g, g.currentPlayer, row, col);
    // TRANSLATORS: the least the player can invest on the chosen square.
    printAt(53, 4, kTextYellow, message(tr("{1}以上必要"), {minimum}));
    drawEntryPanel();
    int total = 0;
    for (;;) {
        moveCursor(53, 6);
        printFormatted("@###", {tr("計 "), total});
        const Click c = waitForClick();
        if (c.x < 410 || c.y < 100 || c.y > 320) continue;
        if (c.x < 480 && c.y > 250 && c.y < 290) {
            fillBox(410, 56, 631, 340, kBlack);
            return {PersonInput::Kind::Back};
        }
        if (c.x < 480 && c.y > 150 && c.y < 200) {
            total += 10;
            continue;
        }
        for (int i = 0; i < 10; ++i) {
            if (!digitBox(i).strictlyContains(c.x, c.y)) continue;
            total += i;
            if (total >= minimum && total <= g.pointsLeft[g.currentPlayer])
                return {PersonInput::Kind::Move, {row, col, total}};
            total = 0;
            break;
        }
    }
}

PersonInput personTurn(const SquareGame& g) {
    const PersonInput square = chooseSquare(g);
    if (square.kind != PersonInput::Kind::Move) return square;
    return enterPoints(g, square.move.row, square.move.col);
}

// ---- The game ---------------------------------------------------------------------------

void makeMove(SquareGame& g, const Move& move) {
    invest(g, g.currentPlayer, move.row, move.col, move.amount);
    printPointsLine(g);
    fillBox(410, 40, 630, 322, kBlack);
}

void showPass() {
    printAt(53, 7, kTextGreen, tr("ＰＡＳＳ"));
    pause(80);
}

Replay endScreen(SquareGame& g) {
    printAt(40, 1, kTextWhite, blanks(36));
    printAt(50, 3, kTextWhite, blanks(28));
    printAt(50, 4, kTextWhite, blanks(28));
    printAt(49, 6, kTextWhite, blanks(28));
    fillBox(410, 40, 630, 340, kBlack);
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
    drawText(230, 10, tr("四 角 大 戦"), 2, 2, kRed);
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
            else makeMove(g, move);
        } else {
            const PersonInput input = personTurn(g);
            if (input.kind == PersonInput::Kind::Back) continue;
            if (input.kind == PersonInput::Kind::TakeBack) {
                fillBox(410, 48, 630, 322, kBlack);
                takeBack(g);
                drawSquares(g);
                printWonLine(g);
                printPointsLine(g);
                notify(Step::TakeBack);
                continue;
            }
            move = input.move;
            makeMove(g, move);
        }
        const bool over = endMove(g, move);
        drawSquares(g);
        printWonLine(g);
        notify(move.isPass() ? Step::Pass : Step::Move);
        if (over) return endScreen(g);
    }
}

}  // namespace

void playSquareWar(const square::Observer& observer) {
    while (playOneGame(observer) == Replay::Yes) {
    }
}

void playSquareWar() { playSquareWar(square::Observer{}); }

}  // namespace tessaro
