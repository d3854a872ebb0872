/*
 * Runs the option screens, then one Match per game, then the replay question. Match::play loops
 * while a cell without a stone remains: startTurn keeps a snapshot of the board, a computer or a
 * person changes the game, and show repaints only what differs from that snapshot. Ending early
 * and filling the board both lead to showResult. Changes to the board are drawn before the
 * observer hears of them.
 */
#include "games/triangle/play.h"

#include "games/triangle/computer.h"
#include "games/triangle/layout.h"
#include "shell/shell.h"

namespace tessaro {

namespace triangle {
namespace {

int chooseSize() {
    fillBox(kSizeScreen, kBlack);
    drawHeading(208, 90, N_("盤面サイズはどれにしますか ?"), kYellow);
    drawLabelledBoxes(kSizeBoxes);
    drawText(256, 410, tr("Click Left Button"), 1, 1, kYellow);
    return *waitForHit(sizeChoiceAt);
}

Handicap chooseHandicap() {
    fillBox(kHandicapScreen, kBlack);
    drawText(224, 90, tr("ハンデはつけますか ?"), 1, 1, kYellow);
    drawLabelledBoxes(kHandicapBoxes);
    return *waitForHit(handicapAt);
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
        // Territory still counts as free, so the loop runs until stones fill the board or a person
        // ends the game; a pass leaves the count as it was.
        while (freeCells(game_.board) > 0) {
            startTurn();
            if (isComputer(setup_, playerToMove(game_))) {
                computerMove();
                continue;
            }
            drawPersonPanel();
            const Action action = *waitForHit(actionAt, game_);
            if (action.kind == Action::Kind::End) break;
            if (action.kind == Action::Kind::Pass) {
                pass(game_);
                notify(Step::Pass);
            } else if (action.kind == Action::Kind::TakeBack) {
                // The result can be ignored because actionAt offers a take-back only from move 3
                // on, where the undo goes through.
                undoTwoMoves(game_);
                show();
                notify(Step::TakeBack);
            } else {
                place(game_, action.cell);
                afterPlacement();
            }
        }
        showResult();
    }

private:
    void notify(Step step) {
        // An empty observer, as the overload without a parameter passes, tests false and is
        // skipped.
        if (observer_) observer_(step, game_);
    }

    void drawBoard() {
        clearScreen();
        printAt(4, 0, kTextRed, tr("三 角 大 戦"));
        for (const Cell c : boardCells(game_.board.rows)) {
            const auto v = cellVertices(k_, c);
            drawPolygon(v, kWhite, kGrey);
        }
        // An all-empty snapshot matches the grey cells just drawn, so show paints only the
        // handicap's stones and territory.
        snapshot_ = TriangleBoard{};
        snapshot_.rows = game_.board.rows;
        show();
    }

    // Repaints the cells that differ from the snapshot and prints both totals.
    void show() {
        for (const Cell c : boardCells(game_.board.rows)) {
            if (game_.board.at(c) == snapshot_.at(c)) continue;
            const Point p = paintPoint(k_, c);
            // The fill is bounded by the white outlines, so drawBoard must have drawn them first.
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
        printSideToMove(kTurnCol, kTurnRow, playerToMove(game_));
        // Taken before the move, so that show can tell which cells a placement or take-back
        // changed, territory included.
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
        // The move number has already advanced; printing it here matters after the last stone,
        // when no startTurn follows.
        printMoveNumber();
        notify(Step::Placement);
    }

    void drawPersonPanel() {
        drawText(kPromptAt.x, kPromptAt.y, tr("打ちたいところで"), 1, 1, kYellow);
        // TRANSLATORS: the click goes on the board, not in a box as on the option screens.
        drawText(kPromptClickAt.x, kPromptClickAt.y, trc("board", "Click Left Button"), 1, 1, kYellow);
        drawLabelledBox(kPassBox);
        drawLabelledBox(kEndBox);
        if (game_.moveNumber >= 3) drawLabelledBox(kTakeBackBox);
    }

    void showResult() {
        show();
        // The end text starts two columns further right than the turn line, so without the blanks
        // parts of the old text could remain beside it.
        printBlanks(kTurnCol, kTurnRow, kTurnCells, kTextWhite);
        fillBox(kPromptArea, kBlack);
        fillBox(kTakeBackBox.box, kBlack);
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
    // Held by reference, so the caller's observer must outlive the Match.
    const Observer& observer_;
};

}  // namespace
}  // namespace triangle

// The temporary observer lives until the call returns, which covers every Match that refers to it.
void playTriangleWar() { playTriangleWar(triangle::Observer{}); }

void playTriangleWar(const triangle::Observer& observer) {
    using namespace triangle;
    playUntilDeclined([&] {
        clearScreen();
        drawOptionTitle(tr("三 角 大 戦"));
        const PlayerSetup setup = chooseWhoPlaysFirst();
        const int k = chooseSize();
        const Handicap handicap = chooseHandicap();
        // Each round builds a new Match from freshly asked options, so no board or move record
        // carries over from the game before.
        Match(setup, k, handicap, observer).play();
        return askReplay();
    });
}

}  // namespace tessaro
