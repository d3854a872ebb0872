#include "games/triangle/play.h"

#include <span>

#include "games/triangle/computer.h"
#include "games/triangle/layout.h"
#include "shell/shell.h"

namespace tessaro {

namespace triangle {
namespace {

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

constexpr LabelledBox kPassBox{{500, 166, 620, 192}, {544, 170}, N_("パス")};
constexpr LabelledBox kEndBox{{500, 216, 620, 242}, {520, 220}, N_("ゲーム終了")};
constexpr LabelledBox kTakeBackBox{{500, 266, 620, 292}, {528, 270}, N_("１手戻る")};


// The option screens take a click on a box's side borders but not on its top or bottom.
int waitForOption(std::span<const LabelledBox> boxes) {
    return waitForHit([boxes](int x, int y) { return optionHit(boxes, x, y); });
}

int chooseSize() {
    fillBox(150, 90, 620, 390, kBlack);
    drawText(208, 90, tr("盤面サイズはどれにしますか ?"), 1, 1, kYellow);
    drawLabelledBoxes(kSizeBoxes);
    drawText(256, 410, tr("Click Left Button"), 1, 1, kYellow);
    return waitForOption(kSizeBoxes);
}

Handicap chooseHandicap() {
    fillBox(150, 90, 620, 430, kBlack);
    drawText(224, 90, tr("ハンデはつけますか ?"), 1, 1, kYellow);
    drawLabelledBoxes(kHandicapBoxes);
    return static_cast<Handicap>(waitForOption(kHandicapBoxes));
}

int stateColour(int value) {
    switch (value) {
    case kBlueStone: return kBlue;
    case kRedStone: return kRed;
    case kBlueTerritory: return kCyan;
    case kRedTerritory: return kMagenta;
    default: return kGrey;
    }
}

// What a person's click on the board screen asks for.
struct HumanMove {
    enum Kind { End, Pass, TakeBack, Place } kind;
    Cell cell{};  // for Place
};

// One game on the board screen, from set-up to the result.
class Match {
public:
    Match(PlayerSetup setup, int k, Handicap handicap, const Observer& observer)
        : setup_(setup), k_(k), observer_(observer) {
        setUp(game_, k, handicap);
    }

    void play() {
        drawBoard();
        notify(Step::Start);
        while (freeCells(game_.board) > 0) {
            startTurn();
            if (isComputer(setup_, playerToMove(game_))) {
                computerMove();
                continue;
            }
            drawHumanPanel();
            const HumanMove move = waitForHumanMove();
            if (move.kind == HumanMove::End) break;
            if (move.kind == HumanMove::Pass) {
                pass(game_);
                notify(Step::Pass);
            } else if (move.kind == HumanMove::TakeBack) {
                undoTwoMoves(game_);
                show();
                notify(Step::TakeBack);
            } else {
                place(game_, move.cell);
                afterPlacement();
            }
        }
        showResult();
    }

private:
    void notify(Step step) {
        if (observer_) observer_(step, game_);
    }

    void drawBoard() {
        clearScreen();
        printAt(4, 0, kTextRed, tr("三 角 大 戦"));
        for (const Cell c : boardCells(game_.board.rows)) {
            const auto v = cellVertices(k_, c);
            drawPolygon(v, kWhite, kGrey);
        }
        snapshot_ = TriangleBoard{};
        snapshot_.rows = game_.board.rows;
        show();
    }

    // Repaints the cells that differ from the snapshot and prints both totals.
    void show() {
        for (const Cell c : boardCells(game_.board.rows)) {
            if (game_.board.at(c) == snapshot_.at(c)) continue;
            const Point p = paintPoint(k_, c);
            floodFill(p.x, p.y, stateColour(game_.board.at(c)), kWhite);
        }
        const Totals t = totals(game_.board);
        printTotals(5, 5, t.blue, t.red);
    }

    // The whole line, also where only the number changes, so that English may put the
    // number elsewhere in it.
    void printMoveNumber() {
        // TRANSLATORS: the move number, right-aligned in three places.
        printAt(45, 1, kTextYellow, message(tr("{1} 手目です"), {formatText("###", {game_.moveNumber})}));
    }

    void startTurn() {
        printMoveNumber();
        printSideToMove(53, 3, playerToMove(game_));
        snapshot_ = game_.board;
    }

    void computerMove() {
        const auto cell = chooseComputerCell(game_.board, playerToMove(game_), programRandom());
        if (!cell) {
            pass(game_);
            notify(Step::Pass);
            return;
        }
        place(game_, *cell);
        afterPlacement();
    }

    void afterPlacement() {
        show();
        printMoveNumber();
        notify(Step::Placement);
    }

    void drawHumanPanel() {
        drawText(440, 96, tr("打ちたいところで"), 1, 1, kYellow);
        drawText(440, 120, trc("board", "Click Left Button"), 1, 1, kYellow);
        drawLabelledBox(kPassBox);
        drawLabelledBox(kEndBox);
        if (game_.moveNumber >= 3) drawLabelledBox(kTakeBackBox);
    }

    // Clicks on nothing, on a stone or on the opponent's territory are ignored.
    HumanMove waitForHumanMove() {
        for (;;) {
            const Click c = waitForClick();
            if (kEndBox.box.strictlyContains(c.x, c.y)) return {HumanMove::End};
            if (kPassBox.box.strictlyContains(c.x, c.y)) return {HumanMove::Pass};
            // Still drawn after a take-back to move 1 or 2, but inactive there.
            if (game_.moveNumber > 2 && kTakeBackBox.box.strictlyContains(c.x, c.y))
                return {HumanMove::TakeBack};
            const auto hit = hitCell(k_, c.x, c.y);
            if (hit && isLegal(game_.board, playerToMove(game_), *hit)) return {HumanMove::Place, *hit};
        }
    }

    void showResult() {
        show();
        printAt(53, 3, kTextWhite, std::string(27, ' '));
        fillBox(440, 50, 630, 266, kBlack);
        fillBox(500, 266, 620, 292, kBlack);
        printAt(55, 3, kTextWhite, tr("ＧＡＭＥ終了"));
        const Totals t = totals(game_.board);
        printResult(55, 6, resultOf(t.blue, t.red));
        notify(Step::End);
        clearGame(game_);
    }

    TriangleGame game_;
    TriangleBoard snapshot_;
    PlayerSetup setup_;
    int k_;
    const Observer& observer_;
};

}  // namespace
}  // namespace triangle

void playTriangleWar() { playTriangleWar(triangle::Observer{}); }

void playTriangleWar(const triangle::Observer& observer) {
    using namespace triangle;
    do {
        clearScreen();
        drawText(230, 10, tr("三 角 大 戦"), 2, 2, kRed);
        const PlayerSetup setup = chooseWhoPlaysFirst();
        const int k = chooseSize();
        const Handicap handicap = chooseHandicap();
        Match(setup, k, handicap, observer).play();
    } while (askReplay() == Replay::Yes);
}

}  // namespace tessaro
